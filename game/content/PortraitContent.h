#pragma once
// The portrait studios, far from the stations: one model of each collectible car (in car id
// order) and the camera that renders their portraits; a second studio does the daily cars.
#include <vector>

namespace engine {
class GameObject;
}
struct CarTemplates;
class CarRenderCamera;

CarRenderCamera* BuildPortraitStudio(engine::GameObject& game, const CarTemplates& cars);
// The portrait camera of a studio, rendering `models` (inactive, each a car's "Render") in turn.
CarRenderCamera* BuildPortraitCamera(engine::GameObject& studio, std::vector<engine::GameObject*> models);
// The daily cars' portraits, by daily car index.
CarRenderCamera* BuildDailyCarStudio(engine::GameObject& game, const CarTemplates& cars);
