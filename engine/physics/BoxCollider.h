#pragma once
// An oriented box: `size` in local units around `center`, turned and scaled with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    // The copy's size is its own (copied with the collider's authored values).
    BoxCollider(const BoxCollider& other) : Collider(other) {}
    ENGINE_CLONEABLE(BoxCollider)

    glm::vec3& size = authoredSize_;

protected:
    WorldShape makeWorldShape(const glm::mat4& localToWorld) const override;
};

}  // namespace engine
