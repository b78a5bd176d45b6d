#pragma once
// The seven-day sign-in: the cycle's days, today's claim (coins once, three times after a
// rewarded video, or today's car) and, when nothing is left to claim today, only a close button.
#include <array>
#include <string>
#include <vector>

#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class TweenAnimation;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class DailyClass;
class DailyUI;

class DailyPanel : public UIPanel {
public:
    static constexpr float CheckSeconds = 3.0f;

    void awake() override;
    void update() override;
    void LHide() override;
    void Adapt() override;
    // Opens with the cycle as it stands today.
    void ShowStandalone() override;

    void Show(const std::array<DailyClass, 7>& dailys);
    void GetEarning(int n);
    void UpdateRewardState(bool logReady);
    void OnCloseBtnClick();
    void OnSignBtnClick();
    void OnVideoBtnClick();

    float getvideotimer = 0.0f;
    int videoReday = 0;
    std::string sessionId;
    engine::TweenAnimation* videoBtnTween = nullptr;
    std::vector<DailyUI*> dailyuis;
    engine::UiButton* closeBtn = nullptr;
    // One model per daily car id, placed under a car day's anchor.
    std::vector<engine::GameObject*> carModels;

    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiText* titleText = nullptr;
    engine::GameObject* contentObj = nullptr;
    engine::UiButton* signbtnBtn = nullptr;
    engine::UiText* signtextText = nullptr;
    engine::UiImage* videobtnImg = nullptr;
    engine::UiButton* videobtnBtn = nullptr;
    engine::UiText* videotextText = nullptr;
    engine::UiImage* videoiconImg = nullptr;
    // Says when the next reward comes, while today's is claimed.
    engine::UiText* tomorrowText = nullptr;

    static constexpr const char* Scene = "scene_DailySigninX3";

private:
    // Today's day of the cycle (the one signing claims).
    const DailyClass* Today() const;
    void RedrawDays();
};
