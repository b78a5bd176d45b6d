#pragma once
// The drawn object under a screen point: the nearest active mesh whose box the ray from the main
// camera enters. Unlike taps it needs no collider, so developers can pick any piece of scenery.
#include <glm/glm.hpp>

namespace engine {

class GameObject;
class Scene;

GameObject* meshUnder(const Scene& scene, const glm::vec2& screen);

}  // namespace engine
