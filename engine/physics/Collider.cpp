#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider(const Collider& other)
    : Component(other),
      TransformWatcher(other),
      isTrigger(other.isTrigger),
      center(other.center),
      authoredSize_(other.authoredSize_) {}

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
    transform().addWatcher(*this);
    PhysicsWorld::of(scene()).addCollider(*this);
}

void Collider::onDisable() {
    transform().removeWatcher(*this);
    if (world_) world_->removeCollider(*this);
}

void Collider::worldPlacementChanged() {
    if (moved_ || !world_) return;
    moved_ = true;
    world_->noteMoved(*this);
}

// Reading the world matrix again is also what lets the transform tell of its next change. A
// collider that only moved (its matrix's basis and its authored values as they were) keeps its
// axes, sizes and extent and works out its centre again, as the whole shape would.
void Collider::refreshCache() {
    const Transform& t = transform();
    const glm::mat4& m = t.localToWorld();
    moved_ = false;
    if (t.basisVersion() == cachedBasisVersion_ && !authoredChanged()) {
        shape_.center = glm::vec3(m * glm::vec4(center, 1.0f));
    } else {
        cachedCenter_ = center;
        cachedSize_ = authoredSize_;
        cachedNumbers_ = center == center && authoredSize_ == authoredSize_;
        cachedTrigger_ = isTrigger;
        cachedBasisVersion_ = t.basisVersion();
        shape_ = makeWorldShape(m);
        extent_ = shape_.extent();
    }
    bounds_ = {shape_.center - extent_, shape_.center + extent_};
}

}  // namespace engine
