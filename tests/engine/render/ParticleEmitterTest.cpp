/*
 * Checks how many particles an emitter makes, where they appear and what moves them on. Most tests
 * call simulate() directly with fixed steps, so counts follow from rate times time; one goes
 * through RenderWorld to show that preparing a frame is what advances an emitter. The generators
 * are seeded and the clock reset before each test, which keeps the runs repeatable.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/random/Random.h"
#include "engine/render/NullBackend.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderWorld.h"
#include "engine/time/Time.h"

using namespace engine;

namespace {
class ParticleEmitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        Random::seedAll(7);
    }
    // Lifetime and cap are set high so that neither disturbs the counts: 100 per second for 2
    // seconds gives about 200 particles, far below 10000, and none reaches 5 seconds.
    ParticleEmitter* makeEmitter(float rate) {
        ParticleEmitter* e = scene.createObject("fx")->addComponent<ParticleEmitter>();
        e->emissionRate = rate;
        e->lifetime = 5.0f;
        e->jitter = 0.0f;
        e->maxParticles = 10000;
        return e;
    }
    // The small margin keeps rounding in the summed t from adding a step: 2 seconds at 1/60 takes
    // 120 steps, not 121.
    void run(ParticleEmitter& e, float seconds, float step = 1.0f / 60.0f) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += step) e.simulate(step);
    }
    Scene scene;
};
}  // namespace

TEST_F(ParticleEmitterTest, EmitsAtItsRate) {
    for (float rate : {0.0f, 5.0f, 100.0f}) {
        SCOPED_TRACE(rate);
        ParticleEmitter* e = makeEmitter(rate);
        run(*e, 2.0f);
        EXPECT_NEAR(e->particleCount(), 2.0f * rate, 1.0f);
    }
}

TEST_F(ParticleEmitterTest, RateZeroDrawsNoRandomness) {
    ParticleEmitter* e = makeEmitter(0.0f);
    // The generator's state is copied before and after, and equal next numbers mean that nothing
    // was drawn in between.
    const Random before = Random::cosmetic();
    run(*e, 10.0f);
    Random after = Random::cosmetic();
    Random expected = before;
    EXPECT_EQ(e->particleCount(), 0);
    EXPECT_EQ(after.nextU32(), expected.nextU32());
}

TEST_F(ParticleEmitterTest, UsesTheCosmeticGeneratorOnly) {
    Random gameBefore = Random::game();
    const Random cosmeticBefore = Random::cosmetic();
    ParticleEmitter* e = makeEmitter(100.0f);
    e->shape = ParticleEmitter::Shape::Sphere;
    e->burst(20);
    run(*e, 1.0f);
    // The rate alone gives about 100 in one second, so passing 100 needs the burst of 20 as well,
    // and both ways of emitting are covered.
    ASSERT_GT(e->particleCount(), 100);
    EXPECT_EQ(Random::game().nextU32(), gameBefore.nextU32());
    Random cosmeticUntouched = cosmeticBefore;
    EXPECT_NE(Random::cosmetic().nextU32(), cosmeticUntouched.nextU32());
}

TEST_F(ParticleEmitterTest, BurstsAreCappedAndParticlesDie) {
    ParticleEmitter* e = makeEmitter(0.0f);
    e->maxParticles = 30;
    e->lifetime = 0.5f;
    e->burst(10);
    // A step of zero length brings out the waiting burst without ageing it.
    e->simulate(0.0f);
    EXPECT_EQ(e->particleCount(), 10);
    e->burst(100);
    e->simulate(0.1f);
    EXPECT_EQ(e->particleCount(), 30);
    // With a lifetime of 0.5 seconds, another 0.5 outlasts even the particles born in the last
    // step.
    run(*e, 0.5f);
    EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticleEmitterTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
    ParticleEmitter* world = makeEmitter(0.0f);
    ParticleEmitter* local = makeEmitter(0.0f);
    local->simulationSpace = ParticleEmitter::Space::Local;
    for (ParticleEmitter* e : {world, local}) {
        e->startSpeed = 0.0f;
        e->shape = ParticleEmitter::Shape::Point;
        e->burst(1);
        // The particle must be born at the origin before the emitter moves, or both emitters would
        // show it at x = 10.
        e->simulate(0.0f);
        e->transform().setPosition({10, 0, 0});
        e->simulate(0.1f);
    }
    EXPECT_NEAR(world->worldPosition(world->particles()[0]).x, 0.0f, 1e-4f);
    EXPECT_NEAR(local->worldPosition(local->particles()[0]).x, 10.0f, 1e-4f);
}

TEST_F(ParticleEmitterTest, TrailsSpreadAlongTheEmittersPath) {
    ParticleEmitter* e = makeEmitter(100.0f);
    e->startSpeed = 0.0f;
    // This step fixes where the path starts. The next one emits 100 * 0.1 = 10 particles while the
    // emitter goes from x = 0 to 1, and they must reach close to both ends instead of piling up at
    // the new position.
    e->simulate(0.0f);
    e->transform().setPosition({1, 0, 0});
    e->simulate(0.1f);
    ASSERT_EQ(e->particleCount(), 10);
    float minX = 1.0f, maxX = 0.0f;
    for (const auto& p : e->particles()) {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
    }
    EXPECT_LT(minX, 0.1f);
    EXPECT_GT(maxX, 0.9f);
}

TEST_F(ParticleEmitterTest, AdvancesOnlyWhenAFrameIsPrepared) {
    ParticleEmitter* e = makeEmitter(100.0f);
    NullBackend headless;
    for (int i = 0; i < 60; ++i) {
        scene.frame(1.0f / 60.0f);
        headless.renderFrame(scene, nullptr);
    }
    EXPECT_EQ(e->particleCount(), 0);

    RenderWorld world;
    world.prepare(scene);  // first look only notes the time
    for (int i = 0; i < 60; ++i) {
        scene.frame(1.0f / 60.0f);
        world.prepare(scene);
    }
    // The 60 frames that were never prepared are not made up for: the count is 100, not 200.
    EXPECT_NEAR(e->particleCount(), 100, 1);
}

TEST_F(ParticleEmitterTest, ClonesAndReenabledEmittersStartEmpty) {
    ParticleEmitter* e = makeEmitter(0.0f);
    e->burst(5);
    e->simulate(0.0f);
    // A clone takes over the settings but none of the live particles.
    const auto* copy = scene.instantiate(e->gameObject(), nullptr)->getComponent<ParticleEmitter>();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->particleCount(), 0);
    EXPECT_FLOAT_EQ(copy->lifetime, 5.0f);
    e->gameObject().setActive(false);
    e->gameObject().setActive(true);
    EXPECT_EQ(e->particleCount(), 0);
}
