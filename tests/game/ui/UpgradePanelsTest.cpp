// The park upgrade, building and casino panels, pressed at their buttons' screen positions.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameAnalytics.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/scene/CameraController.h"
#include "game/scene/LevelController.h"
#include "game/scene/PopularityDisplay.h"
#include "game/ui/BuildingUpgradePanel.h"
#include "game/ui/GamBlingUpPanel.h"
#include "game/ui/ParkUpgradePanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
// Tests set levels directly in the current station's data, then press buttons by screen position
// and read back both the data and the panel. A value written directly does not reach an open panel
// by itself: the test has to open the panel, change the coins or call `PlayerProgress::UpdateInfo`
// before it reads the rows.
class UpgradePanelsTest : public GameFixture {
protected:
    ParkUpgradePanel& park() { return *UIManager::GetPanel<ParkUpgradePanel>(); }
    BuildingUpgradePanel& building() { return *UIManager::GetPanel<BuildingUpgradePanel>(); }
    GamBlingUpPanel& casinoPanel() { return *UIManager::GetPanel<GamBlingUpPanel>(); }
    // Returns a reference into the live progress data, so an assignment through it changes the
    // game itself. Index 0 is the wash, 1 the pumps and 2 the casino.
    ObjectsClass& object(int o) { return PlayerProgress::currentStation().object(o); }
    // The tap goes to the centre of the component's screen rectangle instead of calling its click
    // handler, so the panel has to be open and at rest for it to land.
    void pressOn(const engine::Component* c) {
        tap(c->gameObject().getComponent<engine::RectTransform>()->screenRect().center());
    }
    // Spending the whole balance first makes the result exactly `coins`, whatever the game started
    // with. The frame at the end lets the panels take in the new balance before a test reads a
    // button.
    void setCoins(const BigInteger& coins) {
        CoinManager::Cost(CoinManager::coin());
        CoinManager::AddCoin(coins);
        frame();
    }
    // Enough money for the purchases in these tests, so that a disabled button points to a level
    // limit and not to its price.
    void rich() { setCoins(BigInteger(1'000'000'000'000LL)); }
    // Opened, and past the pop-in so that every button takes presses.
    void openPark(int objectsid) {
        park().Show(objectsid);
        runSeconds(0.8);
    }
    // Asks for the whole hierarchy, so a row whose parent is switched off counts as hidden even
    // when its own flag is on.
    static bool shown(const engine::Component* c) { return c->gameObject().activeInHierarchy(); }
    // The text a row shows in place of its price once its last level is bought.
    static const std::string& max() { return StringClass::Get(25); }
};
}  // namespace

// One panel serves three objects, so the same widgets are checked for each of them in a single
// run. This also shows that a row hidden for the pumps comes back for the casino.
TEST_F(UpgradePanelsTest, WashAndPumpsShowTicketsButNoParkingRowTheCasinoTheOtherWayRound) {
    startGame(true, true);
    PlayerProgress::gameLevel = 15;
    object(1).unlock = true;
    object(2).unlock = true;
    // The last three fields are string ids. The casino reuses the first two rows under other
    // captions, 20 and 19 in place of 4 and 6.
    struct Case {
        int objectsid;
        bool parkRow, ticketRow;
        int title, parkCaption, lineCaption;
    };
    for (const Case& c :
         {Case{0, false, true, 37, 4, 6}, Case{1, false, true, 37, 4, 6}, Case{2, true, false, 24, 20, 19}}) {
        openPark(c.objectsid);
        EXPECT_EQ(shown(park().parkcapacityImg), c.parkRow) << c.objectsid;
        EXPECT_EQ(shown(park().ticketImg), c.ticketRow) << c.objectsid;
        EXPECT_EQ(park().titleText->text(), StringClass::Get(c.title)) << c.objectsid;
        EXPECT_EQ(park().parkcapacitytextText->text(), StringClass::Get(c.parkCaption));
        EXPECT_EQ(park().linecapacitytextText->text(), StringClass::Get(c.lineCaption));
        EXPECT_EQ(park().frequencytextText->text(), StringClass::Get(7));
        // `backSprites` is indexed by the object id, so its order must match the order of the
        // objects.
        EXPECT_EQ(park().backImg->sprite(), park().backSprites[static_cast<std::size_t>(c.objectsid)]);
        // The rows shown stand one under another, the first at the top.
        const float top =
            park().backImg->gameObject().getComponent<engine::RectTransform>()->screenRect().max.y;
        const engine::UiImage* first = c.parkRow ? park().parkcapacityImg : park().linecapacityImg;
        // Measures how far the first visible row lies below the panel's top edge. For the wash and
        // the pumps that is the line row, which must move up into the place of the hidden parking
        // row.
        EXPECT_LT(top - first->gameObject().getComponent<engine::RectTransform>()->screenRect().max.y,
                  150.0f);
        // Each case has to close its panel again, which also releases the camera's modal state
        // before the next object is shown.
        pressOn(park().closebtnBtn);
        EXPECT_FALSE(park().ShowIng());
        EXPECT_FALSE(CameraController::ModalOpen());
    }
}

// The same button buys `lineCapacityLevel` for the wash and `speedLevel` for the casino, each with
// its own limit. Both start near level 9 to prove that the wash's limit is not applied to the
// casino.
TEST_F(UpgradePanelsTest, QueueCapacityStopsAtNineWhileTheCasinosSpeedRowGoesOnToThirty) {
    startGame(true, true);
    PlayerProgress::gameLevel = 15;
    object(2).unlock = true;
    object(0).lineCapacityLevel = 8;
    object(2).speedLevel = 9;
    rich();
    openPark(0);
    pressOn(park().linecapacityupgradebtnBtn);
    EXPECT_EQ(object(0).lineCapacityLevel, 9);
    EXPECT_EQ(park().linecapacityuptextText->text(), max());
    EXPECT_FALSE(park().linecapacityupgradebtnBtn->interactable());
    EXPECT_EQ(park().linecapacityupgradebtnImg->sprite(), park().cantUpSprite);
    EXPECT_EQ(park().linecapacitylevelText->text(), StringClass::Get(5) + " 9");
    pressOn(park().closebtnBtn);

    // Level 9 is the maximum for the wash but an ordinary level here, so the button must be
    // enabled again and carry the casino's own sprite.
    openPark(2);
    EXPECT_TRUE(park().linecapacityupgradebtnBtn->interactable()) << "the casino's speed at 9";
    EXPECT_EQ(park().linecapacityupgradebtnImg->sprite(), park().canUpSprites[2]);
    pressOn(park().linecapacityupgradebtnBtn);
    EXPECT_EQ(object(2).speedLevel, 10);
    // Jumps from 10 to one level below the limit instead of pressing nineteen times. The panel is
    // already open, so `UpdateInfo` has to refresh the row before it is checked.
    object(2).speedLevel = 29;
    PlayerProgress::UpdateInfo();
    EXPECT_TRUE(park().linecapacityupgradebtnBtn->interactable());
    pressOn(park().linecapacityupgradebtnBtn);
    EXPECT_EQ(object(2).speedLevel, 30);
    EXPECT_EQ(park().linecapacityuptextText->text(), max());
    EXPECT_FALSE(park().linecapacityupgradebtnBtn->interactable());
}

// For the casino the parking row buys `sceneLevel`. Starting at 9, one press reaches 10, where the
// price gives way to the maximum text and the button goes dead.
TEST_F(UpgradePanelsTest, CasinoPriceRowBuysTheBuildingLevelUpToTen) {
    startGame(true, true);
    PlayerProgress::gameLevel = 15;
    object(2).unlock = true;
    // The unlock flag was set by hand, without the casino panel, so the casino's current level is
    // activated here before a purchase changes it.
    layout(0, 2).ActiveCurrentLevel();
    object(2).sceneLevel = 9;
    rich();
    openPark(2);
    pressOn(park().parkcapacityupgradebtnBtn);
    EXPECT_EQ(object(2).sceneLevel, 10);
    EXPECT_EQ(park().parkcapacituptextText->text(), max());
    EXPECT_FALSE(park().parkcapacityupgradebtnBtn->interactable());
}

// Two thresholds are checked in turn: the park level at which the row opens, and the first
// popularity level, at which the icon loses its gray.
TEST_F(UpgradePanelsTest, PopularityOpensTenLevelsAfterTheObjectAndIsGrayUntilItsFirstLevel) {
    startGame(true, true);
    const int opensAt = object(0).PopCanUnLockLevel();
    // Pinned to a number because the locked row's text is compared with a literal 15 below.
    ASSERT_EQ(opensAt, 15);
    PlayerProgress::gameLevel = opensAt - 1;
    // With plenty of coins, the closed button at level 14 can only come from the park level.
    rich();
    openPark(0);
    EXPECT_FALSE(park().popbtnBtn->interactable());
    EXPECT_EQ(park().popuptextText->text(), StringClass::Get(26));
    EXPECT_EQ(park().poplevelText->text(), StringClass::Get(11) + " 15");
    EXPECT_EQ(park().popImg->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));

    // Raising the level alone leaves the open panel as it was; `UpdateInfo` makes the row swap its
    // lock text for the price and its level.
    PlayerProgress::gameLevel = opensAt;
    PlayerProgress::UpdateInfo();
    EXPECT_TRUE(park().popbtnBtn->interactable());
    EXPECT_EQ(park().popuptextText->text(), PellKit::BigToString(object(0).PopLevelUpCost()));
    EXPECT_EQ(park().poplevelText->text(), StringClass::Get(5) + " 0");
    EXPECT_EQ(park().popiconImg->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "gray at level 0";
    // Both values are read before the press, so that the balance is compared with the price of the
    // level bought and not of the one after it.
    const BigInteger before = CoinManager::coin(), cost = object(0).PopLevelUpCost();
    pressOn(park().popbtnBtn);
    EXPECT_EQ(object(0).popLevel, 1);
    EXPECT_EQ(CoinManager::coin(), before - cost);
    EXPECT_EQ(park().popiconImg->color(), glm::vec4(1.0f)) << "white from the first level";
    EXPECT_EQ(park().popImg->color(), glm::vec4(1.0f));
}

TEST_F(UpgradePanelsTest, EachPopularityLevelBoughtBringsItsCrowdToTheStation) {
    startGame(true, true);
    PlayerProgress::gameLevel = object(0).PopCanUnLockLevel();
    auto& crowd =
        *scene->find("[Scenes]/Stations/Station0/Objects0/Popularity")->getComponent<PopularityDisplay>();
    ASSERT_EQ(crowd.levels.size(), 14u);
    // Adds up the groups' own active flags, each counting as 0 or 1, so the result is the number
    // of groups switched on.
    auto shownGroups = [&] {
        int n = 0;
        for (const engine::GameObject* g : crowd.levels) n += g->activeSelf();
        return n;
    };
    EXPECT_EQ(shownGroups(), 0);
    rich();
    openPark(0);
    pressOn(park().popbtnBtn);
    pressOn(park().popbtnBtn);
    EXPECT_EQ(object(0).popLevel, 2);
    EXPECT_EQ(shownGroups(), 2);
    // Groups are switched on from the front: popularity level 2 shows indexes 0 and 1.
    EXPECT_TRUE(crowd.levels[1]->activeSelf());
    // The extra tenth of a second puts the check after the end of the spring, when the scale must
    // have settled.
    runSeconds(PopularityDisplay::SpringSeconds + 0.1);
    EXPECT_FLOAT_EQ(crowd.levels[1]->transform().localScale().x, 1.0f) << "it sprang up to its size";
    // The purchase was made for object 0 only, so the first group of object 1 must stay off.
    EXPECT_FALSE(scene->find("[Scenes]/Stations/Station0/Objects1/Popularity/Level1")->activeSelf())
        << "the pumps have no popularity yet";
}

// Checks both sides of the ticket limit with one press: 49 still sells, and the level it brings is
// the last.
TEST_F(UpgradePanelsTest, TicketsAreBuyableAtFortyNineAndAtTheirMaximumAtFifty) {
    startGame(true, true);
    object(0).ticketLevel = 49;
    rich();
    openPark(0);
    EXPECT_TRUE(park().ticketbtnBtn->interactable());
    pressOn(park().ticketbtnBtn);
    EXPECT_EQ(object(0).ticketLevel, 50);
    EXPECT_EQ(park().ticketcointextText->text(), max());
    EXPECT_FALSE(park().ticketbtnBtn->interactable());
    EXPECT_EQ(park().ticketlevelText->text(), StringClass::Get(5) + " 50");
}

// Level 0 is a valid state to display. Opening the panel computes a price for it, and that must
// leave the stored level alone; the gray icon marks the row as not yet bought.
TEST_F(UpgradePanelsTest, ARefreshPricesATicketLevelOfZeroWithoutRaisingIt) {
    startGame(true, true);
    object(0).ticketLevel = 0;
    openPark(0);
    EXPECT_EQ(object(0).ticketLevel, 0);
    EXPECT_EQ(park().ticketlevelText->text(), StringClass::Get(5) + " 0");
    EXPECT_EQ(park().ticketcointextText->text(), PellKit::BigToString(BigInteger(2988)));
    EXPECT_EQ(park().ticketiconImg->color(), glm::vec4(0.5f, 0.5f, 0.5f, 1));
}

// The two newest click events are compared: one from a paid purchase, one from a press that could
// not be paid.
TEST_F(UpgradePanelsTest, APurchaseLogsItsRowLevelAndCostAndAShortBalanceBuysNothing) {
    startGame(true, true);
    GameAnalytics::isAnalyticsAva = true;
    const BigInteger cost = object(0).FrequencyLevelUpCost();
    // The balance is exactly one upgrade's price, so the first press uses it up and the second has
    // nothing to pay with.
    setCoins(cost);
    openPark(0);
    pressOn(park().frequencyupgradebtnBtn);
    EXPECT_EQ(object(0).carFrequencyLevel, 2);
    // The balance drops below the cost after the last refresh: the press changes nothing but
    // is still logged.
    park().OnFrequencyUpgradeBtnBtnClick();
    EXPECT_EQ(object(0).carFrequencyLevel, 2);
    // The pointers refer to entries of the recorded event list, so they are gathered only after
    // the last press.
    std::vector<const engine::MemoryAnalytics::Event*> clicks;
    for (const auto& e : analytics->events)
        if (e.name == "btn_click") clicks.push_back(&e);
    // Other buttons may log clicks too, so the two events are counted from the end: the purchase
    // is the last but one, the refused press the last.
    ASSERT_GE(clicks.size(), 2u);
    const auto& bought = *clicks[clicks.size() - 2];
    std::vector<std::string> names;
    for (const auto& p : bought.parameters) names.push_back(p.name);
    // The order matters as well as the names, because the values below are read by index.
    EXPECT_EQ(names, (std::vector<std::string>{"level_id", "name", "rank", "scene", "coin_consume",
                                               "coin_consume_all", "coin_produce_all"}));
    // `std::get` throws if the value has another type, so these helpers also check that coin
    // amounts are sent as text and levels as integers.
    auto text = [](const engine::AnalyticsParameter& p) { return std::get<std::string>(p.value); };
    auto number = [](const engine::AnalyticsParameter& p) { return std::get<std::int64_t>(p.value); };
    EXPECT_EQ(text(bought.parameters[1]), "wash_traffic");
    // The rank is the level after the press: the wash went from 1 to 2, so 2 is logged, and the
    // refused press logs 2 again.
    EXPECT_EQ(number(bought.parameters[2]), 2);
    EXPECT_EQ(text(bought.parameters[3]), "scene_USA");
    EXPECT_EQ(text(bought.parameters[4]), PellKit::BigToString(cost));
    EXPECT_EQ(number(clicks.back()->parameters[2]), 2) << "the unchanged level";
}

// The panel is closed first, and its button must still follow the balance. The two amounts sit on
// either side of the limit: exactly the cost is enough, one coin less is not.
TEST_F(UpgradePanelsTest, AHiddenParkPanelFollowsEveryRefresh) {
    startGame(true, true);
    openPark(0);
    pressOn(park().closebtnBtn);
    const BigInteger cost = object(0).LineCapacityLevelUpCost();
    setCoins(cost);
    EXPECT_TRUE(park().linecapacityupgradebtnBtn->interactable());
    setCoins(cost - BigInteger(1));
    EXPECT_FALSE(park().linecapacityupgradebtnBtn->interactable());
}

// Goes from 99 to the limit of 100 with one press. Unlike the last ornament, this purchase leaves
// the building panel open.
TEST_F(UpgradePanelsTest, OfflineEarningsStopAtLevelHundredAndThePanelStaysOpen) {
    startGame(true, true);
    PlayerProgress::offlineLevel = 99;
    rich();
    building().Show();
    runSeconds(0.8);
    EXPECT_TRUE(building().offlinebtnBtn->interactable());
    pressOn(building().offlinebtnBtn);
    EXPECT_EQ(PlayerProgress::offlineLevel, 100);
    EXPECT_TRUE(building().ShowIng());
    EXPECT_EQ(building().offlineuptextText->text(), max());
    EXPECT_FALSE(building().offlinebtnBtn->interactable());
    EXPECT_EQ(building().offlinebtnImg->sprite(), building().cantUpSprite);
}

// With 13 ornaments owned, one press buys the fourteenth and last. That purchase closes the panel
// itself, so the maximum text can only be seen by opening it again.
TEST_F(UpgradePanelsTest, TheLastOrnamentClosesThePanelAndShowsMaximumAtTheNextOpening) {
    startGame(true, true);
    StationClass& station = PlayerProgress::currentStation();
    station.ornamentsLevel = 13;
    int reveals = 0;
    // Stands in for the listener that reveals ornaments, so the test can tell that one purchase
    // raises the event exactly once.
    hooks().unlockOrnaments.fill(this, [&] { ++reveals; });
    rich();
    building().Show();
    runSeconds(0.8);
    EXPECT_EQ(building().ornamentlevelText->text(), StringClass::Get(5) + " 13");
    pressOn(building().ornamentbtnBtn);
    EXPECT_EQ(station.ornamentsLevel, 14);
    EXPECT_EQ(reveals, 1) << "the station shows the ornament just bought";
    EXPECT_FALSE(building().ShowIng());
    EXPECT_FALSE(CameraController::ModalOpen());
    // No wait is needed after this opening, since the texts and button states are read without a
    // press.
    building().Show();
    EXPECT_EQ(building().ornamentuptextText->text(), max());
    EXPECT_FALSE(building().ornamentbtnBtn->interactable());
}

// Follows the casino panel over its unlock level while it stays open, then through the opening,
// which hands over to the park panel for object 2.
TEST_F(UpgradePanelsTest, CasinoPanelShowsItsLevelUntilThenOpensTheCasinoForFree) {
    startGame(true, true);
    const int opensAt = object(2).unlockLevel;
    PlayerProgress::gameLevel = opensAt - 1;
    casinoPanel().Show();
    runSeconds(0.8);
    EXPECT_TRUE(shown(casinoPanel().lockbtnBtn));
    EXPECT_FALSE(shown(casinoPanel().unlockbtnBtn));
    EXPECT_EQ(casinoPanel().locklevelText->text(), "LEVEL " + std::to_string(opensAt));

    PlayerProgress::gameLevel = opensAt;
    PlayerProgress::UpdateInfo();
    EXPECT_FALSE(shown(casinoPanel().lockbtnBtn));
    EXPECT_TRUE(shown(casinoPanel().unlockbtnBtn));
    // The button shows the first building level's price although opening takes no coins; the
    // balance check below holds the two apart.
    EXPECT_EQ(casinoPanel().cointextText->text(), PellKit::BigToString(object(2).SceneLevelUpCost()));
    // A known balance, set after the level change, so that any charge would show as a difference.
    setCoins(BigInteger(5000));
    pressOn(casinoPanel().unlockbtnBtn);
    EXPECT_TRUE(object(2).unlock);
    EXPECT_EQ(CoinManager::coin(), BigInteger(5000)) << "opening costs nothing";
    EXPECT_FALSE(casinoPanel().ShowIng());
    EXPECT_TRUE(park().ShowIng());
    EXPECT_EQ(park().objectsid, 2);
    EXPECT_TRUE(shown(park().parkcapacityImg));
    // The casino panel has closed, but the park panel has taken its place, so the modal state must
    // still be on.
    EXPECT_TRUE(CameraController::ModalOpen());
    // The casino's scene level must exist before the next line follows the pointer to it.
    ASSERT_NE(layout(0, 2).currentLevel, nullptr);
    EXPECT_TRUE(layout(0, 2).currentLevel->gameObject().activeInHierarchy());
}
