/*
 * Builds the box's world shape from its local centre and size.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

WorldShape BoxCollider::makeWorldShape(const glm::mat4& localToWorld) const {
    return WorldShape::box(localToWorld, center, size);
}

}  // namespace engine
