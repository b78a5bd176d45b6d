// The analytics start-up check, answered at the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/clock/Clock.h"
#include "engine/sdk/Analytics.h"
#include "engine/time/MainThread.h"

using engine::Analytics;

namespace {
// A sink that cannot record (its file cannot be written).
struct Unwritable : engine::MemoryAnalytics {
    // The sink can be installed like a working one but reports itself unavailable, which separates
    // "a sink that cannot record" from "no sink at all".
    bool available() const override { return false; }
};

// The clock is fixed and the main-thread queue reset before each test, so neither wall time nor
// leftover work affects the answers. Teardown removes the sink and returns to the system clock.
struct AnalyticsTest : ::testing::Test {
    void SetUp() override {
        engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 23, 10, 0, 0));
        engine::MainThread::reset();
    }
    void TearDown() override {
        Analytics::install(nullptr);
        Analytics::reset();
        engine::Clock::useSystem();
    }
};
}  // namespace

TEST_F(AnalyticsTest, TheStartUpCheckAnswersAtTheNextFrameAndFailsWhereNothingCanBeRecorded) {
    std::vector<Analytics::DependencyStatus> answers;
    auto ask = [&] {
        Analytics::CheckAndFixDependenciesAsync([&](Analytics::DependencyStatus s) { answers.push_back(s); });
    };
    ask();
    EXPECT_TRUE(answers.empty()) << "the answer comes later, on the game's thread";
    engine::MainThread::runPending();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], Analytics::DependencyStatus::UnavailableMissing) << "no sink installed";

    // Three questions are queued under three different states before one runPending call delivers
    // them. The answers differ, so each status is settled when asked; settling it on delivery
    // would give UnavailableUpdating three times.
    Analytics::install(std::make_shared<Unwritable>());
    ask();
    Analytics::install(std::make_shared<engine::MemoryAnalytics>());
    ask();
    // The forced status wins even though a working sink is installed.
    Analytics::forceDependencyStatus(Analytics::DependencyStatus::UnavailableUpdating);
    ask();
    engine::MainThread::runPending();
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[1], Analytics::DependencyStatus::UnavailableOther);
    EXPECT_EQ(answers[2], Analytics::DependencyStatus::Available);
    EXPECT_EQ(answers[3], Analytics::DependencyStatus::UnavailableUpdating);
    EXPECT_STREQ(Analytics::StatusName(answers[3]), "UnavailableUpdating");
}
