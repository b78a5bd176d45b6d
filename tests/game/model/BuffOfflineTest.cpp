/*
 * Checks the timed boosts and the coins offered for time spent away. Boosts run down in game time,
 * whereas the offline gap is the difference between the clock and the stored "LastDateTime". The
 * tests therefore step frames for the former and set the clock by hand for the latter. Results are
 * seen through the hooks, which are filled before the moment under test.
 */
#include "engine/clock/Clock.h"
#include "engine/storage/Settings.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/GameHooks.h"
#include "game/model/TutorialController.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class BuffOfflineTest : public ModelFixture {
protected:
    // Plays a little, closes the game and starts it again so that its first check comes `gap`
    // seconds after the last stored record; returns what the offline panel was asked to show.
    std::vector<BigInteger> closeFor(double gap, int tutorial = 4) {
        startGame();
        runSeconds(1.0);
        scene.reset();
        // The record is read after the scene is gone, so nothing can write a later one and shift
        // the gap.
        const auto last = engine::DateTime::parse(Settings::getString("LastDateTime"));
        // The first check runs half a second after the start.
        engine::Clock::setManual(last->addSeconds(gap - 0.5));
        std::vector<BigInteger> offered;
        restart();
        // Set after the restart but before the first check, which is where the tutorial state
        // matters.
        TutorialController::setTutorialIndex(tutorial);
        hooks().showOfflinePanel.fill(this, [&](const BigInteger& a) { offered.push_back(a); });
        // Just past the check at 0.5 s, so the clock then stands at `gap` seconds after the
        // record.
        runSeconds(0.55);
        return offered;
    }
};
}  // namespace

TEST_F(BuffOfflineTest, BoostsRunFiftySecondsAndRestartRatherThanAdd) {
    startGame();
    auto& buffs = *GoManager::GetController<BuffController>();
    std::vector<int> hidden;
    int trailsOff = 0;
    hooks().hideBuffTimer.fill(this, [&](int k) { hidden.push_back(k); });
    hooks().hideTrails.fill(this, [&] { ++trailsOff; });
    buffs.GetDoubleEarningBuff();
    buffs.GetDoubleSpeedBuff();
    EXPECT_EQ(BuffController::EarningOffset(), 2);
    EXPECT_EQ(BuffController::SpeedOffset(), 3);
    EXPECT_EQ(BuffController::ExpOffset(), 1);
    runSeconds(40);
    buffs.GetDoubleEarningBuff();
    EXPECT_FLOAT_EQ(BuffController::doubleEarningTimer, 50.0f) << "reset to 50, not 60";
    // Speed had 10 s left and ends, reported as 2. Earning was renewed at 40 s, has 39 s left and
    // ends in the next run, reported as 0.
    runSeconds(11);
    EXPECT_EQ(BuffController::SpeedOffset(), 1);
    EXPECT_EQ(hidden, std::vector<int>{2});
    EXPECT_EQ(trailsOff, 1);
    runSeconds(40);
    EXPECT_EQ(BuffController::EarningOffset(), 1);
    EXPECT_EQ(hidden, (std::vector<int>{2, 0}));
}

TEST_F(BuffOfflineTest, OfflineGapsOfferCoinsPerMinuteUpToTheCap) {
    struct Case {
        double gap;
        long long offered;  // -1: nothing
    };
    // The rate is 10 coins a minute: 120 s give 20 and 3600 s give 600. Three days would give
    // 43200 and are cut to 10000. Less than two minutes, or a clock set back, offers nothing.
    const Case cases[] = {{119, -1}, {120, 20}, {3600, 600}, {3 * 86400, 10000}, {-3600, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gap);
        TearDown();
        // The store is swapped while the game is down, so no case sees the record of the one
        // before.
        store = std::make_unique<engine::KeyValueStore>();
        SetUp();
        const auto offered = closeFor(c.gap);
        if (c.offered < 0) {
            EXPECT_TRUE(offered.empty());
        } else {
            ASSERT_EQ(offered.size(), 1u);
            EXPECT_EQ(offered[0], BigInteger(c.offered));
        }
        const auto stored = engine::DateTime::parse(Settings::getString("LastDateTime"));
        ASSERT_TRUE(stored);
        // This holds for refused gaps too. After the clock went back an hour, the old record would
        // otherwise still lie in the future.
        EXPECT_LT(std::abs((engine::Clock::now() - *stored).totalSeconds()), 1.1)
            << "the time is stored anew";
    }
}

TEST_F(BuffOfflineTest, FirstStartAndTheTutorialOfferNothing) {
    startGame();
    std::vector<BigInteger> offered;
    hooks().showOfflinePanel.fill(this, [&](const BigInteger& a) { offered.push_back(a); });
    runSeconds(2);
    EXPECT_TRUE(offered.empty()) << "no record before the first check";
    // The same hour that offers 600 coins once the tutorial index is 4.
    EXPECT_TRUE(closeFor(3600, 2).empty()) << "during the tutorial a gap is dropped";
}

TEST_F(BuffOfflineTest, OfflineEarningGrowsWithTheOfflineLevel) {
    Settings::setInt("offlineLevel", 10);
    Settings::setInt("firstload", 0);
    const auto offered = closeFor(600);
    ASSERT_EQ(offered.size(), 1u);
    // 600 s are ten minutes, so level 10 earns 280 coins a minute, against 10 in the table above.
    EXPECT_EQ(offered[0], BigInteger(2800));
}
