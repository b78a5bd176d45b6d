#pragma once
// Welcome back: the coins the stations earned while the game was closed, paid once by the close
// button or three times after a rewarded video.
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

class OffLinePanel : public UIPanel {
public:
    static constexpr float CheckSeconds = 2.0f;
    // A standalone opening offers what an hour away would have earned.
    static constexpr int StandaloneMinutes = 60;

    void awake() override;
    void update() override;
    void LHide() override;
    void Adapt() override;
    void ShowStandalone() override;

    void Show(const BigInteger& earning);
    void GetEarning();
    void GetEarningx3();
    void UpdateRewardState(bool logReady);
    void OnVideoBtnClick();
    void OnCloseBtnClick();

    float getvideotimer = 0.0f;
    int videoReday = 0;
    std::string sessionId;
    engine::TweenAnimation* videoBtnTween = nullptr;
    BigInteger getearning;

    engine::UiImage* blackImg = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::UiText* earningtextText = nullptr;
    engine::UiImage* videobtnImg = nullptr;
    engine::UiButton* videobtnBtn = nullptr;
    engine::UiText* videotextText = nullptr;
    engine::UiImage* imageImg = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiButton* closebtnBtn = nullptr;
    engine::UiText* closetextText = nullptr;
    engine::UiText* messageText = nullptr;

    static constexpr const char* Scene = "scene_OffLine";

private:
    void Pay(int times);
};
