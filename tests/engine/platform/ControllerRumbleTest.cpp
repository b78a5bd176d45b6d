// Desktop haptics: without a game controller a pulse goes nowhere, and heavier kinds shake harder.
#include <gtest/gtest.h>

#include "engine/platform/ControllerRumble.h"

using engine::ControllerRumble;

TEST(ControllerRumbleTest, WithoutAControllerPulsesGoNowhereAndHeavyKindsShakeHarderThanLightOnes) {
    auto rumble = ControllerRumble::create();
    // Creation gives null where the platform has no controller support, and there is then nothing
    // to test.
    if (!rumble) GTEST_SKIP() << "no controller subsystem here";
    for (int kind = 0; kind < 7; ++kind) rumble->pulse(kind);
    // This holds only on a machine with no controller plugged in.
    EXPECT_FALSE(rumble->connected());
    const auto light = ControllerRumble::RumbleOf(1), medium = ControllerRumble::RumbleOf(2),
               heavy = ControllerRumble::RumbleOf(3);
    // Strength is compared as the sum of the low and high parts.
    EXPECT_LT(light.low + light.high, medium.low + medium.high);
    EXPECT_LT(medium.low + medium.high, heavy.low + heavy.high);
    EXPECT_LT(light.milliseconds, heavy.milliseconds);
    // A kind outside the known range lasts as long as kind 6.
    EXPECT_EQ(ControllerRumble::RumbleOf(99).milliseconds, ControllerRumble::RumbleOf(6).milliseconds);
}
