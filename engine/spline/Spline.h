#pragma once
// Spline: a smooth path along control points given in the object's local space; world positions
// follow the object's transform. Queries are by arc length in world units.
//
// Two shapes:
//   Rounded     straight legs between the points, each corner turned on a circular arc of
//               cornerRadius (smaller where the legs are short). Lanes stay straight and cars stay
//               in them; inner points are cut by the arc. The default.
//   CatmullRom  a centripetal Catmull-Rom curve through every point (no loops or cusps), leaving
//               and arriving along the end chords. Smoother for dense points, but a long leg after
//               a short one bows out a little past the corner.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

enum class SplineShape { Rounded, CatmullRom };

class Spline : public Component {
public:
    Spline() = default;
    // Copies the points; the copy measures itself where it stands.
    Spline(const Spline& other);
    ENGINE_CLONEABLE(Spline)

    const std::vector<glm::vec3>& points() const { return points_; }
    int pointCount() const { return static_cast<int>(points_.size()); }
    void setPoints(std::vector<glm::vec3> localPoints);
    void addPoint(const glm::vec3& localPoint);
    void setPoint(int index, const glm::vec3& localPoint);
    glm::vec3 worldPoint(int index) const;

    SplineShape shape() const { return shape_; }
    void setShape(SplineShape shape);
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float localUnits);

    // World length of the path.
    float length() const;
    // Points and unit tangents at a distance from the first point, clamped to the path. A path of
    // fewer than two distinct points is the object's position (or that one point), facing forward.
    glm::vec3 pointAtDistance(float distance) const;
    glm::vec3 tangentAtDistance(float distance) const;
    // t in 0..1 of the length.
    glm::vec3 pointAtRelative(float t) const;
    glm::vec3 tangentAtRelative(float t) const;
    // Point and tangent at one distance, found once (what pointAtDistance and tangentAtDistance
    // give). `hint` is a caller's memory of where on the path it last asked: a follower that
    // moves a little each frame finds its place at once instead of searching the whole path.
    void sampleAtDistance(float distance, glm::vec3& point, glm::vec3& tangent, std::size_t& hint) const;

    // Changes whenever the world shape of the path is measured anew (its points, shape or its
    // transform changed): what was worked out from an older version may be stale.
    std::uint64_t version() const {
        ensureCache();
        return version_;
    }

private:
    // One piece of the curve in local space, a cubic: ((a u + b) u + c) u + d.
    struct Segment {
        glm::vec3 a, b, c, d;
        glm::vec3 at(float u) const { return ((a * u + b) * u + c) * u + d; }
        glm::vec3 derivative(float u) const { return (3.0f * a * u + 2.0f * b) * u + c; }
        static Segment bezier(const glm::vec3& b0, const glm::vec3& b1, const glm::vec3& b2,
                              const glm::vec3& b3) {
            return {-b0 + 3.0f * b1 - 3.0f * b2 + b3, 3.0f * b0 - 6.0f * b1 + 3.0f * b2,
                    -3.0f * b0 + 3.0f * b1, b0};
        }
    };
    // Arc length table entry: the curve parameter reached at a world distance.
    struct Sample {
        float distance;
        int segment;
        float u;
    };
    struct Location {
        int segment;
        float u;
    };

    void invalidate() { curveStale_ = true; }
    void ensureCache() const {
        if (curveStale_ || tableStale_ || transform().worldVersion() != tableTransformVersion_) rebuild();
    }
    void rebuild() const;
    void buildCurve() const;
    void buildRounded(const std::vector<glm::vec3>& p) const;
    void buildCatmullRom(const std::vector<glm::vec3>& p) const;
    void buildTable(const glm::mat4& localToWorld) const;
    Location locate(float distance) const;
    Location locate(float distance, std::size_t& hint) const;
    Location locateAfter(float d, std::size_t hi) const;
    glm::vec3 pointAt(const Location& at) const;
    glm::vec3 tangentAt(const Location& at) const;
    glm::vec3 workOutTangent(const Location& at) const;
    void findStraightTangents() const;

    std::vector<glm::vec3> points_;
    SplineShape shape_ = SplineShape::Rounded;
    float cornerRadius_ = 8.0f;

    mutable std::vector<Segment> segments_;
    mutable std::vector<Sample> samples_;
    // Per segment: whether it is straight (its tangent is the same all along), and that tangent.
    struct Straight {
        bool straight;
        glm::vec3 tangent;
    };
    mutable std::vector<Straight> straights_;
    mutable glm::mat4 tableMatrix_{0.0f};
    mutable std::uint64_t tableTransformVersion_ = 0;
    mutable std::uint64_t version_ = 0;
    mutable float length_ = 0.0f;
    mutable bool curveStale_ = true;
    mutable bool tableStale_ = true;
};

}  // namespace engine
