// The rating prompt stand-in: a request opens the dialog until the player answers.
#include <gtest/gtest.h>

#include "engine/sdk/RatingPrompt.h"

using engine::RatingPrompt;

TEST(RatingPrompt, EachRequestWaitsForOneAnswer) {
    // The counts are process-wide, so the test resets them before it starts and again when it
    // ends.
    RatingPrompt::reset();
    EXPECT_FALSE(RatingPrompt::pending());
    RatingPrompt::answer(5);
    EXPECT_EQ(RatingPrompt::answerCount(), 0) << "no dialog, no answer";
    RatingPrompt::show();
    EXPECT_TRUE(RatingPrompt::pending());
    RatingPrompt::answer(4);
    EXPECT_FALSE(RatingPrompt::pending());
    EXPECT_EQ(RatingPrompt::lastAnswer(), 4);
    RatingPrompt::show();
    // Zero is a real answer: it closes the request, replaces the earlier 4 and raises the answer
    // count to 2.
    RatingPrompt::answer(0);
    EXPECT_EQ(RatingPrompt::lastAnswer(), 0) << "not now";
    EXPECT_EQ(RatingPrompt::shownCount(), 2);
    EXPECT_EQ(RatingPrompt::answerCount(), 2);
    RatingPrompt::reset();
}
