// The reward panels and the video flow, pressed as a player presses them: the level-up reward,
// the offline earnings, the daily sign-in, the sponsor break of a rewarded video, the refresh of
// every reward button after a video, and the rating dialog.
#include "engine/clock/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/RatingPrompt.h"
#include "engine/storage/Settings.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CarManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameController.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/DailyUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/RatingDialogPanel.h"
#include "game/ui/SponsorBreakPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/RewardFixture.h"

using engine::Settings;

namespace {
// Plays the reward panels through simulated time and real presses, then checks coins, level, panel
// state and logged events. A typical test starts the game, brings a panel up through the helpers,
// waits for its buttons, and takes either the plain reward or the video. The amounts follow one
// rule: the close or sign button pays the shown amount, a video watched to its end pays it three
// times, and a video closed early pays nothing. Fill settings, stored records and the signed-in
// flag go in before startGame, because the start of the game acts on them.
class RewardPanelsTest : public RewardFixture {
protected:
    LevelUPRewardPanel& levelUp() { return *UIManager::GetPanel<LevelUPRewardPanel>(); }
    OffLinePanel& offline() { return *UIManager::GetPanel<OffLinePanel>(); }
    DailyPanel& daily() { return *UIManager::GetPanel<DailyPanel>(); }
    bool modalMarker() { return CameraController::ModalOpen(); }

    // Fills the bar, presses the level-up button and waits for the panel's buttons to grow in.
    void openLevelUp() {
        fillTheBar();
        press(main().levelupbtnBtn);
        ASSERT_TRUE(levelUp().ShowIng());
        // A button that is still growing cannot be relied on to take a press, so the tests press
        // only after this wait.
        runSeconds(0.8);
    }
    // Waits until the panel's periodic check lights its video button.
    void waitForVideoButton(const engine::UiButton* button) {
        // The 12 seconds are a limit for the condition. A failed ASSERT leaves just this helper,
        // and the calling test runs on to its next line.
        ASSERT_TRUE(runUntil([&] { return pressable(button); }, 12.0)) << "the video button lights up";
    }
    // Starts a game whose last record is `minutes` old, as after a closed game.
    void startAfter(int minutes) {
        // Minutes become seconds here: 2 gives a record 120 seconds in the past, which the offline
        // panel later turns into 20 coins.
        const engine::DateTime then = engine::Clock::now() - engine::TimeSpan::fromSeconds(minutes * 60.0);
        // The record must be stored before startGame, since the length of the absence is worked
        // out from it as the game comes up.
        Settings::setString("LastDateTime", then.toDateTimeText());
        startGame(true, true);
        runSeconds(0.6);
    }
};
}  // namespace

TEST_F(RewardPanelsTest, LevelUpCloseButtonPaysTheEarningOnceAndLevelsUp) {
    startGame(true, true);
    openLevelUp();
    EXPECT_TRUE(modalMarker());
    // The label adds a K that the model does not hold: 600 in CoinManager reads as 600K on the
    // panel.
    EXPECT_EQ(levelUp().earningtextText->text(), "600K");
    press(levelUp().closebtnBtn);
    EXPECT_EQ(GameController::gameLevel, 2);
    EXPECT_EQ(CoinManager::coin(), BigInteger(600));
    EXPECT_FALSE(levelUp().ShowIng());
    EXPECT_FALSE(modalMarker());
}

TEST_F(RewardPanelsTest, AWatchedVideoPaysThreeTimesAndLevelsUp) {
    startGame(true, true);
    openLevelUp();
    waitForVideoButton(levelUp().videobtnBtn);
    press(levelUp().videobtnBtn);
    // The purpose is recorded by the press itself, while the break that covers the game is checked
    // one frame later.
    EXPECT_EQ(AdsController::returntype, VideoType::ClaimX3);
    frame();
    ASSERT_TRUE(sponsorBreak().screen->activeInHierarchy()) << "the sponsor break covers the game";
    EXPECT_FALSE(pressable(levelUp().closebtnBtn)) << "nothing under the break takes a press";
    EXPECT_EQ(sponsorBreak().secondsText->text(), "5");
    // The countdown follows simulated time: 5 at the start, less 2 seconds, leaves 3.
    runSeconds(2.0);
    EXPECT_EQ(sponsorBreak().secondsText->text(), "3");
    watchToTheEnd();
    EXPECT_FALSE(sponsorBreak().screen->activeInHierarchy());
    EXPECT_EQ(GameController::gameLevel, 2);
    // The level-up earning of 600 is paid three times, 600 x 3 = 1800, and the plain 600 is not
    // added on top.
    EXPECT_EQ(CoinManager::coin(), BigInteger(1800));
    EXPECT_FALSE(levelUp().ShowIng());
    EXPECT_EQ(eventCount("reward_ad_complete"), 1);
}

TEST_F(RewardPanelsTest, AVideoClosedEarlyPaysNothingAndThePanelStaysUsable) {
    startGame(true, true);
    openLevelUp();
    waitForVideoButton(levelUp().videobtnBtn);
    press(levelUp().videobtnBtn);
    // One second is well short of the five-second countdown, so this close counts as giving up the
    // reward.
    runSeconds(1.0);
    press(sponsorBreak().closeBtn);
    runSeconds(0.5);
    EXPECT_FALSE(engine::Ads::playing());
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_EQ(GameController::gameLevel, 1);
    EXPECT_TRUE(levelUp().ShowIng());
    EXPECT_EQ(eventCount("reward_ad_complete"), 0);
    // The button has to light up again after the abandoned video, which shows that the offer was
    // not used up. Closing the panel afterwards still pays the plain 600.
    waitForVideoButton(levelUp().videobtnBtn);
    press(levelUp().closebtnBtn);
    EXPECT_EQ(CoinManager::coin(), BigInteger(600));
    EXPECT_EQ(GameController::gameLevel, 2);
}

TEST_F(RewardPanelsTest, WithoutAVideoTheButtonIsDarkAndOnlyTheCloseButtonPays) {
    // Set before the game starts, so that no video is loaded by the time the panel opens.
    engine::Ads::setFill(engine::AdFill::Never);
    startGame(true, true);
    openLevelUp();
    // Long enough for the panel's periodic check to have run; a button that is dark only because
    // nothing has looked yet would prove little.
    runSeconds(3.0);
    EXPECT_FALSE(pressable(levelUp().videobtnBtn));
    EXPECT_EQ(levelUp().videoReday, 0);
    press(levelUp().closebtnBtn);
    EXPECT_EQ(CoinManager::coin(), BigInteger(600));
}

TEST_F(RewardPanelsTest, InTheTutorialsClaimStepTheVideoButtonPaysThreeTimesWithoutAVideo) {
    engine::Ads::setFill(engine::AdFill::Never);
    startGame(true, true);
    // The step is set before the panel opens, because at step 2 the panel hides its close button
    // and lets the video button pay directly.
    TutorialController::setTutorialIndex(2);
    openLevelUp();
    EXPECT_FALSE(levelUp().closebtnBtn->gameObject().activeSelf()) << "the triple reward is the only way on";
    press(levelUp().videobtnBtn);
    EXPECT_FALSE(engine::Ads::playing());
    // Tripled as after a video, 600 x 3, although the fill is Never and nothing plays. The claim
    // also moves the tutorial from step 2 to 3.
    EXPECT_EQ(CoinManager::coin(), BigInteger(1800));
    EXPECT_EQ(GameController::gameLevel, 2);
    EXPECT_EQ(TutorialController::tutorialIndex(), 3);
    EXPECT_FALSE(levelUp().ShowIng());
    EXPECT_TRUE(main().bottomRect->gameObject().activeSelf())
        << "the main screen moved on to the upgrade step";
}

TEST_F(RewardPanelsTest, TheLastRequestBeforeAVideoStartsIsTheOneRewarded) {
    startGame(true, true);
    waitForVideo();
    AdsController::ShowVideo(VideoType::DoubleEarning, "first");
    // No frame runs between the two requests, so the second replaces the purpose, the session id
    // and the amount of the first before the video starts.
    AdsController::ShowVideo(VideoType::Coin, "second", BigInteger(777));
    watchToTheEnd();
    EXPECT_EQ(CoinManager::coin(), BigInteger(777));
    EXPECT_FLOAT_EQ(BuffController::doubleEarningTimer, 0.0f) << "the first purpose was not granted";
    // Both the show and the complete event must carry the id of the request that was paid, or the
    // two could not be matched.
    EXPECT_EQ(lastText("reward_ad_complete", "opp_session_id"), "second");
    EXPECT_EQ(lastText("reward_ad_show", "opp_session_id"), "second");
}

TEST_F(RewardPanelsTest, LoadsWithinTenSecondsMakeOneHandleAndTheReloadAfterAVideoNone) {
    startGame(true, true);
    waitForVideo();
    AdDemoIOS& ads = *AdDemoIOS::_instance;
    runSeconds(9.0);
    // The count is taken after the start-up loads, so the checks below measure only what this test
    // adds.
    const int handles = engine::Ads::handleCount();
    ads.LoadRewardVideo();
    ads.LoadRewardVideo();
    // Two calls with no time between them add one handle, not two.
    EXPECT_EQ(engine::Ads::handleCount(), handles + 1);
    AdsController::ShowVideo(VideoType::Coin, "s", BigInteger(1));
    watchToTheEnd();
    EXPECT_EQ(engine::Ads::handleCount(), handles + 1) << "the reload after a close asks the same handle";
    // A video becoming ready again shows that the reused handle really loads and does not merely
    // keep the count down.
    waitForVideo();
}

TEST_F(RewardPanelsTest, AfterEveryVideoEachOfferRechecksInTheGamesOrder) {
    startGame(true, true);
    waitForVideo();
    // Every offer at once: the three panels, the bubble, a boost button and a boost car.
    offline().Show(BigInteger(50));
    DailySignIn& signIn = *GoManager::GetController<DailySignIn>();
    Settings::setString("LastSignDay", "");
    // The sign-in state is worked out again from the changed setting before Show receives its
    // dailyClass; the other order would show the old state.
    signIn.UpdateDailyState();
    daily().Show(signIn.dailyClass);
    fillTheBar();
    levelUp().ShowLevelUpEarning(GameController::LevelUPEarning());
    auto& bubble = *UIManager::GetPanel<RandomRewardUI>();
    bubble.bubble->transform().setLocalScale(glm::vec3(1.0f));
    auto& strip = *UIManager::GetPanel<BuffVideoPanel>();
    // The timer is moved forward so that the single frame below is enough to bring the strip out.
    strip.timer = 9.9f;
    CameraController::_instance->mask->setActive(false);  // as after closing one of two panels
    frame();
    ASSERT_TRUE(strip.showing);
    CarGeneratorChild& spawner = this->spawner(0, 0);
    spawner.CreateCar();
    // The new car is the last in the list, and giving it a buff by hand makes it one of the offers
    // without waiting for a chance one.
    spawner.carList.back()->buffState = BuffState::Earning;
    // Gives the offers time to check the ready video, so that each has a change to report once
    // that video is gone.
    runSeconds(3.5);
    for (const UIPanel* p : std::initializer_list<const UIPanel*>{&levelUp(), &offline(), &daily()})
        ASSERT_TRUE(p->ShowIng());

    // Earlier button events are dropped here; the order below must come from the recheck after
    // this video alone.
    analytics->events.clear();
    AdsController::ShowVideo(VideoType::Coin, "s", BigInteger(1));
    runSeconds(1.0);
    press(sponsorBreak().closeBtn);  // the next video needs a new load: every offer becomes unready
    runSeconds(0.2);
    std::vector<std::string> order;
    for (const auto& e : analytics->events)
        if (e.name == "reward_btn_show" && e.parameters.size() == 5)
            order.push_back(std::get<std::string>(e.parameters[2].value));
    // Comparing whole vectors checks the number as well as the order: an offer that reports twice
    // or not at all fails too.
    EXPECT_EQ(order,
              (std::vector<std::string>{"scene_LevelUp", "scene_Coin", "scene_DoubleExp", "scene_OffLine",
                                        "scene_DailySigninX3", "scene_DoubleEarning"}));
}

TEST_F(RewardPanelsTest, OfflinePanelAfterTwoMinutesPaysItsAmountOnce) {
    startAfter(2);
    ASSERT_TRUE(offline().ShowIng());
    EXPECT_EQ(offline().getearning, BigInteger(20)) << "two minutes at 10 coins a minute";
    runSeconds(1.0);
    press(offline().closebtnBtn);
    EXPECT_EQ(CoinManager::coin(), BigInteger(20));
    EXPECT_FALSE(offline().ShowIng());
    EXPECT_FALSE(modalMarker());
}

TEST_F(RewardPanelsTest, OfflinePanelPaysThreeTimesAfterAVideo) {
    startAfter(5 * 60);
    ASSERT_TRUE(offline().ShowIng());
    // 5 x 60 = 300 minutes at 10 coins a minute give 3000, and the video makes 9000 of it.
    EXPECT_EQ(offline().getearning, BigInteger(3000));
    waitForVideoButton(offline().videobtnBtn);
    press(offline().videobtnBtn);
    watchToTheEnd();
    EXPECT_EQ(CoinManager::coin(), BigInteger(9000));
    EXPECT_FALSE(offline().ShowIng());
}

TEST_F(RewardPanelsTest, ASecondGapWhileTheOfferIsOpenAddsToIt) {
    startAfter(3);
    offline().Show(BigInteger(40));
    // Three minutes away give 30, and the 40 shown on top of the open offer is added, not put in
    // its place: 70.
    EXPECT_EQ(offline().getearning, BigInteger(70));
    EXPECT_EQ(offline().earningtextText->text(), "70K");
}

TEST_F(RewardPanelsTest, ADailyCarDayHasNoVideoAndPaysNoCoins) {
    signedToday = false;
    Settings::setInt("Day0", 1);
    // Day 0 is marked as signed and the last sign-in lies 86400 seconds, one day, back. The game
    // therefore ticks entry 0 and selects entry 1, the car day.
    Settings::setString("LastSignDay",
                        (engine::Clock::now() - engine::TimeSpan::fromSeconds(86400.0)).toDateText());
    startGame(true, true);
    runSeconds(1.5);
    ASSERT_TRUE(daily().ShowIng());
    EXPECT_FALSE(daily().videobtnBtn->gameObject().activeSelf());
    // Neither the video nor the close button is there, so the sign button is the one way out that
    // this test finds.
    EXPECT_FALSE(daily().closeBtn->gameObject().activeSelf());
    EXPECT_TRUE(daily().dailyuis[1]->selectBox->activeSelf());
    EXPECT_TRUE(daily().dailyuis[0]->checkMark->activeSelf());
    EXPECT_EQ(daily().dailyuis[1]->carPos->childCount(), 1u) << "the car's model";
    press(daily().signbtnBtn);
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_TRUE(CarManager::dailycarList[0]->unlock);
    EXPECT_FALSE(daily().ShowIng());
    EXPECT_FALSE(modalMarker());
}

TEST_F(RewardPanelsTest, ADailyCoinDayPaysThreeTimesAfterAVideoAndThenOffersOnlyTheCloseButton) {
    signedToday = false;
    startGame(true, true);
    runSeconds(1.5);
    ASSERT_TRUE(daily().ShowIng());
    waitForVideoButton(daily().videobtnBtn);
    press(daily().videobtnBtn);
    watchToTheEnd();
    EXPECT_EQ(CoinManager::coin(), BigInteger(1800)) << "day 1 at level 1: 600, three times";
    EXPECT_FALSE(daily().ShowIng());

    // The panel is opened a second time on the same day: the reward is already taken, so the sign
    // and video buttons give way to the text about tomorrow.
    press(main().dailyBtn->getComponent<engine::UiButton>());
    ASSERT_TRUE(daily().ShowIng());
    EXPECT_FALSE(daily().signbtnBtn->gameObject().activeSelf());
    EXPECT_FALSE(daily().videobtnBtn->gameObject().activeSelf());
    EXPECT_TRUE(daily().tomorrowText->gameObject().activeSelf());
    runSeconds(0.5);
    press(daily().closeBtn);
    EXPECT_FALSE(daily().ShowIng());
}

TEST_F(RewardPanelsTest, TheRatingDialogRecordsThePlayersAnswer) {
    startGame(true, true);
    // The close button below lifts the game from level 1 to 2, which reaches this value and asks
    // for the rating.
    GameController::_instance->showRateLevel = 2;
    openLevelUp();
    press(levelUp().closebtnBtn);
    ASSERT_TRUE(engine::RatingPrompt::pending());
    frame();
    auto& dialog = *UIManager::GetPanel<RatingDialogPanel>();
    ASSERT_TRUE(dialog.dialog->activeInHierarchy());
    // Lets the dialog settle first, so that a submit button that takes no press is due to the
    // missing star and not to the opening.
    runSeconds(0.4);
    EXPECT_FALSE(pressable(dialog.submitBtn)) << "a star first";
    // The star buttons count from 0, so index 3 is the fourth star and the recorded answer is 4.
    press(dialog.starBtns[3]);
    press(dialog.submitBtn);
    EXPECT_FALSE(engine::RatingPrompt::pending());
    EXPECT_EQ(engine::RatingPrompt::lastAnswer(), 4);
    frame();
    EXPECT_FALSE(dialog.dialog->activeInHierarchy());
}
