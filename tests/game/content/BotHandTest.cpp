// The bot's hand taps only what a player could tap, one gesture a frame.
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/content/BotHand.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/model/StationClass.h"
#include "game/ui/BottomUpgradeUI.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/UIManager.h"
#include "tests/game/support/GameFixture.h"

namespace {
class BotHandTest : public GameFixture {
protected:
    BottomUpgradeUI& bar() { return *UIManager::GetPanel<GameingPanel>()->bottomui; }
    ObjectsClass& wash() { return PlayerProgress::currentStation().object(0); }
    void richPlayer() {
        CoinManager::AddCoin(BigInteger(1'000'000'000));
        frame();
    }
};
}  // namespace

TEST_F(BotHandTest, ATapPressesTheButtonOnTheFollowingFramesThroughTheInterface) {
    startGame(true, true);
    richPlayer();
    BotHand hand(*scene);
    ASSERT_TRUE(hand.Tap(bar().speedbtnBtns[0]));
    EXPECT_FALSE(BotHand::Idle());
    EXPECT_EQ(wash().speedLevel, 1) << "nothing happens before the gesture plays";
    frame();  // the press is applied at the end of this frame
    frame();  // the next one sees it; the release is applied
    EXPECT_EQ(wash().speedLevel, 1) << "a press alone does not click";
    EXPECT_TRUE(BotHand::Idle());
    frame();
    EXPECT_EQ(wash().speedLevel, 2) << "the release over the button clicked it once";
}

TEST_F(BotHandTest, RefusesButtonsAPlayerCouldNotPress) {
    startGame(true, true);
    BotHand hand(*scene);
    EXPECT_FALSE(hand.Tap(bar().speedbtnBtns[0])) << "a player without the coins finds it disabled";
    richPlayer();
    bar().washObject->setActive(false);
    EXPECT_FALSE(hand.Tap(bar().speedbtnBtns[0])) << "hidden";
    bar().washObject->setActive(true);

    // A card laid over the button takes the press where the button is.
    engine::GameObject* cover = bar().speedbtnBtns[0]->gameObject().parent()->createChild("Cover");
    cover->addComponent<engine::RectTransform>()->stretchToParent();
    cover->addComponent<engine::UiImage>();
    EXPECT_FALSE(hand.Tap(bar().speedbtnBtns[0])) << "covered";
    EXPECT_TRUE(BotHand::Idle());
}
