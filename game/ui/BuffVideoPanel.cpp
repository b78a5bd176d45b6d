/*
 * Rotates four rewarded-video boost offers through one countdown and applies the boost that was
 * earned. update() runs timer down; below OfferSeconds it calls ShowBtn(), which steps state to
 * the next boost, and HideBtn() restarts the wait. A tap goes to AdsController with the offer's
 * sessionId, and the Get functions start the boost and withdraw the offer. state must keep naming
 * the button on screen until HideBtn() has shrunk it, since showing, hiding and analytics read it.
 */
#include "game/ui/BuffVideoPanel.h"

#include <cmath>

#include "engine/random/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/GoManager.h"
#include "game/framework/PellKit.h"
#include "game/framework/StringClass.h"
#include "game/model/BuffController.h"
#include "game/model/TutorialController.h"
#include "game/scene/CameraController.h"
#include "game/scene/CarBehaviour.h"
#include "game/services/AdDemoIOS.h"
#include "game/services/AdsController.h"
#include "game/services/HapticController.h"
#include "game/ui/ChildLookup.h"
#include "game/ui/RewardOffer.h"

namespace {
// These tables, like the panel's arrays, are indexed by BuffState, so a reordering must be made in
// each of them at once.
constexpr const char* ButtonPaths[] = {"DoubleEarningBtn", "DoubleExpBtn", "DoubleSpeedBtn", "VipBtn"};
// The VIP button's children carry the speed button's names.
constexpr const char* TimerPaths[] = {"DoubleEarningBtn/DoubleEarningTimer", "DoubleExpBtn/DoubleExpTimer",
                                      "DoubleSpeedBtn/DoubleSpeedTimer", "VipBtn/DoubleSpeedTimer"};
constexpr const char* IconPaths[] = {"DoubleEarningBtn/DoubleEarningIcon", "DoubleExpBtn/DoubleExpIcon",
                                     "DoubleSpeedBtn/DoubleSpeedIcon", "VipBtn/DoubleSpeedIcon"};
constexpr VideoType Videos[] = {VideoType::DoubleEarning, VideoType::DoubleXP, VideoType::DoubleSpeed,
                                VideoType::Vip};
constexpr const char* Highlight = "<color='#ffaf56'>";

std::size_t slot(BuffState kind) {
    return static_cast<std::size_t>(kind);
}
// The fraction is cut off, so 9.8 s left reads 9 and the last second reads 0.
void setSeconds(engine::UiText* label, float left) {
    if (label) label->setText(std::to_string(static_cast<int>(left)));
}
}  // namespace

void BuffVideoPanel::awake() {
    UIPanel::awake();
    engine::GameObject& root = gameObject();
    for (int i = 0; i < BoostCount; ++i) {
        buttons[i] = ChildAt<engine::UiButton>(root, ButtonPaths[i]);
        timerImgs[i] = ChildAt<engine::UiImage>(root, TimerPaths[i]);
        iconImgs[i] = ChildAt<engine::UiImage>(root, IconPaths[i]);
        if (engine::GameObject* b = root.find(ButtonPaths[i])) {
            b->transform().setLocalScale(glm::vec3(0.0f));
            if (buttons[i]) {
                const auto kind = static_cast<BuffState>(i);
                buttons[i]->onClick.addListener([this, kind] { OnBoostBtnClick(kind); });
            }
        }
    }
    grid = root.find("Grid");
    FitScreen();
}

void BuffVideoPanel::FitScreen() {
    const float ratio = PellKit::Ratio();
    if (auto* rect = grid ? grid->getComponent<engine::RectTransform>() : nullptr) {
        // The tablet place is absolute, while the tall-screen case moves the grid 50 units down
        // from where it stands, so this may run only once per panel; awake() is its one caller.
        if (ratio < WideRatio)
            rect->setAnchoredPosition({256.0f, -177.0f});
        else if (ratio > TallRatio)
            rect->setAnchoredPosition(rect->anchoredPosition() - glm::vec2(0.0f, 50.0f));
    }
    // The short interface of a tablet has no room under the right-hand buttons: the offer stands
    // beside them, just above the bottom bar.
    if (ratio < WideRatio)
        for (engine::UiButton* b : buttons)
            if (auto* rect = b ? b->gameObject().getComponent<engine::RectTransform>() : nullptr)
                rect->setAnchoredPosition({-230.0f, 540.0f});
}

void BuffVideoPanel::Adapt() {
    const std::string x2 = std::string(Highlight) + "  X2</color>";
    const int ids[] = {32, 34, 33};  // earnings, experience, speed: by BuffState
    for (int i = 0; i < 3; ++i)
        if (detailTexts[i]) detailTexts[i]->setText(StringClass::Get(ids[i]) + x2);
    if (detailTexts[3]) detailTexts[3]->setText(std::string(Highlight) + StringClass::Get(35) + "</color>");
}

std::string BuffVideoPanel::typeStr() const {
    switch (state) {
        case BuffState::Earning:
            return "DoubleEarning";
        case BuffState::Exp:
            return "DoubleExp";
        case BuffState::Speed:
            return "DoubleSpeed";
        case BuffState::Vip:
            return "Vip";
    }
    return "";
}

void BuffVideoPanel::ScaleButton(BuffState kind, float scale, float seconds) {
    engine::UiButton* b = buttons[slot(kind)];
    if (!b) return;
    engine::GameObject& o = b->gameObject();
    engine::Tweens::killTweensOf(&o);
    auto tween = engine::Tweens::scaleTo(o.transform(), glm::vec3(scale), seconds);
    // Out-back overshoots its end value, which on the way to zero would turn the scale negative,
    // so only growth uses it.
    if (scale > 0.0f) tween.setEase(engine::Ease::OutBack);
}

// ---------------------------------------------------------------- the rotation

void BuffVideoPanel::ShowStandalone() {
    Show();
    standalone_ = true;
}

void BuffVideoPanel::update() {
    const float dt = engine::Time::deltaTime();
    if (standalone_ && !showing && AdDemoIOS::RewardReady()) {
        standalone_ = false;
        // The subtraction below takes timer under OfferSeconds in this same frame, so the offer
        // opens at once if the tutorial allows it.
        timer = OfferSeconds;
    }
    timer -= dt;
    // During the tutorial the countdown runs through to HideBtn() and starts over with nothing
    // shown. If the tutorial passes index 3 with 4 s left, the offer opens for those 4 s with its
    // ring at 0.4.
    if (timer < OfferSeconds) {
        if (!showing && TutorialController::tutorialIndex() > 3) ShowBtn();
        for (engine::UiImage* ring : timerImgs)
            if (ring) ring->setFillAmount(std::max(0.0f, timer) / OfferSeconds);
        if (timer < 0.0f) HideBtn();
    }
    if (BuffController::doubleExpTimer > 0.0f) setSeconds(expTimerText, BuffController::doubleExpTimer);
    if (BuffController::doubleEarningTimer > 0.0f)
        setSeconds(earningTimerText, BuffController::doubleEarningTimer);
    if (BuffController::doubleSpeedTimer > 0.0f) setSeconds(speedTimerText, BuffController::doubleSpeedTimer);
    checkVideoTimer -= dt;
    if (checkVideoTimer < 0.0f) {
        checkVideoTimer = 2.0f;
        UpdateRewardBtn();
    }
}

void BuffVideoPanel::ShowBtn() {
    // An open modal restarts the wait before state is stepped, so the boost due next keeps its
    // turn.
    if (CameraController::ModalOpen()) {
        HideBtn();
        return;
    }
    // Stepping comes first, so a new panel, which starts at Earning, offers experience first, and
    // Vip, 3, wraps round to 0.
    state = static_cast<BuffState>((static_cast<int>(state) + 1) % BoostCount);
    sessionId = RewardOffer::NewSession();
    const std::string scene = "scene_" + typeStr();
    const bool ready = AdDemoIOS::RewardReady();
    if (ready) {
        showing = true;
        ScaleButton(state, 1.0f, 0.4f);
        RewardOffer::LogShown(sessionId, 1, scene, false);
    } else {
        if (AdDemoIOS::_instance) AdDemoIOS::_instance->LoadRewardVideo();
        // No button is up yet; this call is for its new countdown. The boost just stepped to loses
        // its turn, and the opportunity is still logged, as not ready.
        HideBtn();
    }
    RewardOffer::LogOpportunity(sessionId, ready ? 1 : 0, scene);
}

void BuffVideoPanel::HideBtn() {
    ScaleButton(state, 0.0f, 0.3f);
    // With at least 30 s on the clock and offers opening below 10, the next try is some 20 s away
    // or more.
    timer = static_cast<float>(engine::Random::game().range(30, 40));
    showing = false;
}

void BuffVideoPanel::UpdateRewardBtn() {
    // A playing video may leave none ready, so the offer is withdrawn only when no video is on, no
    // modal is open and the button is up.
    if (AdDemoIOS::Videoing() || CameraController::ModalOpen() || AdDemoIOS::RewardReady() || !showing)
        return;
    RewardOffer::LogChanged(sessionId, false, "scene_" + typeStr());
    HideBtn();
}

void BuffVideoPanel::OnBoostBtnClick(BuffState kind) {
    HapticController::IOSFeedback(1);
    // The strip's own button must not settle a boost car left over from an earlier request; for
    // Vip, GetVip() drops the car itself.
    if (kind != BuffState::Vip) car.reset();
    AdsController::ShowVideo(Videos[slot(kind)], sessionId);
}

// ---------------------------------------------------------------- grants

void BuffVideoPanel::SettleCar() {
    if (CarBehaviour* c = car.get()) c->ChangeState();
    car.reset();
}

void BuffVideoPanel::Grant(bool (BuffController::*boost)(), engine::GameObject* indicator) {
    SettleCar();
    if (auto* buffs = GoManager::FindController<BuffController>()) (buffs->*boost)();
    SetShown(indicator, true);
    HideBtn();
}

void BuffVideoPanel::GetDoubleEarning() {
    Grant(&BuffController::GetDoubleEarningBuff, earningTimer);
}

void BuffVideoPanel::GetDoubleExp() {
    Grant(&BuffController::GetDoubleExpBuff, expTimer);
}

void BuffVideoPanel::GetDoubleSpeed() {
    Grant(&BuffController::GetDoubleSpeedBuff, speedTimer);
}

void BuffVideoPanel::GetVip() {
    // The car is let go without ChangeState(), and no indicator is shown, unlike the boosts that
    // go through Grant().
    car.reset();
    if (auto* buffs = GoManager::FindController<BuffController>()) buffs->GetVip();
    HideBtn();
}

void BuffVideoPanel::ShowEarningTimer() {
    SetShown(earningTimer, true);
}
void BuffVideoPanel::ShowExpTimer() {
    SetShown(expTimer, true);
}
void BuffVideoPanel::ShowSpeedTimer() {
    SetShown(speedTimer, true);
}
void BuffVideoPanel::HideEarningTimer() {
    SetShown(earningTimer, false);
}
void BuffVideoPanel::HideExpTimer() {
    SetShown(expTimer, false);
}
void BuffVideoPanel::HideSpeedTimer() {
    SetShown(speedTimer, false);
}
