#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;

// Whether ray casts see trigger colliders.
enum class QueryTriggers { Ignore, Collide };

struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

}  // namespace engine
