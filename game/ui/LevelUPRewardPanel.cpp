/*
 * Pays out a level-up earning and raises the level. ShowLevelUpEarning opens the panel and keeps
 * the amount in getEarning, which both click handlers read later. The close button and the
 * tutorial claim end in GetEarning, which adds the coins, levels up, plays the burst and hides the
 * panel; the video route hands the amount to AdsController instead. The tutorial index steers the
 * rest: at 2 the triple claim is free and the close button is hidden, and up to 2 the video button
 * is not refreshed. Otherwise update repeats that refresh on a timer while the panel is open.
 */
#include "game/ui/LevelUPRewardPanel.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/GameingPanel.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/UIManager.h"

void LevelUPRewardPanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    blackImg = ChildAt<engine::UiImage>(root, "Black");
    backImg = ChildAt<engine::UiImage>(root, "Back");
    earningiconImg = ChildAt<engine::UiImage>(root, "Back/EarningIcon");
    earningtextText = ChildAt<engine::UiText>(root, "Back/EarningIcon/EarningText");
    videobtnImg = ChildAt<engine::UiImage>(root, "Back/VideoBtn");
    videobtnBtn = ChildAt<engine::UiButton>(root, "Back/VideoBtn");
    videotextText = ChildAt<engine::UiText>(root, "Back/VideoBtn/VideoText");
    closebtnBtn = ChildAt<engine::UiButton>(root, "Back/CloseBtn");
    closetextText = ChildAt<engine::UiText>(root, "Back/CloseBtn/Text");
    titleText = ChildAt<engine::UiText>(root, "Back/Title");
    if (videobtnBtn) {
        videobtnBtn->onClick.addListener([this] { OnVideoBtnClick(); });
        videoBtnTween = videobtnBtn->gameObject().getComponent<engine::TweenAnimation>();
    }
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnClick(); });
}

void LevelUPRewardPanel::Adapt() {
    if (videotextText) videotextText->setText(StringClass::Get(2));
    if (titleText) titleText->setText(StringClass::Get(17));
    if (closetextText) closetextText->setText(StringClass::Get(45));
}

void LevelUPRewardPanel::ShowStandalone() {
    ShowLevelUpEarning(GameController::LevelUPEarning());
}

void LevelUPRewardPanel::ShowLevelUpEarning(const BigInteger& earning) {
    Show();
    getEarning = earning;
    if (earningtextText) earningtextText->setText(PellKit::BigToString(earning));
}

void LevelUPRewardPanel::LogButton(const char* name) const {
    GameController::AnalyticsLogEvent("btn_click",
                                      {{"level_id", GameController::gameLevel},
                                       {"name", name},
                                       {"scene", "scene_" + GameController::currentStationStr()}},
                                      false);
}

void LevelUPRewardPanel::LShow() {
    UIPanel::LShow();
    // Disabled first because UpdateRewardState returns early up to tutorial index 2 and would
    // leave the button as the last opening left it.
    if (videobtnBtn) videobtnBtn->setInteractable(false);
    LogButton("levelup_show");
    PlayModalPopIn(backImg ? &backImg->gameObject() : nullptr,
                   closebtnBtn ? &closebtnBtn->gameObject() : nullptr, 2);
    SetShown(mask, true);
    UpdateRewardState(false);
    sessionId = RewardOffer::NewSession();
    const int t = TutorialController::tutorialIndex();
    // At index 3 or below an opening logs neither the opportunity nor the shown event.
    if (t > 3) {
        RewardOffer::LogOpportunity(sessionId, videoReday, Scene);
        RewardOffer::LogShown(sessionId, videoReday, Scene, true);
    }
    if (t == 2) {
        // The tutorial's claim step: the triple reward is free, and the only way on.
        GameHooks::Current().showTutorialFingerAt(UiPositionOf(videobtnBtn));
        SetShown(closebtnBtn, false);
        if (videobtnBtn) videobtnBtn->setInteractable(true);
        if (videobtnImg) videobtnImg->setColor(glm::vec4(1.0f));
    } else {
        // Shown again explicitly, since an earlier opening at index 2 may have hidden it.
        SetShown(closebtnBtn, true);
    }
}

void LevelUPRewardPanel::LHide() {
    UIPanel::LHide();
    LogButton("levelup_close");
    ModalMarkerOff();
}

// The timer restarts only when the refresh really runs. While an ad plays, getvideotimer keeps
// growing, so the first update after the guard clears refreshes at once.
void LevelUPRewardPanel::UpdateRewardState(bool logReady) {
    if (!firstOpen || !ShowIng() || AdDemoIOS::Videoing() || TutorialController::tutorialIndex() <= 2) return;
    RewardOffer::UpdateVideoButton(videobtnBtn, videobtnImg, videoBtnTween, logReady, videoReday, sessionId,
                                   Scene);
    getvideotimer = 0.0f;
}

void LevelUPRewardPanel::update() {
    getvideotimer += engine::Time::deltaTime();
    // With frames of 0.5 s the sum is 2.0 on the fourth, which fails the strict test, so the
    // refresh comes on the fifth at 2.5.
    if (getvideotimer > CheckSeconds) UpdateRewardState(true);
}

void LevelUPRewardPanel::OnVideoBtnClick() {
    HapticController::IOSFeedback(2);
    if (TutorialController::tutorialIndex() == 2) {
        // An earning of 500 pays 1500. The index moves to 3 before UpdateTutorial is called on the
        // main screen, and the return below keeps this claim from also starting a video.
        GetEarning(getEarning * BigInteger(3));
        TutorialController::setTutorialIndex(3);
        if (auto* main = UIManager::FindPanel<GameingPanel>()) main->UpdateTutorial();
        GameHooks::Current().hideClaimHint();
        return;
    }
    // No coins are added here; the amount is passed on untripled.
    AdsController::ShowVideo(VideoType::ClaimX3, sessionId, getEarning);
}

void LevelUPRewardPanel::OnCloseBtnClick() {
    HapticController::IOSFeedback(2);
    GetEarning(getEarning);
    SFXManager::Play(0);
}

void LevelUPRewardPanel::GetEarning(const BigInteger& amount) {
    CoinManager::AddCoin(amount);
    // Without a controller instance the coins are still paid and only the level-up is skipped.
    if (GameController::_instance) GameController::_instance->LevelUp();
    if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>())
        burst->ShowEffect(UiPositionOf(earningtextText));
    Hide();
}
