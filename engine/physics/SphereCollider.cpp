/*
 * Builds the sphere's world shape from its local centre and radius.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

WorldShape SphereCollider::makeWorldShape(const glm::mat4& localToWorld) const {
    return WorldShape::sphere(localToWorld, center, radius);
}

}  // namespace engine
