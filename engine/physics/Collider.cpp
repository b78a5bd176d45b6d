#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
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

bool Collider::cacheCurrent() const {
    return cacheValid_ && transform().worldVersion() == cachedVersion_ && center == cachedCenter_ &&
           dimensions() == cachedDimensions_;
}

// Only colliders that moved (their world matrix was worked out anew) or were resized make their
// shape again; a shape made again from an unchanged matrix would be the same.
bool Collider::refreshCache() {
    if (cacheCurrent()) return false;
    const Transform& t = transform();
    const glm::mat4& m = t.localToWorld();
    cachedVersion_ = t.worldVersion();
    cachedCenter_ = center;
    const glm::vec3 dims = dimensions();
    cachedDimensions_ = dims;
    cacheValid_ = true;
    shape_ = makeWorldShape(m);
    bounds_ = shape_.bounds();
    return true;
}

}  // namespace engine
