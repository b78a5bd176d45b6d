// The main screen and its bottom bar, pressed at their elements' screen positions.
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/scene/LevelController.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/ObjectsSwitchBtnUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
// Drives the main screen the way a player does: a test writes levels and coins straight into the
// model, lets a frame run so that the bar catches up, taps the centre of an element and then reads
// both the model and the widgets. Row 0 of the bar's arrays belongs to object 0 of the current
// station, and the tabs switch between objects. Coins go through CoinManager, whose payments reach
// the bar at the end of a frame, so a button read too early may still show the old balance.
class MainScreenTest : public GameFixture {
protected:
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    BottomUpgradeUI& bar() { return *main().bottomui; }
    ObjectsClass& object(int o) { return GameController::currentStation().object(o); }
    // The centre is worked out from the current layout at each call, so a press follows an element
    // that has moved.
    glm::vec2 centreOf(const engine::Component* c) {
        return c->gameObject().getComponent<engine::RectTransform>()->screenRect().center();
    }
    void pressOn(const engine::Component* c) { tap(centreOf(c)); }
    // Spends the whole balance first and then adds the wanted amount, so the result is exact
    // whatever was there before. The frame at the end lets the buttons react to it.
    void setCoins(const BigInteger& coins) {
        CoinManager::Cost(CoinManager::coin());
        CoinManager::AddCoin(coins);
        frame();
    }
};
}  // namespace

TEST_F(MainScreenTest, BuyButtonIsEnabledExactlyWhenTheBalanceCoversTheCostBelowTheMaximum) {
    startGame(true, true);
    // Cost and level are functions, not stored values, because a purchase changes both. The level
    // comes back as a reference into the model.
    struct Row {
        const char* name;
        engine::UiButton* button;
        std::function<BigInteger()> cost;
        std::function<int&()> level;
        int max;
    };
    const Row rows[] = {
        {"speed", bar().speedbtnBtns[0], [&] { return object(0).SpeedLevelUpCost(); },
         [&]() -> int& { return object(0).speedLevel; }, 30},
        {"price", bar().pricebtnBtns[0], [&] { return object(0).PriceLevelUpCost(); },
         [&]() -> int& { return object(0).priceLevel; }, 30},
        {"upgrade", bar().upgradebtnBtns[0], [&] { return object(0).SceneLevelUpCost(); },
         [&]() -> int& { return object(0).sceneLevel; }, 16},
    };
    for (const Row& r : rows) {
        // Each row is tried on both sides of the limit: with a cost of 100, 99 coins leave the
        // button disabled and 100 enable it. The press then has to use up exactly those coins,
        // which is why the balance ends at zero.
        setCoins(r.cost() - BigInteger(1));
        EXPECT_FALSE(r.button->interactable()) << r.name << ": one coin short";
        setCoins(r.cost());
        EXPECT_TRUE(r.button->interactable()) << r.name << ": exactly enough";
        // Copied into an int before the press, since the reference that level() returns would show
        // the new value afterwards.
        const int before = r.level();
        pressOn(r.button);
        EXPECT_EQ(r.level(), before + 1) << r.name << ": the press bought the level";
        EXPECT_EQ(CoinManager::coin(), BigInteger(0)) << r.name;
    }
}

TEST_F(MainScreenTest, RowsAtTheirMaximumShowTheMaximumCaptionAndStayDisabled) {
    startGame(true, true);
    // Speed starts one level below its maximum of 30 so that the last purchase can be made by a
    // press, while price and upgrade start at their maximums of 30 and 16.
    object(0).speedLevel = 29;
    object(0).priceLevel = 30;
    object(0).sceneLevel = 16;
    layout(0, 0).ActiveCurrentLevel();
    // With this many coins the price and upgrade rows are not held back by the balance, so their
    // disabled buttons show the effect of the maximum.
    setCoins(BigInteger(1'000'000'000));
    EXPECT_TRUE(bar().speedbtnBtns[0]->interactable());
    pressOn(bar().speedbtnBtns[0]);
    EXPECT_EQ(object(0).speedLevel, 30);
    // The purchase has changed the level, and the bar needs a frame before its captions and
    // buttons are read.
    frame();
    const std::string& max = StringClass::Get(25);
    EXPECT_EQ(bar().speedcostTexts[0]->text(), max);
    EXPECT_EQ(bar().pricecostTexts[0]->text(), max);
    EXPECT_EQ(bar().upgradecostTexts[0]->text(), max);
    for (engine::UiButton* b : {bar().speedbtnBtns[0], bar().pricebtnBtns[0], bar().upgradebtnBtns[0]})
        EXPECT_FALSE(b->interactable());
    EXPECT_TRUE(bar().speedMasks[0]->activeSelf());
    // The two kinds of row show the maximum differently: the speed row switches a mask on, while
    // the upgrade button has its own image tinted grey.
    EXPECT_EQ(bar().upgradebtnBtns[0]->gameObject().getComponent<engine::UiImage>()->color(),
              glm::vec4(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(bar().speedlevelTexts[0]->text(), StringClass::Get(22) + "30") << "no space after the prefix";
}

// The bar works its texts out again only when a level or the station changes, whoever changed it.
TEST_F(MainScreenTest, CostAndLevelTextsFollowTheLevelsAndTheStationTheyAreShownFor) {
    startGame(true, true);
    // Compares the first row with the costs and levels of whichever object is passed in, so the
    // same check serves both stations. The trace adds the moment to a failure message, as the
    // lambda's own lines are the same for each call.
    auto expectTextsOf = [&](const ObjectsClass& o, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(bar().speedcostTexts[0]->text(), PellKit::BigToString(o.SpeedLevelUpCost()));
        EXPECT_EQ(bar().pricecostTexts[0]->text(), PellKit::BigToString(o.PriceLevelUpCost()));
        EXPECT_EQ(bar().upgradecostTexts[0]->text(), PellKit::BigToString(o.SceneLevelUpCost()));
        EXPECT_EQ(bar().pricelevelTexts[0]->text(), StringClass::Get(22) + std::to_string(o.priceLevel));
        EXPECT_EQ(bar().upgradelevelTexts[0]->text(), StringClass::Get(22) + std::to_string(o.sceneLevel));
    };
    setCoins(BigInteger(5));
    expectTextsOf(object(0), "at the start");
    object(0).priceLevel = 7;  // raised outside the bar, as a reward or a mended save does
    // The amount hardly matters here; what counts is the frame that setCoins runs, in which the
    // bar notices the new level.
    setCoins(BigInteger(6));
    expectTextsOf(object(0), "after a level changed");
    setCoins(object(0).PriceLevelUpCost());
    EXPECT_TRUE(bar().pricebtnBtns[0]->interactable()) << "coins alone still move what can be bought";

    // The second station gets the same three levels as the first. A bar that compared levels alone
    // would see no change and keep the old costs, so this setup proves that the station takes part
    // in the comparison. The ASSERT below makes sure that the costs really differ, without which
    // the check could not tell the two apart.
    ObjectsClass& abroad = GameController::stations[1]->object(0);
    abroad.speedLevel = object(0).speedLevel;
    abroad.priceLevel = object(0).priceLevel;
    abroad.sceneLevel = object(0).sceneLevel;
    ASSERT_NE(abroad.PriceLevelUpCost(), object(0).PriceLevelUpCost()) << "the same levels cost more abroad";
    // The station is handed to the bar directly; the current station of the game stays the same,
    // which is why the second call can bring the first station's texts back.
    bar().UpdateBottomText(*GameController::stations[1]);
    expectTextsOf(abroad, "for another station with the same levels");
    bar().UpdateBottomText(GameController::currentStation());
    expectTextsOf(object(0), "back at the first station");
}

TEST_F(MainScreenTest, GasTabOpensThePumpsForFreeOnceTheirLevelIsReachedAndMovesTheCamera) {
    startGame(true, true);
    runSeconds(0.5);
    ObjectsSwitchBtnUI& gasTab = *bar().objectSwitchBtns[1];
    EXPECT_FALSE(gasTab.btn->interactable()) << "locked below level 15";
    EXPECT_EQ(gasTab.lockText->text(), StringClass::Get(5) + " 15");
    // A press on the locked tab must leave both the model and the selected index untouched.
    pressOn(gasTab.btn);
    EXPECT_FALSE(object(1).unlock);
    EXPECT_EQ(bar().selectObIndex, 0);

    // The level is written directly, so UpdateInfo has to be called to pass it on. The tab unlocks
    // within that call, with no frame in between.
    GameController::gameLevel = 15;
    GameController::UpdateInfo();
    EXPECT_TRUE(gasTab.btn->interactable());
    EXPECT_TRUE(gasTab.unLockEffect->activeSelf());
    const glm::vec3 before =
        GoManager::GetController<CameraController>()->cameraTrans->transform().position();
    pressOn(gasTab.btn);
    EXPECT_TRUE(object(1).unlock);
    // No coins were given in this test, so the pumps opened on an empty balance.
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(bar().selectObIndex, 1);
    EXPECT_TRUE(bar().gasObject->activeSelf());
    EXPECT_FALSE(bar().washObject->activeSelf());
    // The camera travels over time, so its position is compared after half a second and not
    // straight after the press.
    runSeconds(0.5);
    const glm::vec3 after = GoManager::GetController<CameraController>()->cameraTrans->transform().position();
    EXPECT_GT(glm::length(after - before), 50.0f) << "the camera went to the pumps";

    pressOn(bar().objectSwitchBtns[0]->btn);
    EXPECT_EQ(bar().selectObIndex, 0);
    EXPECT_TRUE(bar().washObject->activeSelf());
}

TEST_F(MainScreenTest, LevelUpButtonAppearsWhenTheBarIsFullAndOpensTheRewardOfItsEarning) {
    startGame(true, true);
    EXPECT_FALSE(main().levelupbtnBtn->gameObject().activeSelf());
    EXPECT_TRUE(main().levelText->gameObject().activeSelf());
    EXPECT_EQ(main().levelText->text(), StringClass::Get(5) + " 1");
    // Each call is worth half of the bar at level 1, so the second one fills it. The widgets are
    // read without a frame in between, which means that gaining experience updates them at once.
    GameController::_instance->GetExp();
    EXPECT_FALSE(main().levelupbtnBtn->gameObject().activeSelf()) << "half full";
    GameController::_instance->GetExp();
    EXPECT_TRUE(main().levelupbtnBtn->gameObject().activeSelf());
    EXPECT_FALSE(main().levelText->gameObject().activeSelf());
    pressOn(main().levelupbtnBtn);
    auto& reward = *UIManager::GetPanel<LevelUPRewardPanel>();
    // The press that opened the panel has not changed the level yet. The check is an ASSERT
    // because the steps below press the panel's own close button.
    ASSERT_TRUE(reward.ShowIng());
    EXPECT_EQ(reward.getEarning, BigInteger(600));
    EXPECT_EQ(GameController::gameLevel, 1) << "the panel pays, not the button";
    runSeconds(1.0);
    // Closing is what completes the level-up: the level goes from 1 to 2, the 600 coins of
    // getEarning are paid, and the level text takes the button's place again.
    pressOn(reward.closebtnBtn);
    EXPECT_EQ(GameController::gameLevel, 2);
    EXPECT_EQ(CoinManager::coin(), BigInteger(600));
    EXPECT_FALSE(main().levelupbtnBtn->gameObject().activeSelf());
    EXPECT_EQ(main().levelText->text(), StringClass::Get(5) + " 2");
}

TEST_F(MainScreenTest, CoinTextFollowsTheBalance) {
    startGame(true, true);
    CoinManager::AddCoin(BigInteger(12345));
    // 12345 coins read as 12.34M, not 12.35M, so the third decimal is dropped. No frame runs
    // before the check: unlike the buy buttons, this text has to follow the balance immediately.
    EXPECT_EQ(main().cointextText->text(), "12.34M");
}

TEST_F(MainScreenTest, ThePaymentsOfAFrameReachTheBarAndTheStoredStationsOnceAtItsEnd) {
    startGame(true, true);
    // The frame inside setCoins also settles what its own coin changes left pending, so the save
    // counter is read from a quiet state.
    setCoins(BigInteger(0));
    const long savesBefore = GameController::saves;
    const BigInteger cost = object(0).SpeedLevelUpCost();
    // Three payments in one frame must add one to the save counter, not three. The balance is then
    // three times the cost, enough to enable the button once the frame has ended.
    for (int i = 0; i < 3; ++i) CoinManager::AddCoin(cost);
    EXPECT_EQ(GameController::saves, savesBefore) << "nothing stored while the frame runs";
    frame();
    EXPECT_EQ(GameController::saves, savesBefore + 1) << "one store for the frame's payments";
    EXPECT_TRUE(bar().speedbtnBtns[0]->interactable());
    frame();
    EXPECT_EQ(GameController::saves, savesBefore + 1) << "a frame without payments stores nothing";
}

TEST_F(MainScreenTest, APressOnAButtonNeverAlsoTapsACarUnderIt) {
    startGame();
    // The list has to hold a car before front() may be called on it.
    ASSERT_TRUE(runUntil([&] { return !spawner(0, 0).carList.empty(); }, 5));
    CarBehaviour* car = spawner(0, 0).carList.front();
    // Put the upgrade card right over the car on screen.
    const glm::vec2 carOnScreen =
        glm::vec2(engine::Camera::main()->worldToScreenPoint(car->render->transform().position()));
    auto* cardRect = bar().speedbtnBtns[0]->gameObject().getComponent<engine::RectTransform>();
    // The shift is measured in screen pixels, while an anchored position is in canvas units, hence
    // the division by the scale factor: at a factor of 0.5, a shift of 100 pixels becomes 200
    // units.
    const glm::vec2 shift = carOnScreen - cardRect->screenRect().center();
    cardRect->setAnchoredPosition(cardRect->anchoredPosition() + shift / cardRect->canvas()->scaleFactor());
    frame();
    setCoins(object(0).SpeedLevelUpCost());
    // The tap goes to the stored point, where the button was placed, even if the car has driven on
    // a little during the frames since then.
    tap(carOnScreen);
    EXPECT_EQ(object(0).speedLevel, 2) << "the button took the press";
    EXPECT_FLOAT_EQ(car->speedoffset, 1.0f) << "the car under it did not get a tap";
}

TEST_F(MainScreenTest, DragMovesTheCameraAndOpensNothing) {
    startGame(true, true);
    runSeconds(0.5);
    // The button must be affordable, otherwise an unchanged level at the end would prove nothing
    // about the drag.
    setCoins(object(0).SpeedLevelUpCost());
    auto* camera = GoManager::GetController<CameraController>();
    const glm::vec3 before = camera->cameraTrans->transform().position();
    // Start the drag on the world, then sweep across the bottom bar's buy button.
    glm::vec2 at(270, 600);
    press(at);
    frame();
    const glm::vec2 button = centreOf(bar().speedbtnBtns[0]);
    // The pointer moves in twenty equal steps with a frame for each, so the camera sees a
    // continuous drag. At f = 10 it is halfway, and at f = 20 it is exactly on the button.
    for (int f = 1; f <= 20; ++f) {
        engine::Input::pointerMoved(at + (button - at) * (static_cast<float>(f) / 20.0f));
        frame();
    }
    release(button);
    frame();
    EXPECT_GT(glm::length(camera->cameraTrans->transform().position() - before), 1.0f);
    EXPECT_EQ(object(0).speedLevel, 1) << "a drag that ends on a button does not press it";
}

TEST_F(MainScreenTest, TallScreensGetAHigherTopBar) {
    // At a width of 1080, a height of 2160 (ratio 2.0) still gets the ordinary bar of 130, while
    // 2340 (about 2.17) gets 170, so the limit lies between the two. The fixture is rebuilt for
    // each height because the size has to be known before the game starts.
    for (const auto& [height, topBar] : {std::pair{2340, 170.0f}, std::pair{2160, 130.0f}}) {
        TearDown();
        store = std::make_unique<engine::KeyValueStore>();
        SetUp();
        engine::Screen::setSize(1080, height);
        startGame(true, true);
        auto* top = main().topImg->gameObject().getComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(top->sizeDelta().y, topBar) << height;
    }
}

TEST_F(MainScreenTest, FirstUpgradeAtTutorialStepThreeEndsTheTutorialAndOffersTheDailyPanel) {
    startGame(true, true);
    int dailyPanels = 0;
    // The hook is filled with a counter, so the test can tell one offer from none or several.
    hooks().showDailyPanel.fill(this, [&] { ++dailyPanels; });
    TutorialController::setTutorialIndex(3);
    // The step was set directly, so the screen has to be told to apply it. At step 3 the upgrade
    // button is the one left visible in the first row.
    main().UpdateTutorial();
    EXPECT_FALSE(bar().speedbtnBtns[0]->gameObject().activeSelf());
    EXPECT_FALSE(bar().pricebtnBtns[0]->gameObject().activeSelf());
    EXPECT_TRUE(bar().upgradebtnBtns[0]->gameObject().activeSelf());
    setCoins(object(0).SceneLevelUpCost());
    // One purchase moves the step from 3 to 4, brings the speed button back and fires the hook
    // exactly once.
    pressOn(bar().upgradebtnBtns[0]);
    EXPECT_EQ(TutorialController::tutorialIndex(), 4);
    EXPECT_TRUE(bar().speedbtnBtns[0]->gameObject().activeSelf());
    EXPECT_EQ(dailyPanels, 1);
}
