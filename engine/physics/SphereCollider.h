#pragma once
// A sphere of `radius` local units around `center`; under non-uniform scale it takes the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    SphereCollider() { authoredSize_ = {0.5f, 0.0f, 0.0f}; }
    // The copy's radius is its own (copied with the collider's authored values).
    SphereCollider(const SphereCollider& other) : Collider(other) {}
    ENGINE_CLONEABLE(SphereCollider)

    float& radius = authoredSize_.x;

protected:
    WorldShape makeWorldShape(const glm::mat4& localToWorld) const override;
};

}  // namespace engine
