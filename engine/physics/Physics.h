#pragma once
// Queries on the physics world of the scene being played.
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"

namespace engine {

class Physics {
public:
    // PhysicsWorld::raycast in Scene::current(); false when no scene is playing.
    static bool raycast(const Ray& ray, float maxDistance, RaycastHit& hit,
                        QueryTriggers triggers = QueryTriggers::Ignore);
};

}  // namespace engine
