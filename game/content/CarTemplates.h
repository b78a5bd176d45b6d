#pragma once
// The car templates under "[Templates]": one per collection car of each category (11 level cars,
// 10 item cars, 6 coin cars, 5 research cars), the 3 daily cars, the VIP cars and the 3
// boost-offer cars. Each has the parts the cars look up: "BoxCollider" (path follower and the
// collider tagged "Car"), "Render" with "Trail", "Smoke", "Dirty" and "Spark".
#include <vector>

namespace engine {
class GameObject;
}

struct CarTemplates {
    std::vector<engine::GameObject*> level;
    std::vector<engine::GameObject*> itemLevel;
    std::vector<engine::GameObject*> coin;
    std::vector<engine::GameObject*> research;
    std::vector<engine::GameObject*> daily;
    std::vector<engine::GameObject*> vip;
    std::vector<engine::GameObject*> boost;  // Earning, Exp, Speed
};

CarTemplates BuildCarTemplates(engine::GameObject& templates);
