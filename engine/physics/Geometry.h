#pragma once
// World-space shapes of colliders and the tests between them and rays. Boxes are oriented boxes:
// unit axes and half extents taken from the object's world matrix (so scale is baked in).
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/Camera.h"

namespace engine {

struct Aabb {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    bool overlaps(const Aabb& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }
    // Whether the ray meets the box within [0, maxDistance]; an origin inside counts.
    bool hitByRay(const Ray& ray, float maxDistance) const;
};

enum class ShapeKind { Box, Sphere };

struct WorldShape {
    ShapeKind kind = ShapeKind::Box;
    glm::vec3 center{0.0f};
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // boxes: unit axes
    glm::vec3 halfExtents{0.0f};                            // boxes
    float radius = 0.0f;                                    // spheres

    static WorldShape box(const glm::mat4& localToWorld, const glm::vec3& localCenter, const glm::vec3& size);
    static WorldShape sphere(const glm::mat4& localToWorld, const glm::vec3& localCenter, float radius);

    // Half the size of the world bounds along each axis; the bounds are center -/+ extent.
    glm::vec3 extent() const;
    Aabb bounds() const;
    // Inside or on the surface.
    bool contains(const glm::vec3& point) const;
};

bool shapesOverlap(const WorldShape& a, const WorldShape& b);

struct RayShapeHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

// The first point where the ray enters the shape within maxDistance. A shape that contains the
// origin is not hit: a ray cast from inside a body looks past it.
std::optional<RayShapeHit> intersectRay(const WorldShape& shape, const Ray& ray, float maxDistance);

}  // namespace engine
