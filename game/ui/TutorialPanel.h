#pragma once
// The tutorial over the main screen: the introduction page of a new game, then the finger (with
// its tap loop and ripples) and the spotlight that lead the player through speeding up a car,
// levelling up, claiming the triple reward and buying the first upgrade; after the tutorial, at
// the first levels, the finger hints at the level-up button when the bar has been full a while.
// Each step's change is made by the button that ends it; the panel logs the step events.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class CarGeneratorChild;
class FingerEffectUI;

class TutorialPanel : public UIPanel {
public:
    static constexpr float PageDelay = 2.0f;
    static constexpr float ContinueDelay = 4.0f;
    static constexpr float TapCycle = 1.6f;
    static constexpr float FingerBelow = 50.0f;  // the fingertip sits this far under its target
    static constexpr float HandLength = 120.0f;  // from the fingertip to the wrist

    void awake() override;
    void start() override;
    void update() override;
    void lateUpdate() override;
    void onDestroy() override;
    void Adapt() override;
    // Opened on its own (developer tools, --panel): the introduction page, whatever the step.
    void ShowStandalone() override;

    // The finger follows a scene object (the tutorial car).
    void Show(engine::GameObject* follow);
    // Finger and spotlight at an interface element's position (canvas units from the centre).
    void Show(const glm::vec2& pos);
    void HideFinger();
    void OnContinueBtnClick();
    void SpeedUpHide();
    void LevelUpHide();
    void DoubleHide();
    void UpdagrdeHide();
    void ShowLevelUpTutorial();
    void HideLevelUpTutorial();
    // Over every panel (the touch ripples and the coin burst stay on top); behind every panel.
    void BringToFront();
    void MoveBehind();

    engine::RectTransform* fingerRect = nullptr;
    engine::UiImage* fingerimgImg = nullptr;
    engine::RectTransform* fingerposRect = nullptr;
    engine::RectTransform* effectpoolRect = nullptr;
    engine::GameObject* effectTemplate = nullptr;
    std::vector<FingerEffectUI*> effects;
    engine::Ref<engine::GameObject> followPos;
    engine::GameObject* mask = nullptr;
    engine::UiText* des1Text = nullptr;
    engine::UiText* des2Text = nullptr;
    engine::UiText* des3Text = nullptr;
    engine::UiText* continueBtnText = nullptr;
    engine::UiImage* blackImage = nullptr;
    engine::RectTransform* backTrans = nullptr;
    engine::UiButton* continueBtn = nullptr;
    CarGeneratorChild* carchild1 = nullptr;

private:
    void GetCompontent();
    void FillHooks();
    void ShowPage();
    void PresentPage();
    void TapLoop(float dt);
    void StartRipple();
    void KeepATutorialCar();
    // The finger group at a position of the panel (canvas units from its centre).
    void PlaceFinger(const glm::vec2& pos);
    static void LogStep(const char* name);

    float tapTime_ = 0.0f;
    glm::vec2 fingerRest_{0.0f};  // the finger image's place between taps
    float carCheck_ = 0.0f;
    bool followInView_ = true;
    float fingerFlip_ = 1.0f;  // -1: the hand hangs from above its target
};
