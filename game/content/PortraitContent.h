#pragma once
// The portrait studio, far from the stations: one model of each collectible car (in car id order)
// and the camera that renders their portraits.
#include <vector>

namespace engine {
class GameObject;
}
struct CarTemplates;
class CarRenderCamera;

CarRenderCamera* BuildPortraitStudio(engine::GameObject& game, const CarTemplates& cars);
// A copy of a car's body for show (portraits, the reveal): clean and still, without the dirt,
// smoke, sparkles and speed trail of the road.
void PrepareShowroomModel(engine::GameObject& model);
// The portrait camera of a studio, rendering `models` (inactive, each a car's "Render") in turn.
CarRenderCamera* BuildPortraitCamera(engine::GameObject& studio, std::vector<engine::GameObject*> models);
