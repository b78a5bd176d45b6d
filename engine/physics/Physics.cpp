/*
 * Forwards a ray query to the current scene's physics world; without a scene it resets the hit,
 * leaving no stale result.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::raycast(const Ray& ray, float maxDistance, RaycastHit& hit, QueryTriggers triggers) {
    Scene* scene = Scene::current();
    if (!scene) {
        hit = RaycastHit{};
        return false;
    }
    return PhysicsWorld::of(*scene).raycast(ray, maxDistance, hit, triggers);
}

}  // namespace engine
