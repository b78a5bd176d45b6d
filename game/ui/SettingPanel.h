#pragma once
// Settings: the button that asks the player to rate the game and the same haptics and sound
// toggles as the main screen's top bar (a toggle here moves the main screen's icons too).
#include "game/ui/UIPanel.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class SettingPanel : public UIPanel {
public:
    void awake() override;
    void Adapt() override;
    void LShow() override;
    void LHide() override;

    void UpdateShake();
    void UpdateSound();
    void OnRateBtnBtnClick();
    void OnShakeBtnBtnClick();
    void OnSoundBtnBtnClick();
    void OnCloseBtnBtnClick();

    engine::UiImage* backImg = nullptr;
    engine::UiImage* contentImg = nullptr;
    engine::UiImage* settingiconImg = nullptr;
    engine::UiImage* ratebtnImg = nullptr;
    engine::UiButton* ratebtnBtn = nullptr;
    engine::UiText* ratetextText = nullptr;
    engine::UiImage* shakebtnImg = nullptr;
    engine::UiButton* shakebtnBtn = nullptr;
    engine::UiImage* shakeonImg = nullptr;
    engine::UiImage* shakeoffImg = nullptr;
    engine::UiImage* soundbtnImg = nullptr;
    engine::UiButton* soundbtnBtn = nullptr;
    engine::UiImage* soundonImg = nullptr;
    engine::UiImage* soundoffImg = nullptr;
    engine::UiImage* closebtnImg = nullptr;
    engine::UiButton* closebtnBtn = nullptr;

private:
    void GetCompontent();
};
