#pragma once
// An oriented box: `size` in local units around `center`, turned and scaled with the object.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    ENGINE_CLONEABLE(BoxCollider)

    glm::vec3 size{1.0f};

protected:
    WorldShape makeWorldShape(const glm::mat4& localToWorld) const override;
    glm::vec3 dimensions() const override { return size; }
};

}  // namespace engine
