/*
 * Shows the seven sign-in days and pays out today's reward. Show draws the days and picks one of
 * three layouts: nothing to collect, a car day with the sign button alone, or a coin day with a
 * video offer too. While the panel is open, update rechecks the video button on a timer, and
 * GetEarning signs in, pays and closes.
 */
#include "game/ui/DailyPanel.h"

#include "engine/time/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/StringClass.h"
#include "game/model/CoinManager.h"
#include "game/model/DailySignIn.h"
#include "game/model/TutorialController.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/HapticController.h"
#include "game/services/SFXManager.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/DailyUI.h"
#include "game/ui/EffectPanels.h"
#include "game/ui/OffLinePanel.h"
#include "game/ui/RewardOffer.h"
#include "game/ui/UIManager.h"

void DailyPanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    blackImg = ChildAt<engine::UiImage>(root, "Black");
    backImg = ChildAt<engine::UiImage>(root, "Back");
    titleText = ChildAt<engine::UiText>(root, "Back/Title");
    contentObj = root.find("Back/Content");
    signbtnBtn = ChildAt<engine::UiButton>(root, "Back/SignBtn");
    signtextText = ChildAt<engine::UiText>(root, "Back/SignBtn/SignText");
    videobtnImg = ChildAt<engine::UiImage>(root, "Back/VideoBtn");
    videobtnBtn = ChildAt<engine::UiButton>(root, "Back/VideoBtn");
    videotextText = ChildAt<engine::UiText>(root, "Back/VideoBtn/VideoText");
    videoiconImg = ChildAt<engine::UiImage>(root, "Back/VideoBtn/VideoIcon");
    tomorrowText = ChildAt<engine::UiText>(root, "Back/Tomorrow");
    // Day widgets already supplied are kept; the search, which includes inactive ones, is only a
    // fallback. Their order must follow the days, since Show pairs them by position.
    if (dailyuis.empty() && contentObj) dailyuis = contentObj->getComponentsInChildren<DailyUI>(true);
    if (signbtnBtn) signbtnBtn->onClick.addListener([this] { OnSignBtnClick(); });
    if (videobtnBtn) {
        videobtnBtn->onClick.addListener([this] { OnVideoBtnClick(); });
        videoBtnTween = videobtnBtn->gameObject().getComponent<engine::TweenAnimation>();
    }
}

void DailyPanel::Adapt() {
    if (titleText) titleText->setText(StringClass::Get(43));
    if (videotextText) videotextText->setText(StringClass::Get(2));
    if (signtextText) signtextText->setText(StringClass::Get(45));
    if (tomorrowText) tomorrowText->setText(StringClass::Get(109));
}

void DailyPanel::ShowStandalone() {
    if (auto* signIn = GoManager::FindController<DailySignIn>()) {
        // The state is refreshed first because Show draws straight from dailyClass.
        signIn->UpdateDailyState();
        Show(signIn->dailyClass);
    }
}

const DailyClass* DailyPanel::Today() const {
    const auto* signIn = GoManager::FindController<DailySignIn>();
    // Outside 0 to 6 there is no current day, and callers get null.
    if (!signIn || signIn->todayindex < 0 || signIn->todayindex >= 7) return nullptr;
    return &signIn->dailyClass[static_cast<std::size_t>(signIn->todayindex)];
}

void DailyPanel::RedrawDays() {
    for (DailyUI* day : dailyuis) day->UpdateInfo();
}

void DailyPanel::Show(const std::array<DailyClass, 7>& dailys) {
    UIPanel::Show();
    ModalMarkerOn();
    if (backImg) {
        backImg->transform().setLocalScale(glm::vec3(0.0f));
        engine::Tweens::scaleTo(backImg->transform(), glm::vec3(1.0f), 0.4f).setEase(engine::Ease::OutBack);
    }
    // Disabled to begin with, so it can't be pressed on the strength of an earlier showing's
    // state.
    if (videobtnBtn) videobtnBtn->setInteractable(false);
    bool nothingToGet = true;
    for (std::size_t i = 0; i < dailyuis.size() && i < dailys.size(); ++i) {
        dailyuis[i]->UpdateInfo(dailys[i]);
        // Stays true only if none of the days drawn is waiting to be collected; a single ToGet day
        // clears it.
        nothingToGet = nothingToGet && dailys[i].state != DailyRewradState::ToGet;
    }
    UpdateRewardState(false);
    SetShown(tomorrowText, nothingToGet);
    if (nothingToGet) {
        SetShown(videobtnBtn, false);
        SetShown(signbtnBtn, false);
        // With nothing to claim this is the way out; when there is a reward the close button is
        // hidden and the sign button takes its place.
        SetShown(closeBtn, true);
        return;
    }
    SetShown(closeBtn, false);
    SetShown(signbtnBtn, true);
    const DailyClass* today = Today();
    // A carid of 0 or more marks a car day. The video offer is left out there, as GetEarning
    // multiplies coins only.
    if (today && today->carid() >= 0) {
        SetShown(videobtnBtn, false);
        return;
    }
    // Each offer gets its own session id, made before the two log calls and later passed along
    // with the video request.
    sessionId = RewardOffer::NewSession();
    SetShown(videobtnBtn, true);
    RewardOffer::LogOpportunity(sessionId, videoReday, Scene);
    RewardOffer::LogShown(sessionId, videoReday, Scene, true);
}

void DailyPanel::UpdateRewardState(bool logReady) {
    // Returning here leaves the timer running, so once it has passed CheckSeconds update tries
    // again each frame until the check goes through and resets it.
    if (AdDemoIOS::Videoing() || TutorialController::tutorialIndex() < 4 || !ShowIng() || !videobtnBtn ||
        !videobtnBtn->gameObject().activeSelf())
        return;
    RewardOffer::UpdateVideoButton(videobtnBtn, videobtnImg, videoBtnTween, logReady, videoReday, sessionId,
                                   Scene);
    getvideotimer = 0.0f;
}

void DailyPanel::update() {
    getvideotimer += engine::Time::deltaTime();
    if (getvideotimer > CheckSeconds) UpdateRewardState(true);
}

void DailyPanel::OnSignBtnClick() {
    GetEarning(1);
    SFXManager::Play(2);
}

void DailyPanel::OnVideoBtnClick() {
    // Only requests the video, under the session of the current offer; no reward is paid and the
    // panel isn't closed here.
    AdsController::ShowVideo(VideoType::DailySigninX3, sessionId);
    SFXManager::Play(2);
}

// n multiplies the coins: a reward of 500 with n = 3 pays 1500, while the sign button passes 1.
// Without the sign-in controller nothing is paid and the panel stays open.
void DailyPanel::GetEarning(int n) {
    auto* signIn = GoManager::FindController<DailySignIn>();
    if (!signIn) return;
    // Signing in comes before the redraw so that the days show their new state.
    signIn->SignIn();
    RedrawDays();
    const DailyClass* today = Today();
    // On a car day no coins are added and no burst plays; the panel just closes.
    if (today && today->carid() < 0) {
        CoinManager::AddCoin(today->CoinReward() * BigInteger(n));
        if (auto* burst = UIManager::FindPanel<EarningEffectsPanel>())
            burst->ShowEffect(UiPositionOf(backImg));
    }
    Hide();
}

void DailyPanel::OnCloseBtnClick() {
    HapticController::IOSFeedback(2);
    Hide();
}

void DailyPanel::LHide() {
    UIPanel::LHide();
    const OffLinePanel* offline = UIManager::FindPanel<OffLinePanel>();
    // The offline panel may still be open, and it needs the modal marker to stay on.
    if (!offline || !offline->ShowIng()) ModalMarkerOff();
}
