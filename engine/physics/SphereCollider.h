#pragma once
// A sphere of `radius` local units around `center`; under non-uniform scale it takes the largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    ENGINE_CLONEABLE(SphereCollider)

    float radius = 0.5f;

protected:
    WorldShape makeWorldShape(const glm::mat4& localToWorld) const override;
    glm::vec3 dimensions() const override { return {radius, 0.0f, 0.0f}; }
};

}  // namespace engine
