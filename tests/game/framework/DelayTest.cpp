/*
 * Runs delayed callbacks against a scene stepped by hand at 60 frames a second. Delay keeps one
 * pending callback per host, so a new call takes the place of the old one, while NewDelay lets
 * several run side by side. Time counts only while the host object is active.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/framework/DelayEventHandler.h"

namespace {
struct Host : engine::Component {};

struct DelayTest : ::testing::Test {
    engine::Scene scene;
    Host* host = nullptr;
    void SetUp() override {
        engine::Time::reset();
        host = scene.createObject("host")->addComponent<Host>();
    }
    void run(float seconds) {
        // Adding a half rounds to the nearest whole frame: 0.25 s gives 15.5, cut to 15 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) scene.frame(1.0f / 60);
    }
};
}  // namespace

TEST_F(DelayTest, SecondDelayOnTheSameObjectReplacesTheFirst) {
    int first = 0, second = 0;
    DelayExtend::Delay(*host, 0.5f, [&] { ++first; });
    run(0.25f);
    DelayExtend::Delay(*host, 0.5f, [&] { ++second; });
    run(2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(DelayTest, NonPositiveDelayNeverFiresAndDisarmsAnEarlierOne) {
    int fired = 0;
    DelayExtend::Delay(*host, 0.0f, [&] { ++fired; });
    run(1.0f);
    EXPECT_EQ(fired, 0);
    DelayExtend::Delay(*host, 0.5f, [&] { ++fired; });
    // Adding 10 instead of 1 would tell from the count which of the two callbacks had fired.
    DelayExtend::Delay(*host, -1.0f, [&] { fired += 10; });
    run(1.0f);
    EXPECT_EQ(fired, 0) << "the pending delay lost its callback to the non-positive one";
}

TEST_F(DelayTest, DelayPausesWhileTheObjectIsInactive) {
    int fired = 0;
    DelayExtend::Delay(*host, 1.0f, [&] { ++fired; });
    run(0.5f);
    host->gameObject().setActive(false);
    run(2.0f);
    EXPECT_EQ(fired, 0);
    host->gameObject().setActive(true);
    // Half a second was used up before the pause, so 0.6 s more passes the 1 s mark; the two
    // inactive seconds add nothing.
    run(0.6f);
    EXPECT_EQ(fired, 1);
}

TEST_F(DelayTest, NewDelaysAreIndependent) {
    int a = 0, b = 0;
    DelayExtend::NewDelay(*host, 0.5f, [&] { ++a; });
    DelayExtend::NewDelay(*host, 1.0f, [&] { ++b; });
    run(0.7f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    run(0.5f);
    EXPECT_EQ(b, 1);
}
