#pragma once
// The store's rating dialog, drawn by the game whenever the rating prompt is asked for (a level-up
// or the settings' rate button): five stars, "Submit" once a star is chosen, and "Not Now". The
// answer goes back to the rating prompt, which records it.
#include <array>

#include "game/ui/UIPanel.h"

namespace engine {
class GameObject;
class UiButton;
class UiImage;
class UiText;
}  // namespace engine

class RatingDialogPanel : public UIPanel {
public:
    static constexpr int StarCount = 5;

    void awake() override;
    void update() override;
    void Adapt() override;
    // Asks the rating prompt for its dialog.
    void ShowStandalone() override;
    // Follows the rating prompt: closing it hides nothing, the answer closes the dialog.
    void LHide() override {}

    void OnStarClick(int stars);
    void OnSubmitClick();
    void OnLaterClick();

    engine::GameObject* dialog = nullptr;
    engine::GameObject* back = nullptr;
    std::array<engine::UiButton*, StarCount> starBtns{};
    engine::UiButton* submitBtn = nullptr;
    engine::UiButton* laterBtn = nullptr;
    engine::UiText* titleText = nullptr;
    engine::UiText* messageText = nullptr;
    engine::UiText* submitText = nullptr;
    engine::UiText* laterText = nullptr;
    int stars = 0;

private:
    void Open();
    void ShowStars();
    bool open_ = false;
};
