/*
 * Runs one rigid body through whole scene frames and checks the velocity or position it ends up
 * with. The fixture resets the shared clock and adds a fresh body, so a test sets the body up,
 * calls scene.frame and reads the result back. The parameterised tests reuse that fixture to
 * compare force modes from a table.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {

constexpr float kDt = 1.0f / 60;

class RigidbodyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Time is shared by the tests, so the zero scale that one of them sets would otherwise
        // hold the next one's bodies still.
        Time::reset();
        object = scene.createObject("Body");
        body = object->addComponent<Rigidbody>();
    }
    Scene scene;
    GameObject* object = nullptr;
    Rigidbody* body = nullptr;
};

TEST_F(RigidbodyTest, FallsUnderGravityAtWorldScale) {
    for (int i = 0; i < 60; ++i) scene.frame(kDt);
    const float g = PhysicsWorld::of(scene).gravity.y;
    EXPECT_NEAR(g, -9.81f * PhysicsWorld::kUnitsPerMetre, 1e-4f);
    EXPECT_NEAR(body->velocity.y, g, 1e-3f);
    // Semi-implicit Euler over n steps falls g t^2 (1 + 1/n) / 2.
    EXPECT_NEAR(object->transform().position().y, 0.5f * g * (1.0f + 1.0f / 60), 1e-2f);
}

TEST_F(RigidbodyTest, TimeScaleZeroHoldsBodies) {
    body->velocity = {5, 0, 0};
    Time::setTimeScale(0.0f);
    // At normal speed this frame would move the body 5/60, about 0.083, along x.
    scene.frame(kDt);
    EXPECT_EQ(object->transform().position(), glm::vec3(0.0f));
}

struct ForceCase {
    ForceMode mode;
    bool kinematic;
    glm::vec3 expectedVelocity;
};

class RigidbodyForceTest : public RigidbodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(RigidbodyForceTest, ForceModesChangeVelocityByTheirRule) {
    const ForceCase& c = GetParam();
    body->useGravity = false;
    body->mass = 2.0f;
    body->isKinematic = c.kinematic;
    scene.frame(kDt);  // the body is registered and started
    body->addForce({8, 0, 0}, c.mode);
    // The force takes effect in this step: with mass 2 an impulse of 8 adds 4, while a velocity
    // change ignores mass and adds 8.
    scene.frame(0.5f);
    EXPECT_NEAR(body->velocity.x, c.expectedVelocity.x, 1e-5f);
    scene.frame(0.5f);
    EXPECT_NEAR(body->velocity.x, c.expectedVelocity.x, 1e-5f) << "a force lasts one step";
}

INSTANTIATE_TEST_SUITE_P(Modes, RigidbodyForceTest,
                         ::testing::Values(ForceCase{ForceMode::Force, false, {2, 0, 0}},  // 8/2 * 0.5 s
                                           ForceCase{ForceMode::Impulse, false, {4, 0, 0}},
                                           ForceCase{ForceMode::VelocityChange, false, {8, 0, 0}},
                                           ForceCase{ForceMode::Impulse, true, {0, 0, 0}}));

TEST_F(RigidbodyTest, KinematicBodiesStayWhereTheGameLeavesThem) {
    body->isKinematic = true;
    // If this were integrated, ten frames would carry the body 3 * 10/60 = 0.5 along x.
    body->velocity = {3, 0, 0};
    object->transform().setPosition({1, 2, 3});
    for (int i = 0; i < 10; ++i) scene.frame(kDt);
    EXPECT_EQ(object->transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
