/*
 * Checks how a player advances: experience fills the level bar, a level-up pays, logs and paces
 * adverts and hints, and the other stations earn in the background. Most of this state is static
 * in GameController and is mirrored in Settings, so tests set a level or experience directly and
 * then call the method under test. Timed behaviour is driven by runSeconds, with limits placed
 * just before and after the expected moment.
 */
#include <algorithm>

#include "engine/sdk/RatingPrompt.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "tests/game/support/ModelFixture.h"

using engine::Settings;

namespace {
class ProgressionTest : public ModelFixture {
protected:
    // Levels up from `from` to `to`; records which level-ups were an interstitial opportunity
    // ("int_opportunity", logged whether or not an advert was there) or showed the rating prompt.
    std::vector<std::string> paceFrom(int from, int to) {
        // Opportunities are counted from logged events, so logging has to be on before the first
        // level-up.
        GameController::isAnalyticsAva = true;
        auto opportunities = [&] {
            return std::count_if(analytics->events.begin(), analytics->events.end(),
                                 [](const auto& e) { return e.name == "int_opportunity"; });
        };
        std::vector<std::string> shown;
        GameController::gameLevel = from;
        for (int level = from + 1; level <= to; ++level) {
            // Both counts are taken before the level-up, so any increase belongs to the level
            // being entered; ad7 means an opportunity on reaching level 7.
            const auto inter = opportunities();
            const int prompts = engine::RatingPrompt::shownCount();
            GameController::_instance->LevelUp();
            if (opportunities() > inter) shown.push_back("ad" + std::to_string(level));
            if (engine::RatingPrompt::shownCount() > prompts) shown.push_back("rate" + std::to_string(level));
        }
        return shown;
    }
};
}  // namespace

TEST_F(ProgressionTest, LevelFormulas) {
    // The need is 40 + 80 * (level - 1), for example 40 + 80 * 9 = 760 at level 10. Level 101
    // would need 8040 by that rule and is held at 8000, as is level 150.
    for (const auto& [level, need, earning] : {std::tuple{1, 40, 600},
                                               {2, 120, 700},
                                               {3, 200, 1100},
                                               {10, 760, 4500},
                                               {101, 8000, 101 * 3400 + 500},
                                               {150, 8000, 150 * 5100 + 500}}) {
        GameController::gameLevel = level;
        EXPECT_FLOAT_EQ(GameController::levelUpExp(), static_cast<float>(need)) << level;
        EXPECT_EQ(GameController::LevelUPEarning(), BigInteger(earning)) << level;
    }
    // Earnings are 2 * n * n + 8 * n per minute: level 10 gives 200 + 80 = 280 and level 50 gives
    // 5000 + 400 = 5400. Up to level 49 the cost fits (n - 1) * (3 * n + 124) + 45, so level 10
    // costs 9 * 154 + 45 = 1431. At level 50 that would be 13471, but the expected 88414 lies far
    // off the curve.
    for (const auto& [level, perMinute, cost] : {std::tuple{1, 10, 45},
                                                 {2, 24, 175},
                                                 {10, 280, 9 * 154 + 45},
                                                 {49, 2 * 49 * 49 + 8 * 49, 13053},
                                                 {50, 5400, 88414}}) {
        GameController::offlineLevel = level;
        EXPECT_EQ(GameController::offlineEarning(), perMinute) << level;
        EXPECT_EQ(GameController::OfflineLevelUpCost(), BigInteger(cost)) << level;
    }
}

TEST_F(ProgressionTest, TwoCarsFillLevelOneAndTheBarStopsThere) {
    startGame();
    TutorialController::setTutorialIndex(4);
    std::vector<float> fractions;
    // Each car adds 20 of the 40 needed, so the bar reads 0.5 and then 1.0. The third car adds
    // nothing but is still reported, hence the second 1.0.
    GameController::UpdateLevel.add([&](int, float f) { fractions.push_back(f); });
    for (int i = 0; i < 3; ++i) GameController::_instance->GetExp();
    EXPECT_EQ(GameController::exp, 40);
    EXPECT_EQ(Settings::getInt("exp"), 40);
    EXPECT_EQ(fractions, (std::vector<float>{0.5f, 1.0f, 1.0f}));

    GameController::exp = 0;
    // Any time left on the boost doubles a car's 20 to 40, which fills level 1 at once.
    BuffController::doubleExpTimer = 5;
    GameController::_instance->GetExp();
    EXPECT_EQ(GameController::exp, 40) << "one car with the double-experience boost";
    // The bar is not full at 20, so the whole 40 is added without being trimmed to the need.
    GameController::exp = 20;
    GameController::_instance->GetExp();
    EXPECT_EQ(GameController::exp, 60) << "may end up to 39 above the need";
}

TEST_F(ProgressionTest, InterstitialsAndTheRatingPromptArePaced) {
    startGame();
    Settings::setInt("showRateLevel", 13);
    // startGame has already set this member, so the live value is changed along with the stored
    // one.
    GameController::_instance->showRateLevel = 13;
    // From level 7 every second level is due. At 13 the rating prompt takes the advert's place,
    // and the next advert still comes at 15, so the prompt does not shift the rhythm.
    EXPECT_EQ(paceFrom(1, 16), (std::vector<std::string>{"ad7", "ad9", "ad11", "rate13", "ad15"}));
    EXPECT_EQ(Settings::getInt("ShowRate"), 1);
}

TEST_F(ProgressionTest, RemotePacingValuesMoveTheInterstitials) {
    startGame();
    GameController::interStart = 10;
    GameController::interInterval = 3;
    // Marks the prompt as already shown, so that it cannot take the place of an advert in the list
    // below.
    Settings::setInt("ShowRate", 1);
    // Start 10 and interval 3 give 10, 13 and 16; the next would be 19, beyond the last level
    // played.
    EXPECT_EQ(paceFrom(1, 17), (std::vector<std::string>{"ad10", "ad13", "ad16"}));
}

TEST_F(ProgressionTest, RatingLevelIsChosenOnceFromTheLevel) {
    // The level is stored before the start, because the rating level is chosen while the game
    // loads.
    Settings::setInt("gameLevel", 9);
    Settings::setInt("firstload", 2);
    startGame();
    EXPECT_EQ(GameController::_instance->showRateLevel, 13);
    EXPECT_EQ(Settings::getInt("showRateLevel"), 13);
}

TEST_F(ProgressionTest, LevelUpLogsTheCompletedLevelThenEntersTheNextWithANewSession) {
    startGame();
    GameController::isAnalyticsAva = true;
    // A known session id shows which event belongs to the old level: level_complete must still
    // carry it and level_enter must not.
    GameController::levelSessonid = "00000000-0000-4000-8000-000000000000";
    runSeconds(2.5);
    // Drops the events of the start-up, so the two that remain come from the level-up.
    analytics->events.clear();
    GameController::_instance->LevelUp();
    ASSERT_EQ(analytics->events.size(), 2u);
    const auto& done = analytics->events[0];
    EXPECT_EQ(done.name, "level_complete");
    ASSERT_EQ(done.parameters.size(), 13u);
    EXPECT_EQ(std::get<std::int64_t>(done.parameters[0].value), 1);
    EXPECT_EQ(std::get<std::string>(done.parameters[1].value), "00000000-0000-4000-8000-000000000000");
    // Ticks at 0, 1 and 2 seconds make 3 after 2.5 seconds. The event has to be logged before the
    // timer returns to 0, or it would report no time at all.
    EXPECT_EQ(std::get<std::int64_t>(done.parameters[3].value), 3) << "seconds in the level";
    EXPECT_EQ(done.parameters[12].name, "btn_rank7");
    const auto& enter = analytics->events[1];
    EXPECT_EQ(enter.name, "level_enter");
    EXPECT_EQ(std::get<std::int64_t>(enter.parameters[0].value), 2);
    const std::string session = std::get<std::string>(enter.parameters[1].value);
    // The text form of a UUID has 36 characters: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(session.size(), 36u);
    EXPECT_NE(session, "00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(GameController::_instance->levelTimer, 0);
    EXPECT_EQ(Settings::getInt("gameLevel"), 2);
}

TEST_F(ProgressionTest, LevelUpPointsAtTheObjectThatJustBecameAvailable) {
    startGame();
    std::vector<int> hints;
    hooks().showUnlockHint.fill(this, [&](int o) { hints.push_back(o); });
    GameController::gameLevel = 9;
    GameController::_instance->LevelUp();  // to 10: the casino
    // The casino (2) is still closed as well at this point, yet the hint goes to the pump (1).
    GameController::gameLevel = 14;
    GameController::_instance->LevelUp();  // to 15: the pump comes first
    // With the pump open, the hint falls back to the casino, which gives the final 2.
    GameController::currentStation().object(1).unlock = true;
    GameController::_instance->LevelUp();  // 16: pump open, casino still closed
    EXPECT_EQ(hints, (std::vector<int>{2, 1, 2}));
}

TEST_F(ProgressionTest, BackgroundEarningsEveryTwoSecondsFromTheOtherOpenStations) {
    startGame();
    // Forgets any broadcasts made during the start, so that the first payout can be counted alone.
    coinBroadcasts.clear();
    // The first payout comes one second after the start: none at 0.9 seconds, one at 1.1.
    runSeconds(0.9);
    EXPECT_TRUE(coinBroadcasts.empty());
    runSeconds(0.2);
    EXPECT_EQ(coinBroadcasts.size(), 1u) << "0 coins are still added and broadcast";
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    GameController::stations[2]->unlock = true;
    // Runs on to 3.1 seconds, past the second payout at 3, so the coins are those of a single
    // payout from station 2.
    runSeconds(2.0);
    EXPECT_EQ(CoinManager::coin(), BigInteger(45 + 28));
    // Station 2 earns while its scenery is switched off; the current station's scenery stays on.
    EXPECT_FALSE(scene->find("[Scenes]/Stations/Station2")->activeSelf());
    EXPECT_TRUE(scene->find("[Scenes]/Stations/Station0")->activeSelf());
}

TEST_F(ProgressionTest, LevelTimerCountsSecondsAndIsStored) {
    startGame();
    runSeconds(5.5);
    EXPECT_EQ(GameController::_instance->levelTimer, 6) << "the first tick comes at once";
    EXPECT_EQ(Settings::getInt("LevelTimerKey"), 6);
    restart();
    // A lower bound, because the timer goes on from the stored 6 and may already have ticked in
    // the new session.
    EXPECT_GE(GameController::_instance->levelTimer, 6);
}

TEST_F(ProgressionTest, ChangeStationOpensStoresAndPlacesTheSceneries) {
    startGame();
    int icons = 0, washTabs = 0;
    hooks().updateCountryIcon.fill(this, [&] { ++icons; });
    hooks().switchBottomToWash.fill(this, [&] { ++washTabs; });
    runSeconds(3.5);
    GameController::_instance->ChangeStation(2);
    EXPECT_TRUE(GameController::stations[2]->unlock);
    EXPECT_EQ(Settings::getInt("stationIndex"), 2);
    // The current station's scenery sits at the origin while the others are kept at a distance and
    // switched off.
    EXPECT_EQ(scene->find("[Scenes]/Stations/Station2")->transform().localPosition(), glm::vec3(0.0f));
    EXPECT_EQ(scene->find("[Scenes]/Stations/Station1")->transform().localPosition(),
              glm::vec3(2000, 0, 2000));
    EXPECT_TRUE(scene->find("[Scenes]/Stations/Station2")->activeSelf());
    EXPECT_FALSE(scene->find("[Scenes]/Stations/Station0")->activeSelf());
    EXPECT_EQ(icons, 1);
    EXPECT_EQ(washTabs, 1);
}

TEST_F(ProgressionTest, LevelUpHintWaitsFifteenSecondsThenRepeatsEverySix) {
    startGame();
    TutorialController::setTutorialIndex(4);
    std::vector<double> at;
    hooks().showLevelUpHint.fill(this, [&] { at.push_back(engine::Time::time()); });
    bool modal = false;
    hooks().isModalOpen.fill(this, [&] { return modal; });
    // 40 is the whole need of level 1, so the bar is full and a level-up is waiting.
    GameController::exp = 40;
    const double start = engine::Time::time();
    // Hints are due at 15, 21 and 27 seconds; the next one, at 33, falls in the stretch where the
    // modal panel is open.
    runSeconds(28);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_NEAR(at[0] - start, 15.0, 0.05);
    EXPECT_NEAR(at[1] - at[0], 6.0, 0.05);
    modal = true;
    runSeconds(10);
    EXPECT_EQ(at.size(), 3u) << "a modal panel holds the hint back";
    modal = false;
    GameController::gameLevel = 6;
    // Longer than the first wait of fifteen seconds, so a hint that was still due would have
    // appeared.
    runSeconds(20);
    EXPECT_EQ(at.size(), 3u) << "only up to level 5";
}

TEST_F(ProgressionTest, OfflineUpgradeSpendsAndStores) {
    startGame();
    CoinManager::AddCoin(BigInteger(100));
    // Cleared after the coins are added, so the list holds just the sound of the upgrade.
    sounds.clear();
    GameController::_instance->OffLineLevelUp();
    EXPECT_EQ(GameController::offlineLevel, 2);
    EXPECT_EQ(Settings::getInt("offlineLevel"), 2);
    // The upgrade from level 1 costs 45, which leaves 55 of the 100 coins.
    EXPECT_EQ(CoinManager::coin(), BigInteger(55));
    EXPECT_EQ(sounds, std::vector<int>{2});
    GameController::_instance->OffLineLevelUp();
    EXPECT_EQ(GameController::offlineLevel, 2) << "175 is more than the 55 left";
}
