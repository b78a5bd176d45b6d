/*
 * Checks which enter and exit events colliders send as objects move, change and vanish, and in
 * what order. Tests build boxes and spheres in a scene, step it with scene.frame, and compare a
 * shared list of strings such as "Bay.enter:Car", where the object that heard the event comes
 * first. An object writes to that list through its TriggerLog, so expected lists leave out the
 * sides that have none. The random-field test instead compares the world's contact count with a
 * plain loop over pairs of colliders.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/time/Time.h"
#include "tests/engine/physics/PhysicsTestUtil.h"

using namespace engine;
using namespace physics_test;

namespace {

constexpr float kDt = 1.0f / 60;

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }

    // A car-sized body driving along +x at 20 units/s.
    GameObject* drivingCar(const glm::vec3& at) {
        GameObject* car = makeBox(scene, "Car", at, {10, 4, 5}, false);
        auto* body = car->addComponent<Rigidbody>();
        body->useGravity = false;
        body->velocity = {20, 0, 0};
        car->addComponent<TriggerLog>(log);
        return car;
    }
    GameObject* zone(const std::string& name, const glm::vec3& at, const glm::vec3& size = {10, 10, 10}) {
        GameObject* z = makeBox(scene, name, at, size, true);
        z->addComponent<TriggerLog>(log);
        return z;
    }
    void run(float seconds) {
        // Adding 0.5 rounds to the nearest frame count, so a quotient just under 600 for 10
        // seconds does not lose a frame to truncation; 0.1 seconds gives 6 frames.
        for (int i = 0, n = static_cast<int>(seconds / kDt + 0.5f); i < n; ++i) scene.frame(kDt);
    }
    long countOf(const std::string& entry) const { return std::count(log.begin(), log.end(), entry); }

    Scene scene;
    std::vector<std::string> log;
};

TEST_F(TriggerTest, BodyCrossingTriggerEntersOnceAndExitsOnceOnBothSides) {
    zone("Bay", {100, 0, 0});
    GameObject* car = drivingCar({0, 0, 0});
    // A value no real time can have, so a missing enter event fails the time check below.
    double enteredAt = -1.0;
    struct Clock : Component {
        explicit Clock(double& at) : at_(&at) {}
        void onTriggerEnter(Collider&) override { *at_ = Time::time(); }
        double* at_;
    };
    car->addComponent<Clock>(enteredAt);

    // In 10 seconds the car covers 200 units. Its back leaves the bay's far face (x = 105) when
    // its centre is at 110, after 5.5 seconds, so the exit falls well inside the run.
    run(10.0f);
    const std::vector<std::string> expected = {"Bay.enter:Car", "Car.enter:Bay", "Bay.exit:Car",
                                               "Car.exit:Bay"};
    EXPECT_EQ(log, expected);
    // Front of the car (x + 5) reaches the bay's back face (x = 95) after 90 units.
    EXPECT_NEAR(enteredAt, 90.0 / 20.0, 2 * kDt);
}

TEST_F(TriggerTest, EventsReachTheRigidbodysObjectAndTheColliderObject) {
    zone("Bay", {0, 0, 0});
    GameObject* car = scene.createObject("Car");
    car->transform().setPosition({-50, 0, 0});
    addKinematicBody(*car);
    car->addComponent<TriggerLog>(log);
    // The body sits on the parent and the collider on this child. The position is in world space,
    // so the child starts right on its parent and follows it to the origin later.
    GameObject* box = makeBox(scene, "BoxCollider", {-50, 0, 0}, {10, 4, 5}, false, car);
    box->addComponent<TriggerLog>(log);

    // This frame runs with the box still at x = -55 to -45, clear of the bay, so the events below
    // can come only from the move.
    scene.frame(kDt);
    EXPECT_TRUE(log.empty());
    car->transform().setPosition({0, 0, 0});
    scene.frame(kDt);
    // The bay sees the collider; the collider's object and the body's object both hear of the bay.
    const std::vector<std::string> expected = {"Bay.enter:BoxCollider", "BoxCollider.enter:Bay",
                                               "Car.enter:Bay"};
    EXPECT_EQ(log, expected);
}

// The ways a collider can vanish while it is inside a trigger. They share one rule: the contact is
// dropped and neither side hears an exit, unlike a collider that moves out.
enum class Removal { Destroy, DestroyParent, Deactivate, DisableCollider };

class TriggerRemovalTest : public TriggerTest, public ::testing::WithParamInterface<Removal> {};

TEST_P(TriggerRemovalTest, ColliderRemovedInsideLeavesWithoutExit) {
    GameObject* lane = scene.createObject("Lane");
    zone("Bay", {0, 0, 0}, {40, 10, 10});
    GameObject* car = makeBox(scene, "Car", {0, 0, 0}, {10, 4, 5}, false, lane);
    addKinematicBody(*car);
    car->addComponent<TriggerLog>(log);
    scene.frame(kDt);
    // Without a contact to begin with, the missing exits below would prove nothing, so the test
    // stops here if there was no enter.
    ASSERT_EQ(countOf("Car.enter:Bay"), 1);

    switch (GetParam()) {
        case Removal::Destroy:
            scene.destroy(car);
            break;
        case Removal::DestroyParent:
            // The car is a child of the lane and goes with it, though it is never named in the
            // call.
            scene.destroy(lane);
            break;
        case Removal::Deactivate:
            car->setActive(false);
            break;
        case Removal::DisableCollider:
            // The object and its body stay active here; the collider alone drops out.
            car->getComponent<BoxCollider>()->setEnabled(false);
            break;
    }
    // Sixty more frames give a late exit time to show up. The log belongs to the fixture, so it
    // can still be read after the car is gone.
    run(1.0f);
    EXPECT_EQ(countOf("Bay.exit:Car"), 0);
    EXPECT_EQ(countOf("Car.exit:Bay"), 0);
    EXPECT_EQ(PhysicsWorld::of(scene).contactCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Removals, TriggerRemovalTest,
                         ::testing::Values(Removal::Destroy, Removal::DestroyParent, Removal::Deactivate,
                                           Removal::DisableCollider));

TEST_F(TriggerTest, ReactivatedInsideEntersAgainAndThenExitsNormally) {
    zone("Bay", {0, 0, 0});
    GameObject* car = makeBox(scene, "Car", {0, 0, 0}, {2, 2, 2}, false);
    addKinematicBody(*car);
    scene.frame(kDt);
    car->setActive(false);
    // The world has to step once while the car is inactive, so that the old contact is dropped and
    // the next activation counts as a new enter.
    scene.frame(kDt);
    car->setActive(true);
    scene.frame(kDt);
    car->transform().setPosition({100, 0, 0});
    scene.frame(kDt);
    // Two enters in a row with no exit between them: deactivation is silent, but moving away to x
    // = 100 is a normal exit. The car has no log, so only the bay's side appears.
    const std::vector<std::string> expected = {"Bay.enter:Car", "Bay.enter:Car", "Bay.exit:Car"};
    EXPECT_EQ(log, expected);
}

// Each group overlaps in space but breaks one pairing rule. StaticA spans x = -5 to 5 and StaticB
// -3 to 7 with no body; the solids span 48 to 52 and 49 to 53 with no trigger; the sensor starts
// at 102 inside a car that ends at 105, but both belong to the same body.
TEST_F(TriggerTest, PairsNeedATriggerAndABodyAndTwoBodies) {
    zone("StaticA", {0, 0, 0});
    zone("StaticB", {2, 0, 0});  // triggers without bodies never meet
    GameObject* solidA = makeBox(scene, "SolidA", {50, 0, 0}, {4, 4, 4}, false);
    GameObject* solidB = makeBox(scene, "SolidB", {51, 0, 0}, {4, 4, 4}, false);
    addKinematicBody(*solidA);
    addKinematicBody(*solidB);  // two solids are no trigger pair
    solidA->addComponent<TriggerLog>(log);
    // A car's own trigger does not touch its own body.
    GameObject* car = makeBox(scene, "Car", {100, 0, 0}, {10, 4, 5}, false);
    addKinematicBody(*car);
    makeBox(scene, "Sensor", {105, 0, 0}, {6, 4, 5}, true, car)->addComponent<TriggerLog>(log);
    run(0.1f);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerTest, TriggerBodyMeetsPlainStaticCollider) {
    makeBox(scene, "Wall", {0, 0, 0}, {2, 10, 10}, false)->addComponent<TriggerLog>(log);
    GameObject* probe = makeBox(scene, "Probe", {0, 0, 0}, {1, 1, 1}, true);
    addKinematicBody(*probe);
    scene.frame(kDt);
    // The wall is no trigger and has no body, yet it hears the event: the probe brings both the
    // trigger and the body that the pair needs.
    EXPECT_EQ(log, (std::vector<std::string>{"Wall.enter:Probe"}));
}

TEST_F(TriggerTest, OrientedAndScaledBoxesUseTheirTrueShape) {
    GameObject* bay = zone("Bay", {0, 0, 0}, {10, 10, 10});
    bay->transform().setLocalRotation(glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    // No frame runs before the probe is moved again, so this first position, which lies inside the
    // turned box, causes no event.
    GameObject* probe = makeBox(scene, "Probe", {6.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, false);
    addKinematicBody(*probe);
    // (6, 0, 6) is inside the turned box's world bounds (half width 7.07) but outside the box.
    probe->transform().setPosition({6.0f, 0, 6.0f});
    scene.frame(kDt);
    EXPECT_TRUE(log.empty()) << "a corner of the bounds is not the box";
    // Turned by 45 degrees, the box reaches 7.07 along x, so 6.9 is inside; unturned it would end
    // at 5 and miss the probe.
    probe->transform().setPosition({6.9f, 0, 0});
    scene.frame(kDt);
    EXPECT_EQ(countOf("Bay.enter:Probe"), 1);
    bay->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    bay->transform().setLocalScale({0.5f, 1, 1});
    scene.frame(kDt);
    EXPECT_EQ(countOf("Bay.exit:Probe"), 1) << "scaled down to half width 2.5";
}

TEST_F(TriggerTest, SpheresAgainstBoxesAndSpheres) {
    GameObject* ball = scene.createObject("Ball");
    auto* sphere = ball->addComponent<SphereCollider>();
    sphere->radius = 1.0f;
    sphere->isTrigger = true;
    ball->addComponent<TriggerLog>(log);
    GameObject* cube = makeBox(scene, "Cube", {1.9f, 1.9f, 0}, {2, 2, 2}, false);
    addKinematicBody(*cube);
    // The cube's corner (0.9, 0.9) is 1.27 from the ball's centre: bounds overlap, shapes do not.
    scene.frame(kDt);
    EXPECT_TRUE(log.empty());
    // The cube's near face is now at x = 0.9, inside the ball's radius of 1.
    cube->transform().setPosition({1.9f, 0, 0});
    scene.frame(kDt);
    EXPECT_EQ(countOf("Ball.enter:Cube"), 1);

    GameObject* other = scene.createObject("Other");
    other->transform().setPosition({-2.5f, 0, 0});
    other->addComponent<SphereCollider>()->radius = 1.0f;
    addKinematicBody(*other);
    // Two spheres of radius 1 touch at a centre distance of 2, so 2.5 is too far and the later 1.9
    // overlaps.
    scene.frame(kDt);
    EXPECT_EQ(countOf("Ball.enter:Other"), 0);
    other->transform().setPosition({-1.9f, 0, 0});
    scene.frame(kDt);
    EXPECT_EQ(countOf("Ball.enter:Other"), 1);
}

// Colliders that never move are looked at again when what makes a pair changes: a body, a size.
TEST_F(TriggerTest, StillCollidersMeetWhenABodyComesAndPartWhenItGoesOrTheyShrink) {
    zone("Bay", {0, 0, 0});
    GameObject* holder = scene.createObject("Holder");
    GameObject* crate = makeBox(scene, "Crate", {3, 0, 0}, {2, 2, 2}, false, holder);
    crate->addComponent<TriggerLog>(log);
    run(0.1f);
    EXPECT_TRUE(log.empty()) << "no body yet";
    // The body goes on the parent, and the crate counts as part of it although nothing on the
    // crate itself changed.
    Rigidbody* body = addKinematicBody(*holder);
    scene.frame(kDt);
    EXPECT_EQ(log, (std::vector<std::string>{"Bay.enter:Crate", "Crate.enter:Bay"}));
    // Losing the body ends the pair with an exit, because both colliders are still there;
    // disabling a collider ends it silently.
    body->setEnabled(false);
    scene.frame(kDt);
    EXPECT_EQ(countOf("Bay.exit:Crate"), 1);
    body->setEnabled(true);
    scene.frame(kDt);
    EXPECT_EQ(countOf("Bay.enter:Crate"), 2);
    // The crate spans x = 2 to 4, so the smaller bay no longer reaches it, though neither object
    // has moved.
    scene.find("Bay")->getComponent<BoxCollider>()->size = {2, 2, 2};  // now ends at x = 1
    scene.frame(kDt);
    EXPECT_EQ(countOf("Bay.exit:Crate"), 2);
    EXPECT_EQ(PhysicsWorld::of(scene).contactCount(), 0u);
}

TEST_F(TriggerTest, ClonedCollidersKeepTheirAuthoredShape) {
    GameObject* templates = scene.createObject("Templates");
    // The originals stay inactive and so take no part in contacts; copies made without a parent
    // leave this inactive branch and become live.
    templates->setActive(false);
    GameObject* box = makeBox(scene, "Box", {0, 0, 0}, {6, 2, 2}, true, templates);
    // Centre 3 with size 6 makes the box span x = 0 to 6, so the probe at 5.5 is inside. A copy
    // that lost its centre would end at 3 and miss it.
    box->getComponent<BoxCollider>()->center = {3, 0, 0};
    GameObject* ball = scene.createObject("Ball", templates);
    auto* sphere = ball->addComponent<SphereCollider>();
    sphere->radius = 3.0f;
    sphere->isTrigger = true;

    // Probes just inside the copies' shapes, where copies of default size would not reach.
    GameObject* nearBox = makeBox(scene, "NearBox", {5.5f, 0, 0}, {0.2f, 0.2f, 0.2f}, false);
    addKinematicBody(*nearBox)->gameObject().addComponent<TriggerLog>(log);
    GameObject* nearBall = makeBox(scene, "NearBall", {0, 0, 102.5f}, {0.2f, 0.2f, 0.2f}, false);
    addKinematicBody(*nearBall)->gameObject().addComponent<TriggerLog>(log);
    scene.instantiate(*box, nullptr);
    // The ball copy is moved to z = 100, away from the box. Its radius of 3 reaches the probe at
    // 102.5, which a radius of 2 would not.
    scene.instantiate(*ball, nullptr)->transform().setPosition({0, 0, 100});
    scene.frame(kDt);
    EXPECT_EQ(countOf("NearBox.enter:Box"), 1);
    EXPECT_EQ(countOf("NearBall.enter:Ball"), 1);
}

// Handlers that change the world while events are delivered.
struct Deactivator : Component {
    void onTriggerEnter(Collider& other) override {
        hits.push_back(other.name());
        if (victim) victim->setActive(false);
    }
    GameObject* victim = nullptr;
    std::vector<std::string> hits;
};

TEST_F(TriggerTest, EventsFollowRegistrationOrderAndSkipPairsRemovedByAHandler) {
    GameObject* car = makeBox(scene, "Car", {0, 0, 0}, {30, 4, 4}, false);
    addKinematicBody(*car);
    // The car is parked far away for the first frame, so that all three contacts begin together in
    // one later frame and their order can be compared. At the origin its 30-unit box spans x = -15
    // to 15 and covers the three zones.
    car->transform().setPosition({500, 0, 0});
    auto* order = car->addComponent<Deactivator>();
    zone("Z3", {10, 0, 0});
    zone("Z1", {-10, 0, 0});
    zone("Z2", {0, 0, 0});
    scene.frame(kDt);
    car->transform().setPosition({0, 0, 0});
    scene.frame(kDt);
    EXPECT_EQ(order->hits, (std::vector<std::string>{"Z3", "Z1", "Z2"})) << "registration order, not place";

    // Z3 (first) deactivates the car: the other two never hear of it, and nothing exits later.
    car->transform().setPosition({500, 0, 0});
    scene.frame(kDt);
    // The enters and exits so far are thrown away, leaving only what happens once the deactivating
    // handler is in place.
    log.clear();
    order->hits.clear();
    // The zone's log component was added earlier, so its line is expected even though the handler
    // then switches the car off.
    scene.find("Z3")->addComponent<Deactivator>()->victim = car;
    car->transform().setPosition({0, 0, 0});
    scene.frame(kDt);
    // Twelve more frames would bring out an exit that was merely delayed.
    run(0.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"Z3.enter:Car"}));
}

TEST_F(TriggerTest, HandlerDestroyingTheOtherObjectSuppressesItsRemainingEvents) {
    struct Crusher : Component {
        // Destroys the object in the middle of delivery. The pair's second half, Car hearing of A,
        // and the whole pair with B must then be skipped, although the car lies inside both zones.
        void onTriggerEnter(Collider& other) override { scene().destroy(&other.gameObject()); }
    };
    GameObject* crusher = zone("A", {0, 0, 0});
    crusher->addComponent<Crusher>();
    zone("B", {1, 0, 0});
    GameObject* car = makeBox(scene, "Car", {0, 0, 0}, {2, 2, 2}, false);
    addKinematicBody(*car);
    car->addComponent<TriggerLog>(log);
    scene.frame(kDt);
    run(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"A.enter:Car"}));
    EXPECT_EQ(scene.find("Car"), nullptr);
}

// Against every pair tested one by one, over a field with a wide ground box and mixed shapes.
TEST_F(TriggerTest, ContactsMatchBruteForceOverARandomField) {
    // The seed is fixed, so a failing round comes back when the test is run again.
    std::uint32_t seed = 12345;
    auto rnd = [&](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves a 24-bit number, which a float holds exactly, so the
        // fraction is at least 0 and below 1. It also avoids the low bits, the least random ones
        // in this kind of generator.
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    makeBox(scene, "Ground", {0, -1, 0}, {1000, 1, 1000}, true);
    std::vector<GameObject*> movers;
    for (int i = 0; i < 150; ++i) {
        GameObject* o = makeBox(scene, numbered("T", i), {rnd(-200, 200), rnd(-2, 2), rnd(-40, 40)},
                                {rnd(1, 20), rnd(1, 8), rnd(1, 20)}, i % 3 != 0);
        o->transform().setLocalRotation(
            glm::angleAxis(rnd(0, 3.1f), glm::normalize(glm::vec3(rnd(-1, 1), 1, rnd(-1, 1)))));
        // Every fifth box gets a kinematic body and is moved each round: 30 of the 150. The others
        // stay put, so contacts have to be gained and lost around colliders that do not move.
        if (i % 5 == 0) {
            addKinematicBody(*o);
            movers.push_back(o);
        }
    }
    for (int i = 0; i < 20; ++i) {
        GameObject* o = scene.createObject(numbered("S", i));
        o->transform().setPosition({rnd(-200, 200), 0, rnd(-40, 40)});
        o->addComponent<SphereCollider>()->radius = rnd(0.5f, 6);
        if (i % 2 == 0) addKinematicBody(*o);
    }
    auto& world = PhysicsWorld::of(scene);
    for (int round = 0; round < 20; ++round) {
        for (GameObject* m : movers)
            m->transform().setPosition(m->transform().position() + glm::vec3(rnd(-6, 6), 0, rnd(-3, 3)));
        scene.frame(kDt);
        // Collected after the frame, so the loop below judges the same positions the world has
        // just stepped.
        std::vector<Collider*> all;
        for (const auto& root : scene.roots())
            for (Collider* c : root->getComponentsInChildren<Collider>()) all.push_back(c);
        std::size_t expected = 0;
        for (std::size_t i = 0; i < all.size(); ++i)
            for (std::size_t j = i + 1; j < all.size(); ++j) {
                Collider* a = all[i];
                Collider* b = all[j];
                Rigidbody* ba = a->attachedRigidbody();
                Rigidbody* bb = b->attachedRigidbody();
                // The full rule for a contact: at least one trigger, at least one body, not both
                // on the same body, and the exact shapes overlapping. Starting j at i + 1 counts
                // each pair once.
                if ((a->isTrigger || b->isTrigger) && (ba || bb) && ba != bb &&
                    shapesOverlap(a->worldShape(), b->worldShape()))
                    ++expected;
            }
        // A wrong count stops the test at once, since later rounds build on the contacts kept from
        // this one.
        ASSERT_EQ(world.contactCount(), expected) << "round " << round;
    }
}

}  // namespace
