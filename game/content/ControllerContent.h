#pragma once
// The scene-wide controllers below "[Controllers]": the model's controllers, and the tables of
// spawners, bay layouts and parking areas (child i a station, its child j an object), the camera
// controller and the effect pools.
namespace engine {
class GameObject;
}
struct CarTemplates;

void BuildControllers(engine::GameObject& controllers, const CarTemplates& cars, engine::GameObject& camera,
                      engine::GameObject& effectTemplates);
