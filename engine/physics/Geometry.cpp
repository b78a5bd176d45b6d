/*
 * Builds world-space boxes and spheres from a world matrix, then answers overlap and ray queries
 * on them. The builders fold the matrix scale into half extents or radius, so the tests need only
 * center, axes and sizes. The overlap and ray entry points pick a routine by shape kind. Ray
 * directions should be unit length: the sphere test relies on it, and the distances come out in
 * multiples of the direction's length.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A direction component smaller than this counts as parallel to the slab, which avoids dividing by
// a value at or near zero.
constexpr float kParallel = 1e-8f;

// Unit axis and length of one column of the world matrix; a collapsed axis keeps its direction.
glm::vec3 unitColumn(const glm::mat4& m, int column, const glm::vec3& fallback, float& length) {
    const glm::vec3 c(m[column]);
    length = glm::length(c);
    // The tiny length is still reported, so the box goes flat on this axis while the fallback
    // keeps the axis a unit vector instead of NaN.
    return length > 1e-12f ? c / length : fallback;
}

bool boxesOverlap(const WorldShape& a, const WorldShape& b) {
    // Separating axis test (three face axes of each box, nine edge cross products).
    float r[3][3];
    float absR[3][3];
    // When two edges are nearly parallel their cross product is almost zero; this padding stops
    // rounding noise from passing as a separating gap.
    constexpr float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = glm::dot(a.axis[i], b.axis[j]);
            absR[i][j] = std::abs(r[i][j]) + eps;
        }
    const glm::vec3 d = b.center - a.center;
    const float t[3] = {glm::dot(d, a.axis[0]), glm::dot(d, a.axis[1]), glm::dot(d, a.axis[2])};
    const glm::vec3& ea = a.halfExtents;
    const glm::vec3& eb = b.halfExtents;

    for (int i = 0; i < 3; ++i) {
        // Half the length of b's shadow on a's axis i. With b a cube of half extent 1 turned 45
        // degrees in that plane, it is about 1.414.
        const float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
        if (std::abs(t[i]) > ea[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
        // The center offset along b's axis j, rebuilt from its components along a's axes; this
        // needs those axes to be perpendicular.
        const float tj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(tj) > ra + eb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3;
        const int i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3;
            const int j2 = (j + 2) % 3;
            // The axis tested is a.axis[i] x b.axis[j]. Edges i and j are perpendicular to it, so
            // only the other two extents of each box count. It isn't normalised, which is fine as
            // both sides of the comparison scale alike.
            const float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
            const float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
            const float dist = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::abs(dist) > ra + rb) return false;
        }
    }
    return true;
}

glm::vec3 closestPointInBox(const WorldShape& box, const glm::vec3& p) {
    const glm::vec3 d = p - box.center;
    glm::vec3 q = box.center;
    for (int i = 0; i < 3; ++i) {
        // Clamping needs non-negative half extents. An offset of 5 against a half extent of 2
        // stops at the face, at 2.
        const float along = std::clamp(glm::dot(d, box.axis[i]), -box.halfExtents[i], box.halfExtents[i]);
        q += along * box.axis[i];
    }
    return q;
}

bool sphereBoxOverlap(const WorldShape& sphere, const WorldShape& box) {
    const glm::vec3 offset = closestPointInBox(box, sphere.center) - sphere.center;
    // Touching counts, and a sphere centered inside the box gives a zero offset and so overlaps.
    return glm::dot(offset, offset) <= sphere.radius * sphere.radius;
}

std::optional<RayShapeHit> rayBox(const WorldShape& box, const Ray& ray, float maxDistance) {
    if (box.contains(ray.origin)) return std::nullopt;
    const glm::vec3 rel = ray.origin - box.center;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    glm::vec3 normal(0.0f);
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(rel, box.axis[i]);
        const float d = glm::dot(ray.direction, box.axis[i]);
        const float e = box.halfExtents[i];
        if (std::abs(d) < kParallel) {
            if (std::abs(o) > e) return std::nullopt;
            continue;
        }
        // Entry and exit of this slab: o = -5, e = 1, d = 1 gives 4 and 6. The latest entry over
        // the axes is the hit, and its axis supplies the normal, turned against the ray.
        float t1 = (-e - o) / d;
        float t2 = (e - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tEnter) {
            tEnter = t1;
            normal = d > 0.0f ? -box.axis[i] : box.axis[i];
        }
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return std::nullopt;
    }
    if (tExit < 0.0f || tEnter < 0.0f || tEnter > maxDistance) return std::nullopt;
    return RayShapeHit{tEnter, normal};
}

std::optional<RayShapeHit> raySphere(const WorldShape& sphere, const Ray& ray, float maxDistance) {
    const glm::vec3 m = ray.origin - sphere.center;
    const float c = glm::dot(m, m) - sphere.radius * sphere.radius;
    if (c <= 0.0f) return std::nullopt;  // origin inside
    // Half the linear term of the quadratic, whose leading factor is 1 only for a unit direction.
    // From 5 units away straight at a radius of 1: b = -5, c = 24, disc = 1, t = 4.
    const float b = glm::dot(m, ray.direction);
    if (b > 0.0f) return std::nullopt;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return std::nullopt;
    // Rounding could put an origin just outside the surface at a slightly negative distance.
    const float t = std::max(0.0f, -b - std::sqrt(disc));
    if (t > maxDistance) return std::nullopt;
    const glm::vec3 n = ray.at(t) - sphere.center;
    const float len = glm::length(n);
    return RayShapeHit{t, len > 0.0f ? n / len : -ray.direction};
}

}  // namespace

// Narrows the interval [0, maxDistance] slab by slab and misses once it is empty. Starting at 0 is
// what lets an origin inside count.
bool Aabb::hitByRay(const Ray& ray, float maxDistance) const {
    float tEnter = 0.0f;
    float tExit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i];
        const float d = ray.direction[i];
        if (std::abs(d) < kParallel) {
            if (o < min[i] || o > max[i]) return false;
            continue;
        }
        float t1 = (min[i] - o) / d;
        float t2 = (max[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tEnter = std::max(tEnter, t1);
        tExit = std::min(tExit, t2);
        if (tEnter > tExit) return false;
    }
    return true;
}

WorldShape WorldShape::box(const glm::mat4& localToWorld, const glm::vec3& localCenter,
                           const glm::vec3& size) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = glm::vec3(localToWorld * glm::vec4(localCenter, 1.0f));
    // A negative size is accepted; the absolute value keeps the half extents non-negative.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const glm::vec3 basis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        float length = 0.0f;
        s.axis[i] = unitColumn(localToWorld, i, basis[i], length);
        s.halfExtents[i] = half[i] * length;
    }
    return s;
}

WorldShape WorldShape::sphere(const glm::mat4& localToWorld, const glm::vec3& localCenter, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Sphere;
    s.center = glm::vec3(localToWorld * glm::vec4(localCenter, 1.0f));
    float scale = 0.0f;
    // Uneven scale can't make an ellipsoid here, so the largest column wins: scale (1, 3, 2) turns
    // radius 0.5 into 1.5.
    for (int i = 0; i < 3; ++i) scale = std::max(scale, glm::length(glm::vec3(localToWorld[i])));
    s.radius = std::abs(radius) * scale;
    return s;
}

glm::vec3 WorldShape::extent() const {
    if (kind == ShapeKind::Sphere) return glm::vec3(radius);
    // Each axis adds its absolute components times its half extent. Half extents (2, 1, 1) turned
    // 90 degrees about z give (1, 2, 1).
    return glm::abs(axis[0]) * halfExtents[0] + glm::abs(axis[1]) * halfExtents[1] +
           glm::abs(axis[2]) * halfExtents[2];
}

Aabb WorldShape::bounds() const {
    const glm::vec3 e = extent();
    return {center - e, center + e};
}

bool WorldShape::contains(const glm::vec3& point) const {
    const glm::vec3 d = point - center;
    if (kind == ShapeKind::Sphere) return glm::dot(d, d) <= radius * radius;
    for (int i = 0; i < 3; ++i)
        if (std::abs(glm::dot(d, axis[i])) > halfExtents[i]) return false;
    return true;
}

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return boxesOverlap(a, b);
    if (a.kind == ShapeKind::Sphere && b.kind == ShapeKind::Sphere) {
        const glm::vec3 d = b.center - a.center;
        const float r = a.radius + b.radius;
        return glm::dot(d, d) <= r * r;
    }
    // The mixed test takes the sphere first, so the arguments are swapped when a is the box.
    return a.kind == ShapeKind::Sphere ? sphereBoxOverlap(a, b) : sphereBoxOverlap(b, a);
}

std::optional<RayShapeHit> intersectRay(const WorldShape& shape, const Ray& ray, float maxDistance) {
    return shape.kind == ShapeKind::Box ? rayBox(shape, ray, maxDistance)
                                        : raySphere(shape, ray, maxDistance);
}

}  // namespace engine
