// The offers of the main screen, pressed as a player presses them: the boost rotation and its
// grants, the boost badges and countdowns, boost cars, the coin bubble and the gift button.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/sdk/Ads.h"
#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/content/BotHand.h"
#include "game/framework/GoManager.h"
#include "game/model/BuffController.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GiftManager.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGeneratorChild.h"
#include "game/services/AdsController.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/RewardFixture.h"

namespace {
// The panels are looked up at each call, so no pointer is kept from before startGame has built
// them.
class BoostOffersTest : public RewardFixture {
protected:
    BuffVideoPanel& strip() { return *UIManager::GetPanel<BuffVideoPanel>(); }
    RandomRewardUI& bubble() { return *UIManager::GetPanel<RandomRewardUI>(); }
    // The numeric value of the offered state is the index of its button, so the order of BuffState
    // and the order of the buttons must stay matched.
    engine::UiButton* offered() { return strip().buttons[static_cast<std::size_t>(strip().state)]; }
    // Runs until a boost is offered; the game time it came at.
    double nextOffer(double within) {
        // A fatal check cannot be used in a function that returns a value. On a timeout the test
        // is marked as failed and the time returned is that of the timeout, not of an offer.
        EXPECT_TRUE(runUntil([&] { return strip().showing; }, within));
        return engine::Time::time();
    }
};
}  // namespace

TEST_F(BoostOffersTest, BoostsAreOfferedInTurnForTenSecondsEach) {
    startGame(true, true);
    const double first = nextOffer(25.0);
    EXPECT_NEAR(first, 20.0, 0.1) << "the first offer comes 20 s after start";
    EXPECT_EQ(strip().state, BuffState::Exp);
    runSeconds(0.5);
    EXPECT_TRUE(pressable(offered()));
    EXPECT_LT(strip().timerImgs[1]->fillAmount(), 1.0f) << "its ring drains";
    // The limit is one second more than the ten seconds an offer lasts; the exact length is
    // checked on the next line.
    ASSERT_TRUE(runUntil([&] { return !strip().showing; }, 11.0));
    EXPECT_NEAR(engine::Time::time() - first, 10.0, 0.1);
    runSeconds(0.5);
    EXPECT_FALSE(pressable(strip().buttons[1])) << "withdrawn without a tap";
    // Takes off the half second just run, so the gap is measured from the withdrawal itself. The
    // pause may last 20 to 29 s, with 0.1 s allowed at either end.
    const double withdrawn = engine::Time::time() - 0.5;
    const double second = nextOffer(31.0);
    EXPECT_GE(second - withdrawn, 20.0 - 0.1);
    EXPECT_LE(second - withdrawn, 29.0 + 0.1);
    EXPECT_EQ(strip().state, BuffState::Speed);
}

TEST_F(BoostOffersTest, WithoutAVideoNoBoostIsOfferedAndNothingIsPaid) {
    // Set before the game starts, so that no video can be loaded while it comes up.
    engine::Ads::setFill(engine::AdFill::Never);
    startGame(true, true);
    bool everOffered = false;
    // At 60 frames a second this is 70 s. With videos, the first offer would come at 20 s, end at
    // 30 s, and the second follow by 59 s, so two turns are covered.
    for (int i = 0; i < 60 * 70; ++i) {
        frame();
        // Checked on each frame and remembered, because an offer could come and go before the loop
        // ends.
        everOffered = everOffered || strip().showing;
    }
    EXPECT_FALSE(everOffered);
    for (engine::UiButton* b : strip().buttons) EXPECT_FALSE(pressable(b));
    EXPECT_EQ(CoinManager::coin(), BigInteger(0));
    EXPECT_FLOAT_EQ(BuffController::doubleExpTimer, 0.0f);
    EXPECT_EQ(eventCount("reward_ad_complete"), 0);
}

TEST_F(BoostOffersTest, AWatchedBoostVideoRunsTheBoostWithItsBadgeAndCountdown) {
    startGame(true, true);
    nextOffer(25.0);
    runSeconds(0.5);
    press(offered());
    watchToTheEnd();
    // The boost lasts about 50 s; the bound leaves a second for the frames run since the grant.
    EXPECT_GT(BuffController::doubleExpTimer, 49.0f);
    EXPECT_FALSE(strip().showing) << "the grant withdraws the offer";
    auto* buffs = GoManager::GetController<BuffController>();
    ASSERT_NE(buffs->xpEffect, nullptr);
    EXPECT_TRUE(buffs->xpEffect->activeInHierarchy());
    EXPECT_TRUE(strip().expTimer->activeInHierarchy());
    // About 39.5 s are left after this, and the text reads 39, so the fraction is cut off and not
    // rounded up.
    runSeconds(10.5);
    EXPECT_EQ(strip().expTimerText->text(), "39") << "whole seconds left";
    // Together with the 10.5 s above this makes 50.5 s, just past the end of the boost.
    runSeconds(40.0);
    EXPECT_FALSE(buffs->xpEffect->activeInHierarchy());
    EXPECT_FALSE(strip().expTimer->activeInHierarchy());
}

TEST_F(BoostOffersTest, TappingABoostCarAsksForItsVideoAndTheGrantMakesItAnOrdinaryCar) {
    startGame(true, true);
    // The video has to be loaded before the tap, as the advert is expected to play within a second
    // of it.
    waitForVideo();
    // The spawner's own chance is a test of the scene; here one car carries the offer.
    CarGeneratorChild& spawner = this->spawner(0, 0);
    spawner.CreateCar();
    // A new car is appended to the list, so the last entry is the one just created.
    CarBehaviour* offer = spawner.carList.back();
    // The state and the session id are set by hand, which makes this car an offer whatever the
    // spawner drew for it.
    offer->buffState = BuffState::Earning;
    offer->sessionId = "car";
    BotHand hand(*scene);
    engine::GameObject& body = offer->splineController->gameObject();
    // The condition does the tapping itself: it is tried again until TapObject reports a hit, so
    // the car may still be out of view at first.
    ASSERT_TRUE(runUntil([&] { return hand.TapObject(body); }, 30.0)) << "the car drives into view";
    ASSERT_TRUE(runUntil([] { return engine::Ads::playing(); }, 1.0));
    // The request records which reward the video is for, and the grant after the close depends on
    // the right one being there.
    EXPECT_EQ(AdsController::returntype, VideoType::DoubleEarning);
    watchToTheEnd();
    EXPECT_GT(BuffController::doubleEarningTimer, 49.0f);
    EXPECT_EQ(offer->buffState, BuffState::Vip);
    EXPECT_TRUE(GoManager::GetController<BuffController>()->earningEffect->activeInHierarchy());
}

TEST_F(BoostOffersTest, TheCoinBubblePaysFiveLevelUpEarningsForAVideo) {
    startGame(true, true);
    waitForVideo();
    // Brings the bubble forward to half a second from now, in place of its long wait.
    bubble().timer = 0.5f;
    ASSERT_TRUE(runUntil([&] { return bubble().Visible(); }, 2.0));
    runSeconds(2.0);
    press(bubble().bubbleBtn);
    watchToTheEnd();
    // The level-up earning at the start of a game is 600, so five of them make 3000.
    EXPECT_EQ(CoinManager::coin(), BigInteger(5 * 600));
    EXPECT_FALSE(bubble().Visible());
    // The restarted wait is at least 100 s; the bound leaves 5 s for the time run since the
    // restart.
    EXPECT_GE(bubble().timer, 95.0f) << "the next bubble comes 100 to 199 s after the last";
}

TEST_F(BoostOffersTest, WithoutAVideoTheBubbleNeverShows) {
    engine::Ads::setFill(engine::AdFill::Never);
    startGame(true, true);
    bubble().timer = 0.5f;
    runSeconds(3.0);
    EXPECT_FALSE(bubble().Visible());
    // The timer runs out after 0.5 s and restarts at 100 s or more. The remaining 2.5 s take it to
    // 97.5 s at the lowest.
    EXPECT_GE(bubble().timer, 97.0f) << "its timer still restarts";
}

TEST_F(BoostOffersTest, TheGiftButtonShowsTheCountdownAndClaimsAReadyGift) {
    startGame(true, true);
    runSeconds(1.0);
    auto* gift = GoManager::GetController<GiftManager>();
    ASSERT_EQ(gift->timerTxts.size(), 1u);
    EXPECT_EQ(gift->timerTxts[0]->text(), "READY!") << "the first gift is ready at once";
    EXPECT_TRUE(gift->giftAnimation->isPlaying()) << "and calls for attention";
    engine::GameObject* button = main().gameObject().find("Side/GiftBtn");
    press(button->getComponent<engine::UiButton>());
    EXPECT_EQ(CoinManager::coin(), BigInteger(600)) << "the gift holds a level-up earning";
    EXPECT_FALSE(gift->giftAnimation->isPlaying());
    // Its burst of coins and stars flies out from the button.
    auto centre = [](const engine::GameObject* o) {
        return o->getComponent<engine::RectTransform>()->screenRect().center();
    };
    const auto& bursts = UIManager::GetPanel<EarningEffectsPanel>()->effects;
    // The effects are a fixed set that is switched on and off, so the burst just started is the
    // active one.
    const auto playing = std::find_if(bursts.begin(), bursts.end(),
                                      [](const auto* b) { return b->gameObject().activeInHierarchy(); });
    ASSERT_NE(playing, bursts.end());
    const engine::GameObject* star = (*playing)->gameObject().find("Star0");
    // Near the button now and more than 60 away half a second later: the two distances together
    // show that the star flies outwards.
    EXPECT_LT(glm::distance(centre(star), centre(button)), 20.0f);
    runSeconds(0.5);
    EXPECT_GT(glm::distance(centre(star), centre(button)), 60.0f);
    runSeconds(1.0);
    const std::string left = gift->timerTxts[0]->text();
    EXPECT_EQ(left.size(), 5u) << "minutes and seconds: " << left;
    // About 1.5 s have passed since the claim, so a half-hour wait reads near 29:58. The last
    // digit is left out because the frames spent on the tap can shift it.
    EXPECT_EQ(left.substr(0, 4), "29:5") << left;
    // press would fail on a button that cannot be pressed, so the button still takes taps during
    // the countdown. It is the claim that is refused: the balance stays at 600 and does not reach
    // 1200.
    press(main().gameObject().find("Side/GiftBtn")->getComponent<engine::UiButton>());
    EXPECT_EQ(CoinManager::coin(), BigInteger(600)) << "a gift not ready gives nothing";
}
