/*
 * Connects the reward system to the panels. AdsController gets one handler per video type, the
 * game hooks get functions that open or query panels, and the gift button gets a listener that
 * pays coins. Panels are looked up at the moment of each call, not kept, so a missing one is
 * simply skipped. ConnectRewards sets all this up and DisconnectRewards takes it down with the
 * same hooks and owner.
 */
#include "game/ui/RewardWiring.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include "game/framework/BigInteger.h"
#include "game/framework/GoManager.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/GameHooks.h"
#include "game/model/GiftManager.h"
#include "game/model/PlayerProgress.h"
#include "game/scene/CarBehaviour.h"
#include "game/scene/CarGenerator.h"
#include "game/services/AdsController.h"
#include "game/ui/BuffVideoPanel.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/LevelUPRewardPanel.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/RandomRewardUI.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/UIManager.h"

namespace {
// The handle from the gift event's add, kept because DisconnectRewards needs it to remove the
// listener.
int giftListener = 0;

// Null both when the panel does not exist and when it exists but is closed, so one test covers
// both cases.
template <typename Panel>
Panel* showing() {
    Panel* p = UIManager::FindPanel<Panel>();
    return p && p->ShowIng() ? p : nullptr;
}

// A reward of an offer whose panel has closed meanwhile (its other button paid) is not paid again.
void connectVideoRewards() {
    auto& r = AdsController::rewards;
    r[VideoType::ClaimX3] = [](const std::any& payload) {
        // The pointer form of any_cast gives null instead of throwing when the payload is not
        // exactly a BigInteger. An earning of 200 is paid as 600.
        const auto* earning = std::any_cast<BigInteger>(&payload);
        if (auto* panel = showing<LevelUPRewardPanel>(); panel && earning)
            panel->GetEarning(*earning * BigInteger(3));
    };
    // The payload is ignored here and for the daily reward: the open panel pays from its own
    // amount.
    r[VideoType::OffLine] = [](const std::any&) {
        if (auto* panel = showing<OffLinePanel>()) panel->GetEarningx3();
    };
    r[VideoType::DailySigninX3] = [](const std::any&) {
        if (auto* panel = showing<DailyPanel>()) panel->GetEarning(3);
    };
    // The four buff rewards use FindPanel and not showing, so a watched video grants its buff even
    // if the strip is not showing at that moment.
    r[VideoType::DoubleEarning] = [](const std::any&) {
        if (auto* strip = UIManager::FindPanel<BuffVideoPanel>()) strip->GetDoubleEarning();
    };
    r[VideoType::DoubleXP] = [](const std::any&) {
        if (auto* strip = UIManager::FindPanel<BuffVideoPanel>()) strip->GetDoubleExp();
    };
    r[VideoType::DoubleSpeed] = [](const std::any&) {
        if (auto* strip = UIManager::FindPanel<BuffVideoPanel>()) strip->GetDoubleSpeed();
    };
    r[VideoType::Vip] = [](const std::any&) {
        if (auto* strip = UIManager::FindPanel<BuffVideoPanel>()) strip->GetVip();
    };
    // The coins travel in the payload, so they are paid without asking whether the bubble is still
    // visible. Collapse then removes it at once, and the burst plays at its default place.
    r[VideoType::Coin] = [](const std::any& payload) {
        if (const auto* coins = std::any_cast<BigInteger>(&payload)) CoinManager::AddCoin(*coins);
        if (auto* bubble = UIManager::FindPanel<RandomRewardUI>()) bubble->Collapse();
        if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>()) burst->ShowEffect();
    };
}

void connectOffers(GameHooks& hooks, const void* owner) {
    // Each hook is filled under the owner, and DisconnectRewards passes the same owner to clear
    // it.
    hooks.showLevelUpReward.fill(owner, [](const BigInteger& earning) {
        if (auto* panel = UIManager::FindPanel<LevelUPRewardPanel>()) panel->ShowLevelUpEarning(earning);
    });
    hooks.showOfflinePanel.fill(owner, [](const BigInteger& amount) {
        if (auto* panel = UIManager::FindPanel<OffLinePanel>()) panel->Show(amount);
    });
    hooks.showDailyPanel.fill(owner, [] {
        auto* panel = UIManager::FindPanel<DailyPanel>();
        auto* signIn = GoManager::FindController<DailySignIn>();
        if (panel && signIn) panel->Show(signIn->dailyClass);
    });
    hooks.hideBuffTimer.fill(owner, [](int buff) {
        auto* strip = UIManager::FindPanel<BuffVideoPanel>();
        if (!strip) return;
        // Buffs are numbered 0 earning, 1 experience and 2 speed; another number hides nothing.
        if (buff == 0) strip->HideEarningTimer();
        if (buff == 1) strip->HideExpTimer();
        if (buff == 2) strip->HideSpeedTimer();
    });
    hooks.rememberBuffCar.fill(owner, [](CarBehaviour* car) {
        if (auto* strip = UIManager::FindPanel<BuffVideoPanel>()) strip->car = car;
    });
    hooks.blockingPanelShowing.fill(owner, [] {
        // Looked up by name and held as a plain UIPanel, which is enough to ask whether it is
        // showing.
        const UIPanel* cars = UIManager::FindPanelNamed("CarManagerPanel");
        return showing<DailyPanel>() || showing<OffLinePanel>() || (cars && cars->ShowIng());
    });
}

// The free gift holds one level-up earning, paid with a burst at the gift button.
void connectGift() {
    giftListener = GiftManager::OnGiftBtnClickEvent.add([] {
        // Paid before any panel is looked up, so the coins do not depend on the interface being
        // there.
        CoinManager::AddCoin(PlayerProgress::LevelUPEarning());
        const GameingPanel* main = UIManager::FindPanel<GameingPanel>();
        // Each lookup passes a null on to the next, so without the main panel or its gift button
        // the burst falls back to the canvas centre.
        engine::GameObject* gift = main ? main->gameObject().find("Side/GiftBtn") : nullptr;
        // The attention wiggle stopped where it was: the box stands up again.
        if (engine::GameObject* icon = gift ? gift->find("Icon") : nullptr)
            icon->transform().setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>())
            burst->ShowEffect(gift ? UiPositionOf(gift->getComponent<engine::RectTransform>())
                                   : glm::vec2(0.0f));
    });
}
}  // namespace

// Installed as AdsController::refresh. Each panel checks readiness for itself; for the coin bubble
// CheckVideo can only withdraw an offer, never start one.
void RefreshRewardButtons() {
    if (auto* p = UIManager::FindPanel<LevelUPRewardPanel>()) p->UpdateRewardState(true);
    if (auto* p = UIManager::FindPanel<RandomRewardUI>()) p->CheckVideo();
    if (auto* p = UIManager::FindPanel<BuffVideoPanel>()) p->UpdateRewardBtn();
    if (auto* p = UIManager::FindPanel<OffLinePanel>()) p->UpdateRewardState(true);
    if (auto* p = UIManager::FindPanel<DailyPanel>()) p->UpdateRewardState(true);
    if (auto* cars = GoManager::FindController<CarGenerator>()) cars->UpdateRewardState();
}

// Pair each call with DisconnectRewards. Rewards are assigned by type and so replace each other,
// but the gift listener is added: a second connect would pay every gift twice and lose the first
// handle.
void ConnectRewards(GameHooks& hooks, const void* owner) {
    connectVideoRewards();
    connectOffers(hooks, owner);
    connectGift();
    AdsController::refresh = RefreshRewardButtons;
}

void DisconnectRewards(GameHooks& hooks, const void* owner) {
    // The handlers and the refresh function are static in AdsController and would otherwise stay
    // callable after the owner is gone.
    AdsController::rewards.clear();
    AdsController::refresh = nullptr;
    hooks.showLevelUpReward.clear(owner);
    hooks.showOfflinePanel.clear(owner);
    hooks.showDailyPanel.clear(owner);
    hooks.hideBuffTimer.clear(owner);
    hooks.rememberBuffCar.clear(owner);
    hooks.blockingPanelShowing.clear(owner);
    GiftManager::OnGiftBtnClickEvent.remove(giftListener);
}
