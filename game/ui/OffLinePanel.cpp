/*
 * Offers the offline earning and pays it once or three times. Show fixes the amount in getearning,
 * resets both buttons and opens a new ad session; Pay adds the coins, disables the buttons and
 * hides the panel. GetEarning and GetEarningx3 differ only in the factor they give Pay. While the
 * panel is open, update refreshes the video button on a timer, holding back as long as the daily
 * panel is showing.
 */
#include "game/ui/OffLinePanel.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/PlayerProgress.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/DailyPanel.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/UIManager.h"

void OffLinePanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    blackImg = ChildAt<engine::UiImage>(root, "Black");
    backImg = ChildAt<engine::UiImage>(root, "Back");
    earningtextText = ChildAt<engine::UiText>(root, "Back/EarningIcon/EarningText");
    videobtnImg = ChildAt<engine::UiImage>(root, "Back/VideoBtn");
    videobtnBtn = ChildAt<engine::UiButton>(root, "Back/VideoBtn");
    videotextText = ChildAt<engine::UiText>(root, "Back/VideoBtn/VideoText");
    imageImg = ChildAt<engine::UiImage>(root, "Back/VideoBtn/Image");
    titleText = ChildAt<engine::UiText>(root, "Back/Title");
    // CloseBtn sits beside Back rather than under it, so the scale-in of Back in Show does not
    // move it.
    closebtnBtn = ChildAt<engine::UiButton>(root, "CloseBtn");
    closetextText = ChildAt<engine::UiText>(root, "CloseBtn/Text");
    messageText = ChildAt<engine::UiText>(root, "Back/Message");
    if (videobtnBtn) {
        videobtnBtn->onClick.addListener([this] { OnVideoBtnClick(); });
        videoBtnTween = videobtnBtn->gameObject().getComponent<engine::TweenAnimation>();
    }
    if (closebtnBtn) closebtnBtn->onClick.addListener([this] { OnCloseBtnClick(); });
}

void OffLinePanel::Adapt() {
    if (titleText) titleText->setText(StringClass::Get(1));
    if (videotextText) videotextText->setText(StringClass::Get(2));
    if (closetextText) closetextText->setText(StringClass::Get(45));
    if (messageText) messageText->setText(StringClass::Get(104));
}

void OffLinePanel::ShowStandalone() {
    // offlineEarning serves as a rate per minute: 40 a minute gives an offer of 2400.
    Show(BigInteger(PlayerProgress::offlineEarning()) * BigInteger(StandaloneMinutes));
}

void OffLinePanel::Show(const BigInteger& earning) {
    // A second gap found while the first offer is still open adds to it rather than replacing it.
    const BigInteger offer = ShowIng() ? getearning + earning : earning;
    UIPanel::Show();
    ModalMarkerOn();
    if (backImg) {
        backImg->transform().setLocalScale(glm::vec3(0.0f));
        engine::Tweens::scaleTo(backImg->transform(), glm::vec3(1.0f), 0.4f).setEase(engine::Ease::OutBack);
    }
    // UpdateRewardState returns at once unless firstOpen is set, so this has to precede the call
    // below.
    firstOpen = true;
    // Pay left this button disabled, so each opening has to enable it again.
    if (closebtnBtn) closebtnBtn->setInteractable(true);
    if (videobtnBtn) videobtnBtn->setInteractable(false);
    UpdateRewardState(false);
    sessionId = RewardOffer::NewSession();
    RewardOffer::LogOpportunity(sessionId, videoReday, Scene);
    RewardOffer::LogShown(sessionId, videoReday, Scene, true);
    getearning = offer;
    if (earningtextText) earningtextText->setText(PellKit::BigToString(offer));
}

void OffLinePanel::LHide() {
    UIPanel::LHide();
    const UIPanel* cars = UIManager::FindPanelNamed("CarManagerPanel");
    // The modal marker stays on while the car manager panel is still open, since that panel is
    // modal too.
    if (!cars || !cars->ShowIng()) ModalMarkerOff();
}

void OffLinePanel::UpdateRewardState(bool logReady) {
    if (!firstOpen || !ShowIng() || AdDemoIOS::Videoing()) return;
    RewardOffer::UpdateVideoButton(videobtnBtn, videobtnImg, videoBtnTween, logReady, videoReday, sessionId,
                                   Scene);
}

void OffLinePanel::update() {
    getvideotimer += engine::Time::deltaTime();
    const DailyPanel* daily = UIManager::FindPanel<DailyPanel>();
    // While the daily panel is open the timer runs on without a reset, so a due refresh happens on
    // the first frame after it closes. Unlike the level-up panel, the reset here follows even when
    // UpdateRewardState returned early.
    if (getvideotimer > CheckSeconds && !(daily && daily->ShowIng())) {
        UpdateRewardState(true);
        getvideotimer = 0.0f;
    }
}

void OffLinePanel::OnVideoBtnClick() {
    HapticController::IOSFeedback(2);
    // Only starts the video; the triple payment is made by GetEarningx3.
    AdsController::ShowVideo(VideoType::OffLine, sessionId);
}

void OffLinePanel::OnCloseBtnClick() {
    SFXManager::Play(0);
    HapticController::IOSFeedback(2);
    GetEarning();
}

void OffLinePanel::GetEarning() {
    Pay(1);
}

void OffLinePanel::GetEarningx3() {
    Pay(3);
}

void OffLinePanel::Pay(int times) {
    CoinManager::AddCoin(getearning * BigInteger(times));
    // Both buttons go dead before the panel hides, so a second press during the closing cannot pay
    // the same offer again.
    if (closebtnBtn) closebtnBtn->setInteractable(false);
    if (videobtnBtn) videobtnBtn->setInteractable(false);
    if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>())
        burst->ShowEffect(UiPositionOf(earningtextText));
    Hide();
}
