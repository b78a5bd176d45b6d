/*
 * Checks that a Spline is measured by distance along the curve, for both the Rounded and
 * CatmullRom shapes. Most tests build a path from points, ask for places and tangents by distance
 * or by fraction of the length, and compare them with simple geometry. The walk helper samples a
 * whole path and gathers its worst turn, worst step and reach, so smoothness can be judged from a
 * few numbers. The remaining tests cover what must refresh the measured curve (edits, shape,
 * radius, own or parent transform), degenerate paths, sampling with hints, and copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_LT(glm::distance(a, b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// Each path sits on a new object in one scene; until a test moves that object, the points given
// are also the world positions.
class SplineTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    Spline* makeSpline(std::vector<glm::vec3> points) {
        auto* s = scene.createObject("Path")->addComponent<Spline>();
        s->setPoints(std::move(points));
        return s;
    }
    Scene scene;
};

TEST_F(SplineTest, StraightPathIsParametrisedByArcLength) {
    // Uneven spacing must not show in distances.
    Spline* s = makeSpline({{0, 0, 0}, {10, 0, 0}, {15, 0, 0}, {100, 0, 0}});
    EXPECT_NEAR(s->length(), 100.0f, 1e-3f);
    for (float d : {0.0f, 5.0f, 12.5f, 40.0f, 99.0f, 100.0f}) {
        expectNear(s->pointAtDistance(d), {d, 0, 0}, 1e-2f);
        expectNear(s->tangentAtDistance(d), {1, 0, 0}, 1e-4f);
    }
    expectNear(s->pointAtRelative(0.5f), {50, 0, 0}, 1e-2f);
    // Distances outside the path are clamped to its first and last points.
    expectNear(s->pointAtDistance(-5.0f), {0, 0, 0}, 1e-5f);
    expectNear(s->pointAtDistance(500.0f), {100, 0, 0}, 1e-5f);
}

// A right-angle turn with a short chamfer, like a lane into a bay.
const std::vector<glm::vec3> kTurn = {{0, 0, 0}, {40, 0, 0}, {50, 0, 10}, {50, 0, 60}};

// Collects the extremes that walk finds along one path.
struct Walk {
    float maxTurnDegrees = 0.0f;  // heading change between samples
    float maxStepError = 0.0f;    // |distance between samples - step|
    // Starts far below any path used here, so the first sample replaces it.
    float maxX = -1e9f;
    // Holds one smallest distance per input point, in the same order as the points.
    std::vector<float> nearestToPoint;
};

// Samples the path from its start at a fixed step. The end itself is sampled only if the length is
// a multiple of the step, so callers check the last point separately. An empty point list is fine
// when only the other figures matter.
Walk walk(const Spline& s, const std::vector<glm::vec3>& pts, float step) {
    Walk w;
    w.nearestToPoint.assign(pts.size(), std::numeric_limits<float>::max());
    glm::vec3 previousTangent = s.tangentAtDistance(0.0f);
    glm::vec3 previousPoint = s.pointAtDistance(0.0f);
    for (float d = 0.0f; d <= s.length(); d += step) {
        const glm::vec3 p = s.pointAtDistance(d);
        const glm::vec3 t = s.tangentAtDistance(d);
        EXPECT_NEAR(glm::length(t), 1.0f, 1e-4f);
        for (std::size_t i = 0; i < pts.size(); ++i)
            w.nearestToPoint[i] = std::min(w.nearestToPoint[i], glm::distance(p, pts[i]));
        // Rounding can push the dot product of two unit vectors slightly above 1, where acos
        // returns NaN; the clamp prevents that.
        const float turn = std::acos(std::clamp(glm::dot(t, previousTangent), -1.0f, 1.0f));
        w.maxTurnDegrees = std::max(w.maxTurnDegrees, glm::degrees(turn));
        // The first sample coincides with previousPoint, so counting it would record a false error
        // of one whole step.
        if (d > 0.0f)
            w.maxStepError = std::max(w.maxStepError, std::abs(glm::distance(p, previousPoint) - step));
        w.maxX = std::max(w.maxX, p.x);
        previousTangent = t;
        previousPoint = p;
    }
    return w;
}

// Runs the same checks once for each shape listed in the instantiation below.
class SplineShapeTest : public SplineTest, public ::testing::WithParamInterface<SplineShape> {};

TEST_P(SplineShapeTest, TurnsSmoothlyAtEvenStepsFromFirstToLastPoint) {
    Spline* s = makeSpline(kTurn);
    s->setShape(GetParam());
    const Walk w = walk(*s, kTurn, 0.25f);
    // On an arc of radius 8, a quarter unit turns the heading by about 1.8 degrees, well under the
    // limit; a hard corner would show up as a jump of 45.
    EXPECT_LT(w.maxTurnDegrees, 5.0f) << "heading changes gradually between quarter units";
    // The measured distance is a straight chord, slightly shorter than the curve between the
    // samples, so a small error is allowed.
    EXPECT_LT(w.maxStepError, 0.01f) << "equal distances are equal steps along the curve";
    // Only the end points are checked here, because the rounded shape cuts the corners and misses
    // the inner points.
    EXPECT_LT(w.nearestToPoint.front(), 1e-4f);
    expectNear(s->pointAtRelative(1.0f), kTurn.back(), 1e-4f);
    expectNear(s->tangentAtDistance(0.0f), {1, 0, 0}, 1e-3f);
    expectNear(s->tangentAtRelative(1.0f), {0, 0, 1}, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SplineShapeTest,
                         ::testing::Values(SplineShape::Rounded, SplineShape::CatmullRom));

TEST_F(SplineTest, RoundedLegsStayStraightAndCornersStayInside) {
    Spline* s = makeSpline(kTurn);
    const Walk w = walk(*s, kTurn, 0.25f);
    EXPECT_LE(w.maxX, 50.0f + 1e-3f) << "no bulge past the lane";
    // Leaving the 45 degree corner at (40, 0, 0) takes 8 tan(22.5) = 3.3 units of the first leg.
    for (float d = 0.0f; d < 36.5f; d += 0.5f) EXPECT_NEAR(s->pointAtDistance(d).z, 0.0f, 1e-5f) << d;
    // The arc starts at about 40 - 3.3 = 36.7, so at 37.5 the path has already begun to turn.
    EXPECT_GT(s->pointAtDistance(37.5f).z, 0.0f);

    // A corner between short legs gets a smaller arc; radius 0 keeps the corner.
    Spline* tight = makeSpline({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    EXPECT_LE(walk(*tight, {}, 0.1f).maxX, 4.0f + 1e-3f);
    tight->setCornerRadius(0.0f);
    // With no arc the length is exactly 4 + 4, and distance 4 falls on the corner itself.
    EXPECT_NEAR(tight->length(), 8.0f, 1e-3f);
    expectNear(tight->pointAtDistance(4.0f), {4, 0, 0}, 1e-3f);
}

TEST_F(SplineTest, CatmullRomPassesThroughEveryPoint) {
    Spline* s = makeSpline(kTurn);
    s->setShape(SplineShape::CatmullRom);
    // Samples are 0.1 apart, so a curve through a point has a sample within about 0.05 of it.
    for (float n : walk(*s, kTurn, 0.1f).nearestToPoint) EXPECT_LT(n, 0.1f);
}

TEST_F(SplineTest, WorldPositionsFollowTheTransform) {
    Spline* s = makeSpline({{0, 0, 0}, {0, 0, 50}});
    // Measuring before the transform changes means that a stale cached length would show up below.
    EXPECT_NEAR(s->length(), 50.0f, 1e-3f);
    Transform& t = s->transform();
    t.setPosition({100, 0, 0});
    t.setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    t.setLocalScale({2, 2, 2});
    EXPECT_NEAR(s->length(), 100.0f, 1e-3f);
    // The local end (0, 0, 50) is scaled to 100, turned onto the x axis and shifted by 100, which
    // gives 200. Lengths and distances are in world units.
    expectNear(s->pointAtRelative(1.0f), {200, 0, 0}, 1e-3f);
    expectNear(s->tangentAtRelative(0.5f), {1, 0, 0}, 1e-4f);
    expectNear(s->worldPoint(1), {200, 0, 0}, 1e-3f);
}

// The length is read between edits, so each edit has a cached value to invalidate.
TEST_F(SplineTest, EditingPointsInvalidatesTheCache) {
    Spline* s = makeSpline({{0, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(s->length(), 10.0f, 1e-3f);
    s->setPoint(1, {30, 0, 0});
    EXPECT_NEAR(s->length(), 30.0f, 1e-3f);
    s->addPoint({30, 0, 20});
    const float rounded = s->length();
    EXPECT_LT(rounded, 50.0f) << "the corner is cut";
    expectNear(s->pointAtRelative(1.0f), {30, 0, 20}, 1e-3f);
    // A smaller radius cuts less off the corner, so the path grows towards the sharp-cornered
    // length of 30 + 20.
    s->setCornerRadius(2.0f);
    EXPECT_GT(s->length(), rounded);
    s->setShape(SplineShape::CatmullRom);
    EXPECT_GT(s->length(), 50.0f);
}

TEST_F(SplineTest, DegeneratePathsGiveFinitePlaces) {
    // With no points the path falls back to its object's position and the forward direction +z,
    // and the length is zero.
    Spline* empty = makeSpline({});
    empty->transform().setPosition({1, 2, 3});
    EXPECT_EQ(empty->length(), 0.0f);
    expectNear(empty->pointAtDistance(5), {1, 2, 3}, 1e-6f);
    expectNear(empty->tangentAtDistance(5), {0, 0, 1}, 1e-6f);

    // Two equal points also have no length, so a relative position must not divide by it.
    Spline* single = makeSpline({{4, 0, 0}, {4, 0, 0}});
    EXPECT_EQ(single->length(), 0.0f);
    expectNear(single->pointAtRelative(0.5f), {4, 0, 0}, 1e-6f);

    Spline* doubled = makeSpline({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {20, 0, 0}});
    EXPECT_NEAR(doubled->length(), 20.0f, 1e-3f);
    // Distance 10 lies exactly on the repeated point, where a zero-length segment has no
    // direction; the tangent must come from its neighbours.
    const glm::vec3 t = doubled->tangentAtDistance(10.0f);
    EXPECT_FALSE(std::isnan(t.x));
    expectNear(t, {1, 0, 0}, 1e-3f);

    // Turning straight back: a tiny arc, and the way there and back.
    for (SplineShape shape : {SplineShape::Rounded, SplineShape::CatmullRom}) {
        Spline* back = makeSpline({{0, 0, 0}, {10, 0, 0}, {0, 0, 0}});
        back->setShape(shape);
        // The tolerance of half a unit leaves room for what each shape does at the reversal.
        EXPECT_NEAR(back->length(), 20.0f, 0.5f);
        const glm::vec3 end = back->pointAtRelative(1.0f);
        EXPECT_FALSE(std::isnan(end.x));
        expectNear(end, {0, 0, 0}, 1e-3f);
    }
}

TEST_F(SplineTest, ASampleFromAnyHintIsExactlyThePlaceAndTangentAtThatDistance) {
    for (SplineShape shape : {SplineShape::Rounded, SplineShape::CatmullRom}) {
        Spline* s = makeSpline({{0, 0, 0}, {40, 0, 0}, {40, 0, 30}, {-20, 0, 60}, {-20, 0, 90}});
        s->setShape(shape);
        s->transform().setPosition({5, 1, -3});
        const float length = s->length();
        // Forwards in small steps (a follower's case), then back, then jumps and out of range.
        std::vector<float> distances;
        for (float d = 0.0f; d <= length; d += 0.37f) distances.push_back(d);
        for (float d = length; d >= 0.0f; d -= 1.9f) distances.push_back(d);
        for (float d : {length * 0.5f, 0.0f, length, -10.0f, length + 10.0f, length * 0.25f})
            distances.push_back(d);
        // The hints range from the start of the path to a value far too large, because a hint may
        // only affect the search and not the result.
        for (std::size_t hint : {std::size_t{0}, std::size_t{1}, std::size_t{37}, std::size_t{100000}}) {
            // The same variable is passed for every distance in the list, so each sample starts
            // from whatever hint the call before it left there.
            std::size_t h = hint;
            for (float d : distances) {
                glm::vec3 point, tangent;
                s->sampleAtDistance(d, point, tangent, h);
                // Equality is exact, so a follower using hints and code asking by distance get
                // identical places.
                ASSERT_EQ(point, s->pointAtDistance(d)) << d;
                ASSERT_EQ(tangent, s->tangentAtDistance(d)) << d;
            }
        }
    }
}

TEST_F(SplineTest, TheVersionChangesOnlyWhenTheWorldShapeIsMeasuredAnew) {
    Spline* s = makeSpline({{0, 0, 0}, {0, 0, 50}});
    const std::uint64_t first = s->version();
    // Setting the position it already has must not count as a change.
    s->transform().setPosition({0, 0, 0});  // where it already is
    EXPECT_EQ(s->version(), first);
    GameObject* station = scene.createObject("Station");
    s->gameObject().setParent(station);
    // The spline's own local transform is untouched here; moving its parent alone must change the
    // version.
    station->transform().setPosition({100, 0, 0});
    EXPECT_NE(s->version(), first);
    expectNear(s->pointAtDistance(0.0f), {100, 0, 0}, 1e-4f);
    const std::uint64_t moved = s->version();
    s->setPoint(1, {0, 0, 60});
    EXPECT_NE(s->version(), moved);
    EXPECT_NEAR(s->length(), 60.0f, 1e-3f);
}

TEST_F(SplineTest, InstantiatedCopyKeepsThePointsAtItsOwnPlace) {
    GameObject* original = scene.createObject("Template");
    // The template is inactive, and its copy must still measure correctly.
    original->setActive(false);
    original->addComponent<Spline>()->setPoints({{0, 0, 0}, {0, 0, 25}});
    GameObject* station = scene.createObject("Station");
    station->transform().setPosition({2000, 0, 0});
    GameObject* copy = scene.instantiate(*original, station);
    const Spline* s = copy->getComponent<Spline>();
    // The points are copied as local values: the length stays 25, while the station's offset puts
    // the end at (2000, 0, 25).
    EXPECT_NEAR(s->length(), 25.0f, 1e-3f);
    expectNear(s->pointAtRelative(1.0f), {2000, 0, 25}, 1e-3f);
}

}  // namespace
