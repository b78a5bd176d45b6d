#pragma once
// The reveal of a car just collected: the screen darkens, the platform and its light fade in, the
// car grows on the platform and turns there, and a moment later the claim button pops up and
// ends the reveal. A car of the collection shows the collection's model of it; a car of the
// daily sign-in the daily panel's.
#include <vector>

#include "engine/tween/Tween.h"
#include "game/model/CarClass.h"
#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class RectTransform;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine
class ModelStage;

class UnLockVehiclePanel : public UIPanel {
public:
    static constexpr float CollectionScale = 0.3f;
    static constexpr float DailyScale = 1.0f;

    void awake() override;
    void Adapt() override;
    void LShow() override;
    void LHide() override;
    // The reveal of the current station's first car, as the developer tools open it.
    void ShowStandalone() override;

    // Plays the reveal of a model, grown to `scale`.
    void ShowUnLockCar(const engine::GameObject* model, float scale);
    // The reveal of a collected car with its bonus, from the model its panel keeps for it.
    void ShowCar(const CarClass& car);
    void OnClaimbtnBtnClick();

    engine::RectTransform* particleRect = nullptr;
    engine::UiImage* platformImg = nullptr;
    engine::UiImage* lampImg = nullptr;
    engine::RectTransform* carposRect = nullptr;
    engine::UiButton* claimbtnBtn = nullptr;
    engine::UiText* textText = nullptr;
    engine::UiImage* backImg = nullptr;
    engine::GameObject* effectGo = nullptr;
    // The title and the bonus of the car shown.
    engine::UiText* titleText = nullptr;
    engine::UiText* bonusText = nullptr;

    // Set when the panel is built: the studio that draws 3D models for the car anchor's picture.
    ModelStage* stage = nullptr;

    static constexpr float FadeSeconds = 0.3f;
    static constexpr float RevealDelay = 1.0f;
    static constexpr float GrowSeconds = 0.5f;

private:
    // Empties the car anchor: the stage's models and any interface model under the anchor.
    void EmptyCarAnchor();
    void PlaceModel(const engine::GameObject* model, float scale);
    void StopReveal();

    std::vector<engine::Tween> running_;
};
