// The bot reaches every upgrade through the panels a player opens: taps on the station and
// presses on the panels, never the model.
#include <set>

#include "engine/core/GameObject.h"
#include "game/content/Bot.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/ui/BuildingUpgradePanel.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/SelectCountryPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
class BotTest : public GameFixture {
protected:
    Bot& addBot() { return *scene->createObject("[Bot]")->addComponent<Bot>(); }
    ObjectsClass& object(int o) { return PlayerProgress::currentStation().object(o); }
    // Plays until the condition holds, noting every panel the bot had open on the way.
    bool playUntil(const std::function<bool()>& done, double seconds) {
        // Panels are noted inside the polled condition, before done() is asked, so one that is
        // open at the very moment the condition comes true is still recorded.
        return runUntil(
            [&] {
                for (UIPanel* p : UIManager::instance->panel_list)
                    if (p->ShowIng()) opened.insert(p);
                return done();
            },
            seconds);
    }
    template <typename T>
    bool wasOpen() {
        // True if the panel was seen open at any poll so far in the test, even if it has closed
        // since; the set is not emptied between calls of playUntil.
        return opened.count(UIManager::GetPanel<T>()) > 0;
    }
    std::set<UIPanel*> opened;
};
}  // namespace

TEST_F(BotTest, BuysTrafficQueueAndDecorationsThroughThePanelsItOpens) {
    startGame(true, true);
    CoinManager::AddCoin(BigInteger(5'000'000));
    Bot& bot = addBot();
    // Both levels must rise in the same run, so the bot has to go on to the second purchase after
    // the first.
    ASSERT_TRUE(
        playUntil([&] { return object(0).carFrequencyLevel > 1 && object(0).lineCapacityLevel > 1; }, 60));
    EXPECT_TRUE(wasOpen<ParkUpgradePanel>()) << "opened by a tap on the wash's parking area";
    ASSERT_TRUE(playUntil([&] { return PlayerProgress::offlineLevel > 1; }, 60));
    EXPECT_TRUE(wasOpen<BuildingUpgradePanel>()) << "opened with the main screen's building button";
    EXPECT_GT(bot.purchases, 0);
}

TEST_F(BotTest, OpensTheCasinoThroughItsBoardAndEntersAnOpenCountryThroughTheCountryPanel) {
    startGame(true, true);
    // The level is set straight to what object 2 asks for, but opening it is left to the bot.
    PlayerProgress::gameLevel = object(2).unlockLevel;
    addBot();
    ASSERT_TRUE(playUntil([&] { return object(2).unlock; }, 30));
    EXPECT_TRUE(wasOpen<GamBlingUpPanel>());
    EXPECT_EQ(UIManager::GetPanel<ParkUpgradePanel>()->objectsid, 2)
        << "the casino's rows follow its opening";
    // Lifts the player to the second station's level only after the casino is open, so the two
    // goals are reached one after the other.
    PlayerProgress::gameLevel = PlayerProgress::stations[1]->unlockLevel;
    ASSERT_TRUE(playUntil([] { return PlayerProgress::stationIndex == 1; }, 30));
    EXPECT_TRUE(wasOpen<SelectCountryPanel>());
    // The country panel must have been open on the way and be closed again on arrival.
    EXPECT_FALSE(UIManager::GetPanel<SelectCountryPanel>()->ShowIng());
}
