#pragma once
// The coin bubble: now and then, once the tutorial is over and while a video is ready, a bubble
// drifts along its path over the station; a tap on it offers five level-up earnings for a
// rewarded video. It is visible exactly while its scale is above one half.
#include <string>

#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class TweenAnimation;
class UiButton;
}  // namespace engine

class RandomRewardUI : public UIPanel {
public:
    static constexpr int RewardLevelUps = 5;

    void awake() override;
    void update() override;
    // Sends the bubble as soon as a video is ready.
    void ShowStandalone() override;
    // Runs all the time (the bubble comes and goes by itself): closing it hides nothing.
    void LHide() override {}

    void CheckVideo();
    void OnBubbleClick();
    // The reward was paid (or the offer withdrawn): the bubble goes at once.
    void Collapse();
    bool Visible() const;

    float timer = 160.0f;
    float checktimer = 25.0f;
    std::string sessionId;
    engine::GameObject* bubble = nullptr;
    engine::UiButton* bubbleBtn = nullptr;
    // Carries the bubble along its path over the station.
    engine::TweenAnimation* pathTween = nullptr;

    static constexpr const char* Scene = "scene_Coin";

private:
    bool standalone_ = false;
};
