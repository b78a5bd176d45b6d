/*
 * Tests ray casts against a scene's PhysicsWorld: nearest hit, triggers, excluded colliders,
 * turned and scaled shapes, and when moved objects are seen. Hand-placed scenes check known
 * distances, while random fields compare the world's answer with nearestOfEvery, which tries each
 * collider without any narrowing. The last test checks that worlds stay tied to their own scenes.
 * Colliders can be hit as soon as they are created, but later moves need a frame or
 * syncTransforms() before the world is asked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestUtil.h"

using namespace engine;
using namespace physics_test;

namespace {

// The nearest hit found by testing every collider in turn (the first of equal ones), along the unit
// direction the world makes of `dir` itself; `best` ends at its distance (or stays `reach`).
Collider* nearestOfEvery(const std::vector<Collider*>& all, const glm::vec3& from, const glm::vec3& dir,
                         float reach, QueryTriggers triggers, float& best) {
    best = reach;
    Collider* nearest = nullptr;
    for (Collider* c : all) {
        if (c->isTrigger && triggers == QueryTriggers::Ignore) continue;
        // The best distance so far serves as the reach, so farther shapes drop out. The first hit
        // is accepted even at exactly the full reach; after that only a strictly nearer one
        // replaces it, which keeps the earliest of equal hits.
        if (auto h = intersectRay(c->worldShape(), Ray{from, dir / glm::length(dir)}, best);
            h && (!nearest || h->distance < best)) {
            best = h->distance;
            nearest = c;
        }
    }
    return nearest;
}

class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }

    // Leaves its result in the fixture's hit, so checks on hit must follow the cast they belong
    // to.
    bool cast(const glm::vec3& from, const glm::vec3& dir, float reach,
              QueryTriggers triggers = QueryTriggers::Ignore) {
        return PhysicsWorld::of(scene).raycast(Ray{from, dir}, reach, hit, triggers);
    }
    // Gives a placeholder when there is no collider, so a failed check prints a name instead of
    // dereferencing null.
    std::string hitName() const { return hit.collider ? hit.collider->name() : "<none>"; }

    Scene scene;
    RaycastHit hit;
};

TEST_F(RaycastTest, HitsNearestSolidAndSeesTriggersOnlyWhenAsked) {
    // Added before the nearer box, so an answer based on creation order would fail.
    makeBox(scene, "Far", {0, 0, 12}, {2, 2, 2}, false);
    makeBox(scene, "Near", {0, 0, 6}, {2, 2, 2}, false);
    makeBox(scene, "Bay", {0, 0, 3}, {2, 2, 2}, true);

    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_EQ(hitName(), "Near");
    // The box centred at 6 with depth 2 has its front face at 6 - 1 = 5, and the normal points
    // back at the origin.
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15, QueryTriggers::Collide));
    EXPECT_EQ(hitName(), "Bay");
    // The trigger's front face is at 3 - 1 = 2, ahead of the solid one.
    EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);

    // Just short of the face at 5.0.
    EXPECT_FALSE(cast({0, 0, 0}, {0, 0, 1}, 4.9f)) << "beyond reach";
    EXPECT_FALSE(cast({0, 0, 0}, {0, 0, -1}, 15)) << "behind the origin";
    EXPECT_FALSE(cast({0, 5, 0}, {0, 0, 1}, 15)) << "passes above";
}

TEST_F(RaycastTest, SkipsTheColliderThatContainsTheOrigin) {
    // A car casts from its centre: its own box must not stop the ray.
    makeBox(scene, "Self", {0, 0, 0}, {5, 4, 10}, false);
    makeBox(scene, "Ahead", {0, 0, 14}, {5, 4, 10}, false);
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_EQ(hitName(), "Ahead");
    // "Self" spans z from -5 to 5 and is skipped whole, including its far face at 5. The next
    // surface is at 14 - 5 = 9.
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);
    // An origin on the surface counts as inside.
    ASSERT_TRUE(cast({0, 0, 5}, {0, 0, 1}, 15));
    EXPECT_EQ(hitName(), "Ahead");
}

TEST_F(RaycastTest, InactiveDisabledAndDestroyedCollidersAreNeverHit) {
    GameObject* a = makeBox(scene, "A", {0, 0, 3}, {2, 2, 2}, false);
    GameObject* b = makeBox(scene, "B", {0, 0, 6}, {2, 2, 2}, false);
    makeBox(scene, "C", {0, 0, 9}, {2, 2, 2}, false);
    a->setActive(false);
    b->getComponent<BoxCollider>()->setEnabled(false);
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_EQ(hitName(), "C");
    // The object exists until the frame ends, but casts must ignore it from this point on.
    scene.destroy(scene.find("C"));
    EXPECT_FALSE(cast({0, 0, 0}, {0, 0, 1}, 15)) << "waiting to be destroyed";
    // No frame runs in between: activation alone makes the box hittable again, while B remains
    // disabled.
    a->setActive(true);
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_EQ(hitName(), "A");
}

TEST_F(RaycastTest, TurnedBoxesAndSpheresAreHitOnTheirSurface) {
    GameObject* diamond = makeBox(scene, "Diamond", {10, 0, 0}, {2, 2, 2}, false);
    diamond->transform().setLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    ASSERT_TRUE(cast({0, 0, 0}, {1, 0, 0}, 15));
    // Turned by 45 degrees, the box points an edge at the ray. Half the diagonal of a 2 by 2
    // square is the square root of 2, so the hit is at about 8.586.
    EXPECT_NEAR(hit.distance, 10.0f - std::sqrt(2.0f), 1e-4f);

    GameObject* ball = scene.createObject("Ball");
    ball->transform().setPosition({0, 0, -10});
    ball->transform().setLocalScale({2, 2, 2});
    // The scale of 2 doubles the radius to 3, which puts the near surface at 10 - 3 = 7.
    ball->addComponent<SphereCollider>()->radius = 1.5f;
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, -2}, 15)) << "directions need not be unit length";
    EXPECT_EQ(hitName(), "Ball");
    // With a direction of length 2 the distance is still in world units: 7, not 3.5.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, 1.0f, 1e-4f);
}

TEST_F(RaycastTest, SeesMovesAfterTheFrameOrAfterSync) {
    GameObject* car = makeBox(scene, "Car", {0, 0, 50}, {2, 2, 2}, false);
    EXPECT_FALSE(cast({0, 0, 0}, {0, 0, 1}, 15));
    car->transform().setPosition({0, 0, 10});
    // The frame brings the world up to date with the move: 10 - 1 = 9.
    scene.frame(1.0f / 60);
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);

    car->transform().setPosition({0, 0, 5});
    // Does the same without a frame, giving 5 - 1 = 4.
    PhysicsWorld::of(scene).syncTransforms();
    ASSERT_TRUE(cast({0, 0, 0}, {0, 0, 1}, 15));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
}

TEST_F(RaycastTest, StaticHelperUsesTheCurrentScene) {
    makeBox(scene, "Wall", {0, 0, 5}, {2, 2, 2}, false);
    // Takes no scene argument; the fixture's scene is the current one here.
    ASSERT_TRUE(Physics::raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 15, hit));
    EXPECT_EQ(hitName(), "Wall");
}

// The x window and the wide list against a test of every collider.
TEST_F(RaycastTest, MatchesBruteForceOverARandomField) {
    std::uint32_t seed = 777;
    // The seed wraps at 32 bits by design. Its upper 24 bits fit a float exactly, and dividing by
    // 2^24 gives a fraction from 0 to just below 1: a fraction of 0.5 between -300 and 300 yields
    // 0.
    auto rnd = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    std::vector<Collider*> all;
    // Spans x from -2000 to 2000, so it overlaps the x range of every ray and must be considered
    // each time. Its top is at -1.5, below all ray origins.
    all.push_back(makeBox(scene, "Ground", {0, -2, 0}, {4000, 1, 60}, false)->getComponent<Collider>());
    for (int i = 0; i < 200; ++i) {
        GameObject* o = makeBox(scene, numbered("B", i), {rnd(-300, 300), rnd(-1, 3), rnd(-30, 30)},
                                {rnd(1, 40), rnd(1, 6), rnd(1, 12)}, i % 4 == 0);
        o->transform().setLocalRotation(glm::angleAxis(rnd(0, 6.2f), glm::vec3(0, 1, 0)));
        all.push_back(o->getComponent<Collider>());
    }
    // The boxes were turned after their colliders were added, so the world needs a frame before
    // its answers can match the brute-force ones.
    scene.frame(1.0f / 60);
    for (int i = 0; i < 500; ++i) {
        const glm::vec3 from(rnd(-300, 300), rnd(-1, 3), rnd(-30, 30));
        const glm::vec3 dir = glm::normalize(glm::vec3(rnd(-1, 1), rnd(-0.3f, 0.1f), rnd(-1, 1)));
        // Every tenth ray is long enough to pass many boxes; the short ones often hit nothing, so
        // misses are compared as well.
        const float reach = i % 10 == 0 ? 200.0f : 15.0f;
        const auto triggers = i % 2 ? QueryTriggers::Collide : QueryTriggers::Ignore;
        float best = reach;
        const Collider* expected = nearestOfEvery(all, from, dir, reach, triggers, best);
        const bool got = cast(from, dir, reach, triggers);
        ASSERT_EQ(got, expected != nullptr) << "ray " << i;
        if (got) {
            EXPECT_NEAR(hit.distance, best, 1e-4f) << "ray " << i;
        }
    }
}

// Queues of cars along z share one x, station-sized boxes widen the x window, rays go every way and
// some run backwards along x: the nearest hit (the first registered of equal ones) must be the one
// a test of every collider finds, to the bit, before and after half the field moved.
TEST_F(RaycastTest, FindsTheSameHitAsEveryColliderTestedInTurn) {
    for (std::uint32_t field = 1; field <= 6; ++field) {
        SCOPED_TRACE("field " + std::to_string(field));
        Scene fieldScene;
        std::uint32_t seed = field * 2654435761u;
        auto rnd = [&](float lo, float hi) {
            seed = seed * 1664525u + 1013904223u;
            return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
        };
        std::vector<Collider*> all;
        std::vector<GameObject*> cars;
        for (int i = 0; i < 12; ++i) {
            GameObject* o =
                makeBox(fieldScene, numbered("Wide", i), {rnd(-200, 200), rnd(-2, 2), rnd(-60, 60)},
                        {rnd(20, 63), rnd(1, 8), rnd(2, 30)}, i % 3 == 0);
            o->transform().setLocalRotation(glm::angleAxis(rnd(0, 6.2f), glm::vec3(0, 1, 0)));
            all.push_back(o->getComponent<Collider>());
        }
        for (int lane = 0; lane < 4; ++lane) {
            const float x = rnd(-150, 150);
            for (int i = 0; i < 15; ++i) {
                // Cars of length 10 stand 11 apart, leaving gaps of 1, from z = -80 to 74 in each
                // lane.
                GameObject* o = makeBox(fieldScene, numbered("Car", lane * 100 + i),
                                        {x, 0, -80.0f + 11.0f * i}, {5, 4, 10}, false);
                cars.push_back(o);
                all.push_back(o->getComponent<Collider>());
            }
        }
        // The field has a scene of its own, so the fixture's cast(), which asks the fixture's
        // scene, cannot be used here.
        auto& world = PhysicsWorld::of(fieldScene);
        for (int round = 0; round < 2; ++round) {
            // nearestOfEvery reads the colliders' current shapes, so the world must take in the
            // latest placement first. In the second round this frame picks up the moved cars.
            fieldScene.frame(1.0f / 60);
            for (int i = 0; i < 300; ++i) {
                const GameObject* car = cars[static_cast<std::size_t>(i) % cars.size()];
                // Two rays in three start at a car's centre, where that car's own box contains the
                // origin and has to be skipped.
                const bool fromCar = i % 3 != 0;
                const glm::vec3 from = fromCar ? car->transform().position()
                                               : glm::vec3(rnd(-200, 200), rnd(-2, 2), rnd(-60, 60));
                const glm::vec3 dir =
                    i % 4 == 1 ? glm::vec3(-1, 0, 0)
                               : glm::normalize(glm::vec3(rnd(-1, 1), rnd(-0.2f, 0.2f), rnd(-1, 1)));
                const float reach = i % 5 == 0 ? 400.0f : 15.0f;
                const auto triggers = i % 2 ? QueryTriggers::Collide : QueryTriggers::Ignore;
                float best = reach;
                const Collider* expected = nearestOfEvery(all, from, dir, reach, triggers, best);
                // Fresh for each ray: the return value is not used, so a miss shows only as a
                // collider that is still null.
                RaycastHit got;
                world.raycast(Ray{from, dir}, reach, got, triggers);
                ASSERT_EQ(got.collider, expected) << "round " << round << " ray " << i;
                if (expected) {
                    // Compared exactly, which works because both sides normalise the direction in
                    // the same way.
                    EXPECT_EQ(got.distance, best) << "round " << round << " ray " << i;
                }
            }
            // Moves every second car, breaking up the shared x of the lanes for the next round.
            for (std::size_t i = 0; i < cars.size(); i += 2)
                cars[i]->transform().setPosition(cars[i]->transform().position() +
                                                 glm::vec3(rnd(-30, 30), 0, rnd(-5, 5)));
        }
    }
}

// Each scene answers with its own world, also when scenes alternate or one goes and another
// takes its place: a ray never reaches a world that is gone.
TEST(PhysicsWorldOfTest, EachSceneKeepsItsOwnWorld) {
    Time::reset();
    auto first = std::make_unique<Scene>();
    Scene second;
    PhysicsWorld& firstWorld = PhysicsWorld::of(*first);
    PhysicsWorld& secondWorld = PhysicsWorld::of(second);
    EXPECT_NE(&firstWorld, &secondWorld);
    // Asked again after the second scene's lookup, so a remembered answer for the latest scene
    // must not be returned for another.
    EXPECT_EQ(&PhysicsWorld::of(*first), &firstWorld);
    EXPECT_EQ(&PhysicsWorld::of(second), &secondWorld);
    EXPECT_EQ(&PhysicsWorld::of(*first), first->system<PhysicsWorld>());

    // Destroys the scene and its world, so firstWorld dangles and is not touched again. The third
    // scene may be allocated at the same address, where a lookup remembered by address alone would
    // lead to the dead world.
    first.reset();
    auto third = std::make_unique<Scene>();
    makeBox(*third, "Box", {0, 0, 5}, {2, 2, 2}, false);
    RaycastHit hit;
    ASSERT_TRUE(PhysicsWorld::of(*third).raycast(Ray{{0, 0, 0}, {0, 0, 1}}, 10, hit, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider->name(), "Box");
    EXPECT_EQ(&PhysicsWorld::of(*third), third->system<PhysicsWorld>());
    EXPECT_EQ(&PhysicsWorld::of(second), &secondWorld);
}

}  // namespace
