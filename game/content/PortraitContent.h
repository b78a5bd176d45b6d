#pragma once
// The portrait studio, far from the stations: one model of each collectible car (in car id order)
// and the camera that renders their portraits.
namespace engine {
class GameObject;
}
struct CarTemplates;
class CarRenderCamera;

CarRenderCamera* BuildPortraitStudio(engine::GameObject& game, const CarTemplates& cars);
// A copy of a car's body for show (portraits, the reveal): clean and still, without the dirt,
// smoke, sparkles and speed trail of the road.
void PrepareShowroomModel(engine::GameObject& model);
