// The tutorial as a new player meets it, driven by presses and simulated time: the page, the four
// guided steps, quitting part-way, the level-up hint after it and the ripples of the finger.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sdk/Ads.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/content/BotHand.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/StationClass.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/SFXManager.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/FingerEffectUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/TutorialPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

class TutorialTest : public GameFixture {
protected:
    TutorialPanel& tutorial() { return *UIManager::GetPanel<TutorialPanel>(); }
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    BottomUpgradeUI& bar() { return *main().bottomui; }
    static int step() { return TutorialController::tutorialIndex(); }
    // A player could press it now: shown, interactable and the topmost element at its centre.
    bool pressable(const engine::UiButton* b) {
        glm::vec2 at;
        return b && BotHand::PressPoint(*b, *scene, at);
    }
    bool pageShown() { return tutorial().blackImage->gameObject().activeInHierarchy(); }
    float fingerScale() { return tutorial().fingerRect->transform().localScale().x; }
    glm::vec2 fingerAt() { return tutorial().fingerRect->anchoredPosition(); }
    static glm::vec2 uiCentreOf(const engine::Component* c) { return PellKit::ScreenToUgui(centreOf(c)); }
    std::vector<std::string> tutorialEvents() {
        std::vector<std::string> names;
        for (const auto& e : analytics->events)
            if (e.name == "btn_click") {
                const auto& name = std::get<std::string>(e.parameters[1].value);
                if (name.rfind("tutorial_", 0) == 0) names.push_back(name);
            }
        return names;
    }
    // From a new game to step 0: the page read, continue pressed.
    void passThePage() {
        startGame(false);
        ASSERT_TRUE(runUntil([&] { return pressable(tutorial().continueBtn); }, 10.0));
        pressOn(tutorial().continueBtn);
        ASSERT_EQ(step(), 0);
    }
    // Step 0 to step 1: the cars fill the bar.
    void fillTheBar() {
        ASSERT_TRUE(runUntil([] { return step() == 1; }, 180.0));
    }
    // Step 1 to 3: the level-up button, then the claim (the reward panel's video button when the
    // game has one; without it the level-up button claims at once).
    void claimTheTripleReward() {
        pressOn(main().levelupbtnBtn);
        auto& reward = *UIManager::GetPanel<LevelUPRewardPanel>();
        ASSERT_TRUE(reward.ShowIng());
        runSeconds(1.0);
        // Finger and spotlight on the panel's video button, the only way on.
        EXPECT_TRUE(tutorial().mask->activeInHierarchy());
        EXPECT_FALSE(reward.closebtnBtn->gameObject().activeInHierarchy());
        EXPECT_TRUE(pressable(reward.videobtnBtn));
        pressOn(reward.videobtnBtn);
        runSeconds(0.5);
    }
};

}  // namespace

TEST_F(TutorialTest, ANewGameShowsThePageAfterTwoSecondsAndItsContinueButtonFourSecondsLater) {
    startGame(false);
    ASSERT_EQ(step(), -1);
    runSeconds(1.9);
    EXPECT_FALSE(pageShown());
    runSeconds(0.2);
    EXPECT_TRUE(pageShown());
    EXPECT_EQ(tutorialEvents(), std::vector<std::string>{"tutorial_page_show"});
    runSeconds(3.8);  // 5.9 s into the game
    EXPECT_FALSE(pressable(tutorial().continueBtn));
    EXPECT_LT(tutorial().continueBtn->transform().localScale().x, 0.05f);
    runSeconds(0.5);
    EXPECT_TRUE(pressable(tutorial().continueBtn));
    // While the page shows, the station cannot be played.
    EXPECT_FALSE(main().bottomRect->gameObject().activeInHierarchy());

    std::vector<int> sounds;
    SFXManager::Played.add([&](int i) { sounds.push_back(i); });
    pressOn(tutorial().continueBtn);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(engine::Settings::getInt("tutorialIndex", 99), 0);
    EXPECT_FALSE(pageShown());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 2), sounds.end());
    EXPECT_EQ(tutorialEvents(), (std::vector<std::string>{"tutorial_page_show", "tutorial_continue_show",
                                                          "tutorial_continue_click", "tutorial_continue_hide",
                                                          "tutorial_page_hide", "tutorial_speedup_show"}));
}

// A panel opened on its own (to be looked at, as --panel does) keeps the page off it; opening the
// page itself that way still shows it.
TEST_F(TutorialTest, APanelOpenedOnItsOwnKeepsThePageAwayButThePageItselfStillOpens) {
    startGame(false);
    ASSERT_TRUE(UIManager::OpenPanelNamed("DailyPanel"));
    runSeconds(3.0);
    EXPECT_FALSE(pageShown());
    EXPECT_EQ(step(), -1);
    EXPECT_TRUE(tutorialEvents().empty());

    ASSERT_TRUE(UIManager::OpenPanelNamed("TutorialPanel"));
    runSeconds(0.5);
    EXPECT_TRUE(pageShown());
}

TEST_F(TutorialTest, PlayedThroughByPressesTheStepsPayTripleWithoutAVideoAndEndWithTheFullScreen) {
    engine::Ads::setFill(engine::AdFill::Never);
    passThePage();
    // Step 0: the finger follows a car of the wash, which a tap speeds up.
    ASSERT_TRUE(runUntil([&] { return tutorial().followPos.get() && fingerScale() > 0.99f; }, 30.0));
    const auto* followed = tutorial().followPos.get();
    EXPECT_TRUE(std::any_of(spawner(0, 0).carList.begin(), spawner(0, 0).carList.end(),
                            [&](const CarBehaviour* c) { return c->tutorial && c->render == followed; }));
    EXPECT_FALSE(tutorial().mask->activeSelf()) << "no spotlight on a car";
    ASSERT_TRUE(main().giftBtn);
    EXPECT_FALSE(main().giftBtn->activeInHierarchy()) << "the gift waits for the end of the tutorial";

    fillTheBar();
    runSeconds(1.2);
    // Step 1: finger and spotlight at the level-up button.
    const glm::vec2 button = uiCentreOf(main().levelupbtnBtn);
    EXPECT_TRUE(tutorial().mask->activeInHierarchy());
    EXPECT_NEAR(
        glm::distance(tutorial().mask->getComponent<engine::RectTransform>()->anchoredPosition(), button),
        0.0f, 1.0f);
    EXPECT_NEAR(glm::distance(fingerAt(), button - glm::vec2(0.0f, TutorialPanel::FingerBelow)), 0.0f, 1.0f);
    EXPECT_TRUE(pressable(main().levelupbtnBtn)) << "the spotlight's hole lets the press through";
    EXPECT_FALSE(main().bottomRect->gameObject().activeInHierarchy());

    const BigInteger before = CoinManager::coin();
    const BigInteger earning = GameController::LevelUPEarning();
    claimTheTripleReward();
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(GameController::gameLevel, 2);
    EXPECT_GE(CoinManager::coin() - before, earning * BigInteger(3)) << "three times, and no video was shown";
    EXPECT_EQ(engine::Ads::shownCount(engine::AdKind::RewardedVideo), 0);

    // Step 3: the bottom bar offers only the wash's upgrade, under the finger.
    runSeconds(1.2);
    EXPECT_TRUE(pressable(bar().upgradebtnBtns[0]));
    EXPECT_FALSE(bar().speedbtnBtns[0]->gameObject().activeInHierarchy());
    EXPECT_FALSE(bar().pricebtnBtns[0]->gameObject().activeInHierarchy());
    // The button sits near the bottom edge: the hand points at it from above, all of it on screen.
    EXPECT_NEAR(glm::distance(fingerAt(), uiCentreOf(bar().upgradebtnBtns[0]) +
                                              glm::vec2(0.0f, TutorialPanel::FingerBelow)),
                0.0f, 1.0f);
    EXPECT_LT(tutorial().fingerRect->transform().localScale().y, 0.0f);
    pressOn(bar().upgradebtnBtns[0]);
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(GameController::currentStation().object(0).sceneLevel, 2);
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    EXPECT_TRUE(bar().speedbtnBtns[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(main().giftBtn->activeInHierarchy());
    EXPECT_TRUE(UIManager::GetPanel<DailyPanel>()->ShowIng()) << "the sign-in opens as the tutorial ends";

    const std::vector<std::string> expected = {
        "tutorial_page_show",     "tutorial_continue_show", "tutorial_continue_click",
        "tutorial_continue_hide", "tutorial_page_hide",     "tutorial_speedup_show",
        "tutorial_speedup_hide",  "tutorial_levelup_show",  "tutorial_levelup_click",
        "tutorial_levelup_hide",  "tutorial_claim_show",    "tutorial_claim_click",
        "tutorial_claim_hide",    "tutorial_upgrade_show",  "tutorial_upgrade_click",
        "tutorial_upgrade_hide"};
    std::vector<std::string> seen = tutorialEvents();
    std::erase(seen, "tutorial_speedup_click");
    EXPECT_EQ(seen, expected);
}

TEST_F(TutorialTest, QuittingInTheLevelUpStepResumesWithTheTutorialFinishedAndTheWholeScreen) {
    passThePage();
    fillTheBar();
    restart(false);
    EXPECT_EQ(step(), 10);
    runSeconds(3.0);
    EXPECT_FALSE(tutorial().gameObject().activeSelf());
    EXPECT_TRUE(main().bottomRect->gameObject().activeInHierarchy());
    EXPECT_TRUE(bar().speedbtnBtns[0]->gameObject().activeInHierarchy());
    EXPECT_TRUE(main().levelupbtnBtn->gameObject().activeInHierarchy()) << "the bar stayed full";
}

TEST_F(TutorialTest, TheLevelUpHintComesFifteenSecondsAfterAFullBarOnlyUpToLevelFiveAndNeverUnderAPanel) {
    startGame(true, true);
    auto fill = [] {
        GameController::exp = static_cast<int>(GameController::levelUpExp());
        GameController::_instance->GetExp();
    };
    auto hintShown = [&] { return tutorial().ShowIng() && tutorial().gameObject().activeSelf(); };
    GameController::gameLevel = 5;
    fill();
    runSeconds(14.8);
    EXPECT_FALSE(hintShown());
    runSeconds(0.4);
    EXPECT_TRUE(hintShown());
    runSeconds(2.5);
    // Within the button's hop of where it rests.
    const glm::vec2 button = uiCentreOf(main().levelupbtnBtn);
    EXPECT_NEAR(glm::distance(fingerAt(), button - glm::vec2(0.0f, TutorialPanel::FingerBelow)), 0.0f, 12.0f);
    EXPECT_FALSE(tutorial().mask->activeSelf()) << "the hint has no spotlight";
    pressOn(main().levelupbtnBtn);
    runSeconds(0.5);
    EXPECT_FALSE(hintShown()) << "the level-up button puts it away";
    auto& reward = *UIManager::GetPanel<LevelUPRewardPanel>();
    runSeconds(1.0);
    pressOn(reward.closebtnBtn);
    runSeconds(0.5);

    // Above level 5, and under a modal panel, the full bar brings no hint.
    ASSERT_GT(GameController::gameLevel, 5);
    fill();
    runSeconds(20.0);
    EXPECT_FALSE(hintShown());
    GameController::gameLevel = 3;
    fill();
    CameraController::_instance->mask->setActive(true);
    runSeconds(20.0);
    EXPECT_FALSE(hintShown());
    CameraController::_instance->mask->setActive(false);
    runSeconds(15.2);
    EXPECT_TRUE(hintShown());
}

TEST_F(TutorialTest, TheFingerTapsEveryCycleAndReusesItsRipples) {
    passThePage();
    ASSERT_TRUE(runUntil([&] { return fingerScale() > 0.99f; }, 30.0));
    runSeconds(TutorialPanel::TapCycle * 4);
    const std::size_t made = tutorial().effects.size();
    EXPECT_GE(made, 2u) << "a ripple lasts longer than one tap";
    EXPECT_LE(made, 3u);
    runSeconds(TutorialPanel::TapCycle * 10);
    EXPECT_EQ(tutorial().effects.size(), made) << "no new ripples after the first cycles";
    const int active =
        static_cast<int>(std::count_if(tutorial().effects.begin(), tutorial().effects.end(),
                                       [](FingerEffectUI* e) { return e->gameObject().activeSelf(); }));
    EXPECT_GE(active, 1);
}
