#pragma once
// What a car template looks like: its body shape, colours and badges.
#include <glm/glm.hpp>

enum class CarShape { Sedan, Hatchback, Van, Pickup, Sports, Suv, Limousine, Truck };
enum class CarBadge { None, Vip, BoostEarning, BoostExp, BoostSpeed, Daily };

struct CarLook {
    CarShape shape = CarShape::Sedan;
    glm::vec3 body{0.9f, 0.2f, 0.2f};
    glm::vec3 accent{0.95f, 0.95f, 0.95f};
    CarBadge badge = CarBadge::None;
    float length = 9.0f;
};
