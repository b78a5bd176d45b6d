#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other), isTrigger(other.isTrigger), center(other.center) {}

Rigidbody* Collider::attachedRigidbody() const {
    if (world_) return world_->bodyOf(*this);
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (Rigidbody* body : o->getComponents<Rigidbody>())
            if (body->isActiveAndEnabled()) return body;
    return nullptr;
}

WorldShape Collider::worldShape() const {
    return makeWorldShape(transform().localToWorld());
}

void Collider::onEnable() {
    PhysicsWorld::of(scene()).addCollider(*this);
}

void Collider::onDisable() {
    if (world_) world_->removeCollider(*this);
}

bool Collider::refreshCache() {
    const glm::mat4& m = transform().localToWorld();
    const glm::vec3 dims = dimensions();
    if (cacheValid_ && m == cachedMatrix_ && center == cachedCenter_ && dims == cachedDimensions_)
        return false;
    cachedMatrix_ = m;
    cachedCenter_ = center;
    cachedDimensions_ = dims;
    cacheValid_ = true;
    shape_ = makeWorldShape(m);
    bounds_ = shape_.bounds();
    return true;
}

}  // namespace engine
