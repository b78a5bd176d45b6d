#pragma once
// The boost offers of the main screen: once the tutorial is over, a boost button (double earnings,
// double experience, triple speed, VIP cars, in turn) appears for ten seconds while its ring
// drains, and a rewarded video grants the boost; running boosts show their seconds left.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "game/scene/CarState.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class BuffController;
class CarBehaviour;

class BuffVideoPanel : public UIPanel {
public:
    static constexpr float OfferSeconds = 10.0f;
    static constexpr int BoostCount = 4;

    void awake() override;
    void update() override;
    void Adapt() override;
    // Offers the next boost as soon as a video is ready, whatever the rotation's countdown says.
    void ShowStandalone() override;
    // Runs all the time (its offers come and go by themselves): closing it hides nothing.
    void LHide() override {}

    void ShowBtn();
    void HideBtn();
    void UpdateRewardBtn();
    void GetDoubleEarning();
    void GetDoubleExp();
    void GetDoubleSpeed();
    void GetVip();
    void ShowEarningTimer();
    void ShowExpTimer();
    void ShowSpeedTimer();
    void HideEarningTimer();
    void HideExpTimer();
    void HideSpeedTimer();
    // The boost's name in analytics, by `state`.
    std::string typeStr() const;

    BuffState state = BuffState::Earning;
    float timer = 30.0f;
    bool showing = false;
    std::string sessionId;
    float checkVideoTimer = 3.0f;
    // The boost car whose tap asked for the pending video; none for the strip's own buttons.
    engine::Ref<CarBehaviour> car;

    // By BuffState: the button, its draining ring, its icon, its detail label.
    std::array<engine::UiButton*, BoostCount> buttons{};
    std::array<engine::UiImage*, BoostCount> timerImgs{};
    std::array<engine::UiImage*, BoostCount> iconImgs{};
    std::array<engine::UiText*, BoostCount> detailTexts{};
    engine::GameObject* grid = nullptr;

    // Running-boost indicators, shown while their boost runs.
    engine::GameObject* expTimer = nullptr;
    engine::GameObject* earningTimer = nullptr;
    engine::GameObject* speedTimer = nullptr;
    engine::GameObject* vipTimer = nullptr;
    engine::UiText* expTimerText = nullptr;
    engine::UiText* earningTimerText = nullptr;
    engine::UiText* speedTimerText = nullptr;
    engine::UiText* vipTimerText = nullptr;

    // Screens wider than this ratio (tablets) get the indicators where the tablet camera leaves room.
    static constexpr float WideRatio = 1.4f;
    static constexpr float TallRatio = 2.0f;

private:
    void FitScreen();
    void OnBoostBtnClick(BuffState kind);
    // Turns the boost car that asked for the video back into an ordinary car.
    void SettleCar();
    // Starts a boost, shows its running indicator and withdraws the offer.
    void Grant(bool (BuffController::*boost)(), engine::GameObject* indicator);
    // Grows a button into view (out-back) or shrinks it away.
    void ScaleButton(BuffState kind, float scale, float seconds);
    bool standalone_ = false;
};
