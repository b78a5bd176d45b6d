#include "engine/spline/Spline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

namespace engine {
namespace {

// Consecutive points closer than this are one point: a zero-length chord has no direction.
constexpr float kSamePoint = 1e-4f;
// Arc length samples per segment: about one per world unit, within these bounds.
constexpr int kMinSamples = 8;
constexpr int kMaxSamples = 256;
// Below this turn a corner needs no arc.
constexpr float kStraight = 1e-4f;
// Beyond this turn (179 degrees) an arc would reach far along both legs: the path turns on the spot.
constexpr float kMaxTurn = 3.1241393f;

std::vector<glm::vec3> distinctPoints(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    for (const glm::vec3& p : points)
        if (out.empty() || glm::distance(out.back(), p) > kSamePoint) out.push_back(p);
    return out;
}

}  // namespace

Spline::Spline(const Spline& other)
    : Component(other), points_(other.points_), shape_(other.shape_), cornerRadius_(other.cornerRadius_) {}

void Spline::setShape(SplineShape shape) {
    shape_ = shape;
    invalidate();
}

void Spline::setCornerRadius(float localUnits) {
    cornerRadius_ = std::max(0.0f, localUnits);
    invalidate();
}

void Spline::setPoints(std::vector<glm::vec3> localPoints) {
    points_ = std::move(localPoints);
    invalidate();
}

void Spline::addPoint(const glm::vec3& localPoint) {
    points_.push_back(localPoint);
    invalidate();
}

void Spline::setPoint(int index, const glm::vec3& localPoint) {
    if (index < 0 || index >= pointCount()) return;
    points_[static_cast<std::size_t>(index)] = localPoint;
    invalidate();
}

glm::vec3 Spline::worldPoint(int index) const {
    if (index < 0 || index >= pointCount()) return transform().position();
    return transform().transformPoint(points_[static_cast<std::size_t>(index)]);
}

void Spline::rebuild() const {
    if (curveStale_) {
        buildCurve();
        curveStale_ = false;
        tableStale_ = true;
    }
    // The transform's version says whether its matrix was worked out anew; a rebuild from an
    // unchanged matrix gives the same table, so the version is all that needs comparing.
    const Transform& t = transform();
    const std::uint64_t transformVersion = t.worldVersion();
    if (tableStale_ || transformVersion != tableTransformVersion_) {
        const glm::mat4& m = t.localToWorld();
        buildTable(m);
        tableMatrix_ = m;
        findStraightTangents();
        tableTransformVersion_ = transformVersion;
        tableStale_ = false;
        ++version_;
    }
}

void Spline::buildCurve() const {
    segments_.clear();
    const std::vector<glm::vec3> p = distinctPoints(points_);
    if (p.size() < 2) return;
    if (shape_ == SplineShape::Rounded)
        buildRounded(p);
    else
        buildCatmullRom(p);
}

void Spline::buildRounded(const std::vector<glm::vec3>& p) const {
    auto line = [&](const glm::vec3& from, const glm::vec3& to) {
        if (glm::distance(from, to) > kSamePoint)
            segments_.push_back({glm::vec3(0.0f), glm::vec3(0.0f), to - from, from});
    };
    glm::vec3 legStart = p[0];
    for (std::size_t i = 1; i + 1 < p.size(); ++i) {
        const glm::vec3 in = p[i] - p[i - 1];
        const glm::vec3 out = p[i + 1] - p[i];
        const float inLength = glm::length(in);
        const float outLength = glm::length(out);
        const glm::vec3 a = in / inLength;
        const glm::vec3 b = out / outLength;
        const float turn = std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f));
        if (turn < kStraight || turn > kMaxTurn || cornerRadius_ <= 0.0f) {
            line(legStart, p[i]);
            legStart = p[i];
            continue;
        }
        // The arc touches both legs `reach` from the corner; arcs of neighbouring corners share a leg
        // at most half each, so a short leg shrinks the radius.
        const float halfTan = std::tan(turn * 0.5f);
        const float reach = std::min(cornerRadius_ * halfTan, 0.5f * std::min(inLength, outLength));
        const float radius = reach / halfTan;
        const glm::vec3 arcStart = p[i] - a * reach;
        const glm::vec3 arcEnd = p[i] + b * reach;
        line(legStart, arcStart);
        // A circular arc as a cubic Bezier: handles of (4/3) tan(turn / 4) radius along the legs.
        const float handle = 4.0f / 3.0f * std::tan(turn * 0.25f) * radius;
        if (glm::distance(arcStart, arcEnd) > kSamePoint)
            segments_.push_back(
                Segment::bezier(arcStart, arcStart + a * handle, arcEnd - b * handle, arcEnd));
        legStart = arcEnd;
    }
    line(legStart, p.back());
}

void Spline::buildCatmullRom(const std::vector<glm::vec3>& p) const {
    const std::size_t n = p.size();
    // Phantom end points mirror the neighbours, so the path leaves and arrives along its end chords.
    auto point = [&](std::ptrdiff_t i) -> glm::vec3 {
        if (i < 0) return 2.0f * p[0] - p[1];
        if (i >= static_cast<std::ptrdiff_t>(n)) return 2.0f * p[n - 1] - p[n - 2];
        return p[static_cast<std::size_t>(i)];
    };
    segments_.reserve(n - 1);
    for (std::size_t s = 0; s + 1 < n; ++s) {
        const auto i = static_cast<std::ptrdiff_t>(s);
        const glm::vec3 p0 = point(i - 1), p1 = point(i), p2 = point(i + 1), p3 = point(i + 2);
        // Centripetal knots: intervals grow with the square root of the chord.
        const float t01 = std::sqrt(glm::distance(p0, p1));
        const float t12 = std::sqrt(glm::distance(p1, p2));
        const float t23 = std::sqrt(glm::distance(p2, p3));
        // Hermite tangents of the segment (all knot intervals are positive: points are distinct and
        // the phantoms mirror a real chord).
        const glm::vec3 m1 = t12 * ((p1 - p0) / t01 - (p2 - p0) / (t01 + t12) + (p2 - p1) / t12);
        const glm::vec3 m2 = t12 * ((p2 - p1) / t12 - (p3 - p1) / (t12 + t23) + (p3 - p2) / t23);
        segments_.push_back(
            {2.0f * p1 - 2.0f * p2 + m1 + m2, -3.0f * p1 + 3.0f * p2 - 2.0f * m1 - m2, m1, p1});
    }
}

void Spline::buildTable(const glm::mat4& localToWorld) const {
    samples_.clear();
    length_ = 0.0f;
    if (segments_.empty()) return;
    auto world = [&](const Segment& s, float u) {
        return glm::vec3(localToWorld * glm::vec4(s.at(u), 1.0f));
    };
    samples_.push_back({0.0f, 0, 0.0f});
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& seg = segments_[i];
        const float chord = glm::distance(world(seg, 0.0f), world(seg, 1.0f));
        const int count = std::clamp(static_cast<int>(std::ceil(chord)), kMinSamples, kMaxSamples);
        glm::vec3 previous = world(seg, 0.0f);
        for (int k = 1; k <= count; ++k) {
            const float u = static_cast<float>(k) / static_cast<float>(count);
            const glm::vec3 here = world(seg, u);
            length_ += glm::distance(previous, here);
            samples_.push_back({length_, static_cast<int>(i), u});
            previous = here;
        }
    }
}

Spline::Location Spline::locate(float distance) const {
    const float d = std::clamp(distance, 0.0f, length_);
    auto hi = std::upper_bound(samples_.begin(), samples_.end(), d,
                               [](float value, const Sample& s) { return value < s.distance; });
    return locateAfter(d, static_cast<std::size_t>(hi - samples_.begin()));
}

// The same sample as the binary search above (the first one beyond d), looked for from the hint
// outwards: a follower's place moves by a sample or two a frame.
Spline::Location Spline::locate(float distance, std::size_t& hint) const {
    const float d = std::clamp(distance, 0.0f, length_);
    const std::size_t n = samples_.size();
    std::size_t hi = std::min(std::max<std::size_t>(hint, 1), n);
    while (hi > 1 && d < samples_[hi - 1].distance) --hi;
    while (hi < n && !(d < samples_[hi].distance)) ++hi;
    hint = hi;
    return locateAfter(d, hi);
}

Spline::Location Spline::locateAfter(float d, std::size_t hi) const {
    if (hi >= samples_.size()) return {samples_.back().segment, samples_.back().u};
    const Sample& upper = samples_[hi];
    const Sample& lower = samples_[hi - 1];
    // The sample before a segment's first one ends the previous segment: it is u = 0 of this one.
    const float u0 = lower.segment == upper.segment ? lower.u : 0.0f;
    const float span = upper.distance - lower.distance;
    const float f = span > 0.0f ? (d - lower.distance) / span : 0.0f;
    return {upper.segment, u0 + (upper.u - u0) * f};
}

glm::vec3 Spline::pointAt(const Location& at) const {
    return glm::vec3(tableMatrix_ *
                     glm::vec4(segments_[static_cast<std::size_t>(at.segment)].at(at.u), 1.0f));
}

// A segment without square and cubic terms has the derivative c at every u of 0..1, to the bit:
// its tangent is worked out once, the way tangentAt would.
void Spline::findStraightTangents() const {
    straights_.clear();
    for (std::size_t i = 0; i < segments_.size(); ++i) {
        const Segment& seg = segments_[i];
        const bool straight = seg.a == glm::vec3(0.0f) && seg.b == glm::vec3(0.0f);
        straights_.push_back(
            {straight, straight ? workOutTangent({static_cast<int>(i), 0.0f}) : glm::vec3(0.0f)});
    }
}

glm::vec3 Spline::tangentAt(const Location& at) const {
    const Straight& s = straights_[static_cast<std::size_t>(at.segment)];
    return s.straight ? s.tangent : workOutTangent(at);
}

glm::vec3 Spline::workOutTangent(const Location& at) const {
    const Segment& seg = segments_[static_cast<std::size_t>(at.segment)];
    glm::vec3 t = glm::mat3(tableMatrix_) * seg.derivative(at.u);
    if (glm::length(t) < 1e-6f) t = glm::mat3(tableMatrix_) * (seg.at(1.0f) - seg.at(0.0f));
    const float len = glm::length(t);
    return len > 1e-12f ? t / len : transform().forward();
}

float Spline::length() const {
    ensureCache();
    return length_;
}

glm::vec3 Spline::pointAtDistance(float distance) const {
    ensureCache();
    if (segments_.empty()) return worldPoint(0);
    return pointAt(locate(distance));
}

glm::vec3 Spline::tangentAtDistance(float distance) const {
    ensureCache();
    if (segments_.empty()) return transform().forward();
    return tangentAt(locate(distance));
}

void Spline::sampleAtDistance(float distance, glm::vec3& point, glm::vec3& tangent, std::size_t& hint) const {
    ensureCache();
    if (segments_.empty()) {
        point = worldPoint(0);
        tangent = transform().forward();
        return;
    }
    const Location at = locate(distance, hint);
    point = pointAt(at);
    tangent = tangentAt(at);
}

glm::vec3 Spline::pointAtRelative(float t) const {
    return pointAtDistance(std::clamp(t, 0.0f, 1.0f) * length());
}

glm::vec3 Spline::tangentAtRelative(float t) const {
    return tangentAtDistance(std::clamp(t, 0.0f, 1.0f) * length());
}

}  // namespace engine
