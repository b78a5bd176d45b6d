/*
 * Assembles the reward interface under the "[UI]" object and ties its controls to the game's
 * controllers. The car studio comes first because the reward panels take it as an argument; the
 * top bar's pieces come back in one struct, whose pointers are then handed to the gameplay panel,
 * the BuffController and the GiftManager.
 */
#include "game/content/ui/RewardContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiButton.h"
#include "game/content/PortraitContent.h"
#include "game/content/ui/AdvertContent.h"
#include "game/content/ui/BoostOffersContent.h"
#include "game/content/ui/RewardPanelsContent.h"
#include "game/model/BuffController.h"
#include "game/model/GiftManager.h"
#include "game/services/HapticController.h"
#include "game/ui/GameingPanel.h"

using engine::GameObject;

void BuildRewardInterface(GameObject& game, const CarTemplates& cars) {
    GameObject* ui = game.find("[UI]");
    // Without the interface root nothing is built, not even the studio.
    if (!ui) return;
    CarRenderCamera* dailyCars = BuildDailyCarStudio(game, cars);
    BuildBoostOffers(*ui);
    BuildRewardPanels(*ui, dailyCars);
    BuildAdvertOverlays(*ui);

    const MainScreenRewards top = BuildMainScreenRewards(*ui);
    // Each tie is optional: a missing object or component skips that tie and leaves the others
    // working.
    if (GameObject* main = ui->find("GameingPanel"))
        if (auto* panel = main->getComponent<GameingPanel>(); panel && top.giftButton)
            panel->giftBtn = &top.giftButton->gameObject();
    if (GameObject* node = game.find("[Controllers]/BuffController"))
        if (auto* buffs = node->getComponent<BuffController>()) {
            buffs->earningEffect = top.earningEffect;
            buffs->xpEffect = top.xpEffect;
        }
    if (GameObject* node = game.find("[Controllers]/GiftManager"))
        if (auto* gift = node->getComponent<GiftManager>()) {
            gift->timerTxts = {top.giftTimer};
            gift->giftAnimation = top.giftAnimation;
            // The listener keeps a raw pointer, so the GiftManager has to outlive the button.
            if (top.giftButton)
                top.giftButton->onClick.addListener([gift] {
                    HapticController::IOSFeedback(1);
                    gift->OnGiftBtnClick();
                });
        }
}
