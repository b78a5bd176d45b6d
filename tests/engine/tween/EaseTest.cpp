/*
 * Checks the ease curves at their ends, at the halfway point and outside the 0 to 1 range, then
 * the overshoot of OutBack and the default curve.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/Ease.h"

using engine::Ease;
using engine::ease;

namespace {

struct EaseCase {
    Ease curve;
    float atHalf;
};

class EaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseTest, StartsAtZeroEndsAtOneAndPassesTheMiddleWhereItShould) {
    const EaseCase& c = GetParam();
    EXPECT_FLOAT_EQ(ease(c.curve, 0.0f), 0.0f);
    EXPECT_NEAR(ease(c.curve, 0.5f), c.atHalf, 1e-4f);
    EXPECT_NEAR(ease(c.curve, 1.0f), 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(ease(c.curve, -1.0f), 0.0f) << "progress is clamped";
    EXPECT_NEAR(ease(c.curve, 2.0f), 1.0f, 1e-6f);
}

// The halfway values follow from the formulas: InQuad is 0.5 * 0.5 = 0.25, OutQuad 1 - 0.25 =
// 0.75, OutCubic 1 - 0.125 = 0.875. OutBack is already past 1 there.
INSTANTIATE_TEST_SUITE_P(Curves, EaseTest,
                         ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InQuad, 0.25f},
                                           EaseCase{Ease::OutQuad, 0.75f}, EaseCase{Ease::InOutQuad, 0.5f},
                                           EaseCase{Ease::OutCubic, 0.875f},
                                           EaseCase{Ease::OutBack, 1.0876975f}));

TEST(EaseShape, OutBackOvershootsByAboutTenPercentAndTheDefaultIsOutQuad) {
    float peak = 0.0f;
    // The peak lies between the ends, so it is searched for in steps of a thousandth.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, ease(Ease::OutBack, static_cast<float>(i) / 1000));
    EXPECT_NEAR(peak, 1.1f, 0.01f);
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

}  // namespace
