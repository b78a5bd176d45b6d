/*
 * Plays the seven-day sign-in cycle against a clock that the tests move by hand. UpdateDailyState
 * works out today's place in the cycle and returns true when nothing is left to sign; SignIn then
 * collects the day, so the two are called in that order. Progress lives in Settings, which is why
 * a restart in mid-test can check what a later session reads back.
 */
#include "engine/clock/Clock.h"
#include "engine/storage/Settings.h"
#include "game/framework/GoManager.h"
#include "game/model/CarManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameHooks.h"
#include "game/model/TutorialController.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class DailyTest : public ModelFixture {
protected:
    DailySignIn& daily() { return *GoManager::GetController<DailySignIn>(); }
    void nextDay(int days = 1) { engine::Clock::advance(86400.0 * days); }
    // Copies the states in list order, so that a whole week can be compared with one expected
    // vector.
    std::vector<DailyRewradState> states() {
        std::vector<DailyRewradState> out;
        for (const auto& d : daily().dailyClass) out.push_back(d.state);
        return out;
    }
    // Signs in on consecutive days from today, `count` times.
    void signDays(int count) {
        // The clock moves between sign-ins and not after the last, so signDays(4) advances three
        // days and leaves the caller on the day just signed. A failed ASSERT ends this helper but
        // not the test that called it.
        for (int i = 0; i < count; ++i) {
            if (i > 0) nextDay();
            ASSERT_FALSE(daily().UpdateDailyState());
            daily().SignIn();
        }
    }
};
constexpr auto Lock = DailyRewradState::Lock;
constexpr auto Got = DailyRewradState::Got;
constexpr auto ToGet = DailyRewradState::ToGet;
}  // namespace

TEST_F(DailyTest, YesterdayAcrossMonthAndYearEndsAndLeapYears) {
    struct Case {
        int y, m, d;
        const char* yesterday;
    };
    // The century years test both leap rules: 2000 divides by 400 and has a 29 February, 1900
    // divides by 100 alone and has none.
    const Case cases[] = {
        {2026, 1, 1, "2025-12-31"}, {2026, 3, 1, "2026-02-28"},  {2024, 3, 1, "2024-02-29"},
        {2000, 3, 1, "2000-02-29"}, {1900, 3, 1, "1900-02-28"},  {2026, 5, 1, "2026-04-30"},
        {2026, 8, 1, "2026-07-31"}, {2026, 10, 1, "2026-09-30"}, {2026, 12, 15, "2026-12-14"}};
    for (const auto& c : cases)
        EXPECT_EQ(DailySignIn::YesterdayOf(c.y, c.m, c.d), c.yesterday) << c.yesterday;
}

TEST_F(DailyTest, FirstRunStartsAtDayZeroAndThePanelWaitsForTheTutorial) {
    int panels = 0;
    startGame();
    hooks().showDailyPanel.fill(this, [&] { ++panels; });
    // Longer than the one-second delay checked below, so a count of zero is due to the tutorial
    // and not to the wait.
    runSeconds(1.5);
    EXPECT_EQ(panels, 0) << "tutorial not over";
    EXPECT_EQ(states(), (std::vector{ToGet, Lock, Lock, Lock, Lock, Lock, Lock}));
    TutorialController::setTutorialIndex(4);
    restart();
    // Hooks belong to their scene, so the panel hook is filled again after the restart.
    hooks().showDailyPanel.fill(this, [&] { ++panels; });
    // 0.9 and then 1.1 seconds after start-up bracket the one-second delay.
    runSeconds(0.9);
    EXPECT_EQ(panels, 0);
    runSeconds(0.2);
    EXPECT_EQ(panels, 1) << "one second after start-up";
}

TEST_F(DailyTest, DaysOfTheCycleGiveCoinsOrTheDailyCars) {
    startGame();
    // Days count from 0: 600 is the first day's reward, and the third day's is 3 * 600 = 1800.
    EXPECT_EQ(DailyClass(0).CoinReward(), BigInteger(600));
    EXPECT_EQ(DailyClass(2).CoinReward(), BigInteger(1800));
    EXPECT_EQ(DailyClass(1).car, CarManager::dailycarList[0]);
    // -1 marks a day without a car, as in the stored table.
    EXPECT_EQ(DailyClass(0).carid(), -1);
    signDays(2);
    EXPECT_TRUE(CarManager::dailycarList[0]->unlock) << "day 2 collects daily car 0";
    EXPECT_EQ(Settings::getInt("Day1"), 1);
    EXPECT_EQ(Settings::getString("LastSignDay"), engine::Clock::now().toDateText());
}

TEST_F(DailyTest, OpeningTwiceOnTheSameDayShowsTheSignedDayAsGot) {
    startGame();
    signDays(1);
    EXPECT_TRUE(daily().UpdateDailyState()) << "nothing to sign";
    // The index stays on the signed day until the date changes; it does not run ahead to the next
    // reward.
    EXPECT_EQ(daily().todayindex, 0);
    EXPECT_EQ(states()[0], Got);
    restart();
    EXPECT_TRUE(daily().UpdateDailyState());
}

TEST_F(DailyTest, ConsecutiveDaysAdvanceAndAMissedDayRestarts) {
    startGame();
    // Signs indices 0 to 3, so the following day offers index 4.
    signDays(4);
    nextDay();
    EXPECT_FALSE(daily().UpdateDailyState());
    EXPECT_EQ(daily().todayindex, 4);
    EXPECT_EQ(states(), (std::vector{Got, Got, Got, Got, ToGet, Lock, Lock}));
    nextDay();  // day 4 was not signed: a gap of two days since the last sign-in
    EXPECT_FALSE(daily().UpdateDailyState());
    EXPECT_EQ(daily().todayindex, 0);
    EXPECT_EQ(states(), (std::vector{ToGet, Lock, Lock, Lock, Lock, Lock, Lock}));
    // Signing index 1 in the first run collected car 0, so its place in the new table is -1, while
    // cars 1 and 2 keep indices 4 and 6.
    EXPECT_EQ(Settings::getString("DailyCarIdJsonKey"), "[-1,-1,-1,-1,1,-1,2]")
        << "car 0 is collected already";
}

TEST_F(DailyTest, CycleRestartsAfterTheSeventhDayAndAcrossTheYearEnd) {
    // Seven sign-ins from 28 December end on 3 January 2027, so the date difference has to hold
    // over the change of year.
    engine::Clock::setManual(engine::DateTime::fromParts(2026, 12, 28, 9, 0, 0));
    startGame();
    signDays(7);
    EXPECT_EQ(CarManager::UnLockCarCount(), 3);
    EXPECT_TRUE(daily().UpdateDailyState()) << "all seven signed today";
    nextDay();  // 2027-01-04
    EXPECT_FALSE(daily().UpdateDailyState());
    EXPECT_EQ(daily().todayindex, 0);
    EXPECT_EQ(Settings::getString("DailyCarIdJsonKey"), "[-1,-1,-1,-1,-1,-1,-1]") << "every car is collected";
}

TEST_F(DailyTest, TableWithACarOnDayThreeIsRebuilt) {
    // Both settings are written before startGame, so that the start finds a table already stored.
    Settings::setInt("FirstLoadDailyCarId", 1);
    Settings::setString("DailyCarIdJsonKey", "[-1,0,1,-1,1,-1,2]");
    startGame();
    EXPECT_EQ(Settings::getString("DailyCarIdJsonKey"), "[-1,0,-1,-1,1,-1,2]");
    // The closing bracket is missing, so the text cannot be read as a list at all, unlike the
    // well-formed table above.
    Settings::setString("DailyCarIdJsonKey", "[1,2");
    restart();
    EXPECT_EQ(DailySignIn::dailyCarid, DailySignIn::NewTable) << "an unreadable table is rebuilt too";
}
