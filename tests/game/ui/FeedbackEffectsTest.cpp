// The feedback effects on the running main screen: touch ripples, the circles behind usable
// buttons, the hop, the coin burst and the floating amounts that stay readable.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/model/CoinManager.h"
#include "game/model/GameHooks.h"
#include "game/ui/AddGoldTween.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/BoxBtnTween.h"
#include "game/ui/CanUpEffectUI.h"
#include "game/ui/EarningCoinPool.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/TouchEffect.h"
#include "game/ui/TouchEffectsPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {

// The effects come from fixed sets of items that are switched on and off, so the tests mostly
// count active items and run time to see them start and end.
class FeedbackEffectsTest : public GameFixture {
protected:
    GameingPanel& main() { return *UIManager::GetPanel<GameingPanel>(); }
    template <typename T>
    static int activeCount(const std::vector<T*>& items) {
        // Looks at each item's own switch, so an item still counts as active while a parent is
        // hidden.
        return static_cast<int>(std::count_if(items.begin(), items.end(),
                                              [](const T* i) { return i->gameObject().activeSelf(); }));
    }
    // The circles of the effect behind a button.
    CanUpEffectUI& circlesOf(const engine::UiButton* button) {
        // The circles are a sibling of their button, found by the button they refer to. Throwing
        // fails the test with a reason, where a reference needs something to refer to.
        engine::GameObject* parent = button->gameObject().parent();
        for (const auto& child : parent->children())
            if (auto* e = child->getComponent<CanUpEffectUI>(); e && e->button == button) return *e;
        throw std::runtime_error("no circles behind the button");
    }
    void setCoins(const BigInteger& coins) {
        CoinManager::Cost(CoinManager::coin());
        CoinManager::AddCoin(coins);
        // One frame lets the buttons take in the new balance before a test looks at them.
        frame();
    }
};

}  // namespace

TEST_F(FeedbackEffectsTest, EachTouchStartsARippleOnAnIdleItemAndATouchWithAllBusyShowsNone) {
    startGame(true, true);
    auto& touches = *UIManager::GetPanel<TouchEffectsPanel>();
    const int items = static_cast<int>(touches.effects.size());
    // Two items are needed for the second tap to find an idle one while the first still runs.
    ASSERT_GE(items, 2);
    tap({100, 500});
    ASSERT_EQ(activeCount(touches.effects), 1);
    tap({300, 700});
    EXPECT_EQ(activeCount(touches.effects), 2) << "a second item, the first still runs";
    // Takes the first active item in list order, which must be the one started by the first tap;
    // its place is compared with that tap.
    const auto first = std::find_if(touches.effects.begin(), touches.effects.end(),
                                    [](const TouchEffect* e) { return e->gameObject().activeSelf(); });
    EXPECT_NEAR(
        glm::distance((*first)->image->gameObject().getComponent<engine::RectTransform>()->anchoredPosition(),
                      PellKit::ScreenToUgui({100, 500})),
        0.0f, 1.0f);
    // As many taps as there are items, with two already busy, so the last two find none idle. All
    // of them must fall within the 1.5 s of the first ripple, or an item would be free again.
    for (int i = 2; i < items + 2; ++i) tap({50.0f + 20.0f * static_cast<float>(i), 600});
    EXPECT_EQ(activeCount(touches.effects), items);
    runSeconds(1.6);
    EXPECT_EQ(activeCount(touches.effects), 0) << "each ripple rests after 1.5 s";
}

TEST_F(FeedbackEffectsTest, CirclesGrowBehindAButtonOnlyWhileItCanBePressedAndOneStartsATick) {
    startGame(true, true);
    engine::UiButton* speed = main().bottomui->speedbtnBtns[0];
    CanUpEffectUI& circles = circlesOf(speed);
    setCoins(BigInteger(0));
    // Two seconds cover at least two ticks of 0.7 s, so an effect that ignored the button's state
    // would show by now.
    runSeconds(2.0);
    EXPECT_EQ(activeCount(circles.imageList), 0) << "nothing to buy, no circles";
    setCoins(BigInteger(1'000'000));
    ASSERT_TRUE(speed->interactable());
    // Over three seconds: one circle at most a tick (never two in a frame), three at most at a time.
    int most = 0, last = 0, starts = 0;
    for (int i = 0; i < 180; ++i) {
        frame();
        const int now = activeCount(circles.imageList);
        // Limits the rise from one frame to the next; the count may fall by more.
        EXPECT_LE(now - last, 1);
        starts += now > last;
        most = std::max(most, now);
        last = now;
    }
    EXPECT_EQ(most, 3);
    // Three seconds hold 3 / 0.7 = 4.3 intervals, so there are four or five starts depending on
    // where the first tick falls.
    EXPECT_GE(starts, 4);
    EXPECT_LE(starts, 5) << "one start every 0.7 s";
    // Hidden (the wash rows when the pumps' tab is chosen), its ticks start nothing.
    circles.gameObject().setActive(false);
    // More than four ticks pass while hidden, and none of them may be made up for when the object
    // is shown again.
    runSeconds(3.0);
    circles.gameObject().setActive(true);
    EXPECT_EQ(activeCount(circles.imageList), 0);
    // Exactly one interval holds one tick, so one circle is expected whatever the timer stood at.
    runSeconds(CanUpEffectUI::Interval);
    EXPECT_EQ(activeCount(circles.imageList), 1) << "shown again, the next tick starts one";
}

TEST_F(FeedbackEffectsTest, AHopRunsOnlyWhileActiveAndReturnsTheButtonToItsPlace) {
    startGame(true, true);
    engine::GameObject& button = main().levelupbtnBtn->gameObject();
    auto* hop = button.getComponent<BoxBtnTween>();
    ASSERT_TRUE(hop);
    auto* rect = button.getComponent<engine::RectTransform>();
    // The hop is switched off and the button shown by hand, so its resting height can be read
    // whatever the level bar says.
    hop->active = false;
    button.setActive(true);
    const float rest = rect->anchoredPosition().y;
    float highest = rest;
    // 300 frames are 5 s, longer than the 4.5 s by which an active button would have started its
    // second hop.
    for (int i = 0; i < 300; ++i) {
        frame();
        highest = std::max(highest, rect->anchoredPosition().y);
    }
    EXPECT_FLOAT_EQ(highest, rest) << "no hop while inactive";
    hop->active = true;
    // 240 frames are 4 s, past the end of the first hop and short of the next, so the button is at
    // rest when its place is checked.
    for (int i = 0; i < 240; ++i) {
        frame();
        highest = std::max(highest, rect->anchoredPosition().y);
    }
    // The highest point carried over from the first loop is the resting height, so it cannot hide
    // a hop that is too low.
    EXPECT_NEAR(highest, rest + hop->hight, 1.0f);
    // Between hops (the first ran from 2 to 3 s, the next starts at 4.5 s) it rests where it was.
    EXPECT_NEAR(rect->anchoredPosition().y, rest, 0.5f);
    EXPECT_NEAR(button.transform().localScale().x, 1.0f, 0.01f);
}

TEST_F(FeedbackEffectsTest, ACoinBurstFliesToItsTargetAndASecondOneWaitsForTheFirstToEnd) {
    startGame(true, true);
    AddGoldTween* burst = AddGoldTween::addgoldtween;
    ASSERT_TRUE(burst);
    auto* from = main().levelText->gameObject().getComponent<engine::RectTransform>();
    auto* to = main().coiniconImg->gameObject().getComponent<engine::RectTransform>();
    burst->StartTween(*from, *to);
    EXPECT_FALSE(burst->canstart);
    runSeconds(0.5);
    // The ends are swapped on purpose: had this burst been accepted, the coins would finish at the
    // level and the distances below would show it.
    burst->StartTween(*to, *from);  // dropped
    // Now at 0.95 s, just before the burst ends at 1 s, when the coins are at their target and not
    // yet hidden.
    runSeconds(0.45);
    for (engine::RectTransform* coin : burst->GoldsRect)
        EXPECT_LT(glm::distance(coin->canvasRect().center(), to->canvasRect().center()), 90.0f)
            << "the coins reach the balance, not the level";
    runSeconds(0.1);
    EXPECT_TRUE(burst->canstart);
    // Coins at rest are shrunk to nothing, not switched off, so their scale is what tells.
    for (engine::RectTransform* coin : burst->GoldsRect) EXPECT_EQ(coin->transform().localScale().x, 0.0f);
    burst->StartTween(*from, *to);
    EXPECT_FALSE(burst->canstart) << "after 1 s the next burst runs";
}

TEST_F(FeedbackEffectsTest, FloatingAmountsStayInsideTheScreenBelowTheTopBarAndShowAtTheCar) {
    startGame(true, true);
    auto& pool = *UIManager::GetPanel<EarningCoinPool>();
    // Amounts are placed from the centre of the screen, so half the size is the distance to an
    // edge.
    const glm::vec2 half = PellKit::uisize() * 0.5f;
    const float topBar = main().topImg->gameObject().getComponent<engine::RectTransform>()->sizeDelta().y;
    const glm::vec2 inside{40.0f, -100.0f};
    GameHooks::Current().showEarningText(inside, "95K");
    // This amount starts past the right edge and at the very top, the next one past the left edge,
    // so each needs moving in.
    GameHooks::Current().showEarningText({half.x + 40.0f, half.y}, "123.45M");
    GameHooks::Current().showEarningText({-half.x - 40.0f, 0.0f}, "1K");
    std::vector<EarningUI*> shown;
    // The list order has to match the order of the calls, since shown[0] is taken below to be the
    // first amount.
    for (EarningUI* item : pool.uilist)
        if (item->gameObject().activeSelf()) shown.push_back(item);
    ASSERT_EQ(shown.size(), 3u);
    // Where the grown coin lands on the screen: its anchored place times the item's scale.
    auto onScreen = [](EarningUI* item) {
        return item->earningIcon->gameObject().getComponent<engine::RectTransform>()->anchoredPosition() *
               EarningUI::Scale;
    };
    // Read before any frame has run, so the rise has not yet moved the item. Only this amount was
    // inside from the start and must stay unshifted.
    EXPECT_NEAR(glm::distance(onScreen(shown[0]), inside), 0.0f, 0.5f)
        << "an amount in view shows at the car";
    runSeconds(2.9);  // the rise is done
    for (EarningUI* item : shown) {
        const engine::Rect2D icon =
            item->earningIcon->gameObject().getComponent<engine::RectTransform>()->canvasRect();
        const engine::Rect2D text =
            item->earningText->gameObject().getComponent<engine::RectTransform>()->canvasRect();
        // Measured from the words themselves and enlarged by the item's scale, because the text's
        // rectangle need not be as wide as what it shows.
        const float textRight = text.min.x + item->earningText->preferredSize().x * EarningUI::Scale;
        const glm::vec2 size = PellKit::uisize();
        // These rectangles count from the lower left corner, so the screen runs from 0 to its
        // size, unlike the centred places passed in above.
        EXPECT_GE(icon.min.x, 0.0f);
        EXPECT_LE(textRight, size.x);
        EXPECT_LE(icon.max.y, size.y - topBar) << "below the top bar";
    }
}
