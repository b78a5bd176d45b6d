/*
 * Drives a SplineFollower along Spline paths frame by frame and compares its world position,
 * facing and end reports with values worked out by hand. The fixture puts the follower on a child
 * of a car object, so placement always passes through a parent transform. Tests build paths in the
 * same scene, set a speed and step the scene; the distance covered is speed times the summed frame
 * times. Later cases change things mid-run: the path moves, is swapped from a listener, is
 * destroyed, or has no length.
 */
#include <gtest/gtest.h>

#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

// Sixty of these frames make one second.
constexpr float kDt = 1.0f / 60;

void expectNear(const glm::vec3& a, const glm::vec3& b, float tolerance) {
    EXPECT_LT(glm::distance(a, b), tolerance)
        << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y << ", " << b.z << ")";
}

// The scene owns the objects and components, so the raw pointers here stay valid only while it
// keeps them. The car waits at z = -500, away from the paths, so a follower that has not been
// placed is easy to recognise.
class SplineFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        car = scene.createObject("Car");
        car->transform().setPosition({0, 0, -500});
        follower = car->createChild("BoxCollider")->addComponent<SplineFollower>();
    }
    Spline* path(const char* name, std::vector<glm::vec3> points) {
        auto* s = scene.createObject(name)->addComponent<Spline>();
        s->setPoints(std::move(points));
        return s;
    }
    void run(int frames, float dt = kDt) {
        for (int i = 0; i < frames; ++i) scene.frame(dt);
    }
    // This is the child's transform, the one the follower moves; the car itself stays where the
    // test puts it.
    Transform& body() { return follower->transform(); }

    Scene scene;
    GameObject* car = nullptr;
    SplineFollower* follower = nullptr;
};

TEST_F(SplineFollowerTest, CoversAHundredUnitsInFiveSecondsAndReportsTheEndOnce) {
    Spline* lane = path("Lane", {{0, 0, 0}, {100, 0, 0}});
    follower->setSpline(lane);
    follower->speed = 20.0f;
    int ends = 0;
    follower->addEndListener([&] { ++ends; });

    // 294 frames at 1/60 s and 20 units per second cover 98 units, just short of the end.
    run(294);  // 4.9 s
    EXPECT_EQ(ends, 0);
    EXPECT_NEAR(body().position().x, 98.0f, 0.05f);
    // After 301 frames the raw distance would be 100.33, so the follower must stop at 100 and
    // report the end.
    run(7);  // 5.0167 s
    EXPECT_EQ(ends, 1);
    // Another second at the end must not report it again.
    run(60);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(follower->reachedEnd());
    expectNear(body().position(), {100, 0, 0}, 1e-3f);
    expectNear(follower->position(), {100, 0, 0}, 1e-3f);
    expectNear(body().forward(), {1, 0, 0}, 1e-4f);
}

TEST_F(SplineFollowerTest, PlacesAndTurnsItsObjectUnderAMovedParent) {
    car->transform().setPosition({7, 0, 7});
    car->transform().setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
    Spline* lane = path("Lane", {{0, 0, 0}, {0, 0, 100}});
    follower->setSpline(lane);
    // The object is placed at once, without a frame being run. Its world position is on the path
    // although the parent is both offset and turned.
    follower->setRelativePosition(0.25f);
    expectNear(body().position(), {0, 0, 25}, 1e-3f);
    follower->speed = 10.0f;
    run(60);
    expectNear(body().position(), {0, 0, 35}, 1e-2f);
    expectNear(body().forward(), {0, 0, 1}, 1e-4f);
    EXPECT_NEAR(follower->relativePosition(), 0.35f, 1e-3f);
}

// Along a straight leg the facing is kept; a parent that turns, or an object turned by someone
// else, must still get the local rotation setRotation would give it, to the bit.
TEST_F(SplineFollowerTest, KeepsFacingAlongALegWhileItsParentTurns) {
    Spline* lane = path("Lane", {{0, 0, 0}, {0, 0, 100}});
    follower->setSpline(lane);
    follower->speed = 10.0f;
    // The parent turns before frame 2, and before frame 4 the body is given a half turn about x.
    // Both happen while the path direction stays the same, so a follower that skipped the update
    // because its facing had not changed would fail here.
    for (int frame = 0; frame < 6; ++frame) {
        if (frame == 2)
            car->transform().setLocalRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)));
        if (frame == 4) body().setLocalRotation(glm::quat(0.0f, 1.0f, 0.0f, 0.0f));
        run(1);
        const glm::quat expected =
            glm::inverse(car->transform().rotation()) * lookRotation(follower->forward());
        // The comparison is exact on purpose: a reused rotation must equal the freshly computed
        // one, not just come close.
        EXPECT_EQ(body().localRotation(), expected) << "frame " << frame;
        expectNear(body().forward(), {0, 0, 1}, 1e-5f);
    }
}

TEST_F(SplineFollowerTest, ItsPlaceFollowsAPathThatMovesUnderIt) {
    Spline* lane = path("Lane", {{0, 0, 0}, {0, 0, 100}});
    follower->setSpline(lane);
    follower->setRelativePosition(0.5f);
    expectNear(follower->position(), {0, 0, 50}, 1e-3f);
    lane->transform().setPosition({30, 0, 0});
    expectNear(follower->position(), {30, 0, 50}, 1e-3f);
    lane->transform().setLocalRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // A quarter turn about y takes the local point (0, 0, 50) to (50, 0, 0), and the path's offset
    // of 30 makes it 80. No frame has run, so position() reads the path as it is now.
    expectNear(follower->position(), {80, 0, 0}, 1e-3f);
    expectNear(follower->forward(), {1, 0, 0}, 1e-4f);
    follower->speed = 6.0f;
    // Ten frames at 6 units per second add one unit, taking x from 80 to 81.
    run(10);
    expectNear(body().position(), {81, 0, 0}, 1e-3f);
    EXPECT_EQ(follower->position(), lane->pointAtDistance(follower->distance()));
}

TEST_F(SplineFollowerTest, ListenerChainsTheNextPathAndTheLeftoverDistanceCarriesOver) {
    Spline* first = path("First", {{0, 0, 0}, {100, 0, 0}});
    Spline* second = path("Second", {{100, 0, 0}, {100, 0, 100}});
    follower->setSpline(first);
    follower->speed = 20.0f;
    std::vector<double> endTimes;
    follower->addEndListener([&] {
        endTimes.push_back(Time::time());
        // Only the first end switches paths. When the second path ends this condition is false, so
        // the follower stays at its last point.
        if (follower->spline() == first) {
            follower->setSpline(second);
            follower->setRelativePosition(0.0f);
        }
    });
    // Each frame covers 5 units: 20 frames finish the first path at 5 s, and the other 10 go 50
    // units into the second.
    run(30, 0.25f);  // 7.5 s: 150 units
    ASSERT_EQ(endTimes.size(), 1u);
    EXPECT_NEAR(endTimes[0], 5.0, 1e-6);
    EXPECT_EQ(follower->spline(), second);
    expectNear(body().position(), {100, 0, 50}, 0.05f);
    expectNear(body().forward(), {0, 0, 1}, 1e-4f);  // turned to the new path's direction
    run(12, 0.25f);                                  // 10.5 s: the second path ended at 10 s
    ASSERT_EQ(endTimes.size(), 2u);
    expectNear(body().position(), {100, 0, 100}, 1e-3f);
}

TEST_F(SplineFollowerTest, StandsStillWithoutSpeedOrPath) {
    run(5);
    expectNear(body().position(), {0, 0, -500}, 1e-6f);  // no path: untouched
    Spline* lane = path("Lane", {{0, 0, 0}, {10, 0, 0}});
    int ends = 0;
    follower->addEndListener([&] { ++ends; });
    follower->setSpline(lane);
    // The follower already stands at the end, but an end is reported only once it has a speed and
    // a frame runs.
    follower->setRelativePosition(1.0f);
    run(5);
    EXPECT_EQ(ends, 0) << "speed 0 never arrives";
    follower->speed = 5.0f;
    run(1);
    EXPECT_EQ(ends, 1);
    // Once its path is destroyed the follower must drop the pointer, and position() falls back to
    // the object's own place.
    scene.destroy(&lane->gameObject());
    run(2);
    EXPECT_EQ(follower->spline(), nullptr);
    expectNear(follower->position(), body().position(), 1e-6f);
}

TEST_F(SplineFollowerTest, InactiveFollowersWaitAndRemovedListenersStaySilent) {
    Spline* lane = path("Lane", {{0, 0, 0}, {100, 0, 0}});
    follower->setSpline(lane);
    follower->speed = 30.0f;
    int calls = 0;
    const int id = follower->addEndListener([&] { ++calls; });
    run(1, 1.0f);
    // Deactivating the parent stops the follower too: three seconds pass and the distance stays at
    // 30.
    car->setActive(false);
    run(3, 1.0f);
    EXPECT_NEAR(follower->distance(), 30.0f, 1e-3f);
    car->setActive(true);
    follower->removeEndListener(id);
    // Four more seconds at 30 units per second would reach 150, well past the end, so only the
    // removal explains the zero calls.
    run(4, 1.0f);
    EXPECT_TRUE(follower->reachedEnd());
    EXPECT_EQ(calls, 0);
}

TEST_F(SplineFollowerTest, ListenerLoopingOnAnEmptyPathCannotStallTheFrame) {
    // A single point gives a path of length zero, so every restart from the listener is at the end
    // again. The follower must limit the reports within one frame; between one and eight are
    // accepted.
    Spline* point = path("Point", {{5, 0, 0}});
    follower->setSpline(point);
    follower->speed = 20.0f;
    int ends = 0;
    follower->addEndListener([&] {
        ++ends;
        follower->setRelativePosition(0.0f);
    });
    run(1);
    EXPECT_GT(ends, 0);
    EXPECT_LE(ends, 8);
}

}  // namespace
