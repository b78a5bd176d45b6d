#pragma once
// The level-up reward: opened by the main screen's level-up button with the level-up earning; its
// close button pays the earning and levels up, its video button pays three times as much after a
// rewarded video (and, in the tutorial's claim step, at once and without one).
#include <string>

#include "game/framework/BigInteger.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class TweenAnimation;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class LevelUPRewardPanel : public UIPanel {
public:
    static constexpr float CheckSeconds = 2.0f;

    void awake() override;
    void update() override;
    void LShow() override;
    void LHide() override;
    void Adapt() override;
    // Opens with the earning of the current level, as the level-up button does.
    void ShowStandalone() override;

    void ShowLevelUpEarning(const BigInteger& earning);
    void GetEarning(const BigInteger& amount);
    void UpdateRewardState(bool logReady);
    void OnVideoBtnClick();
    void OnCloseBtnClick();

    float getvideotimer = 0.0f;
    int videoReday = 0;
    std::string sessionId;
    engine::TweenAnimation* videoBtnTween = nullptr;
    BigInteger getEarning;
    engine::GameObject* mask = nullptr;

    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiImage* earningiconImg = nullptr;
    engine::UiText* earningtextText = nullptr;
    engine::UiImage* videobtnImg = nullptr;
    engine::UiButton* videobtnBtn = nullptr;
    engine::UiText* videotextText = nullptr;
    engine::UiButton* closebtnBtn = nullptr;
    engine::UiText* closetextText = nullptr;
    engine::UiText* titleText = nullptr;

    static constexpr const char* Scene = "scene_LevelUp";

private:
    void LogButton(const char* name) const;
};
