#pragma once
// The developer build's test panel, opened by the "DEV" button in the top-right corner: coins,
// level-up, the tutorial step, jumps of the clock (offline earnings, the daily sign-in and
// research follow the clock) and every panel of the game, listed from the panel registry when the
// test panel opens, so that new panels appear without further code.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class UiButton;
class UiText;
}  // namespace engine

class TestPanel : public engine::Component {
public:
    static constexpr double MinuteSeconds = 60.0;

    void Toggle();
    void Open();
    void Close();
    bool IsOpen() const;

    void AddCoins(long long amount);
    void LevelUp();
    void StepTutorial(int by);
    // Moves the clock forward; the sign-in is checked again as after a night.
    void JumpClock(double seconds);
    void OpenPanel(const std::string& className);
    // The panel of the i-th button of the list.
    void OpenListedPanel(std::size_t i);

    engine::GameObject* card = nullptr;
    engine::UiText* tutorialText = nullptr;
    engine::UiText* clockText = nullptr;
    // Buttons for the panels, filled in registry order when the test panel opens.
    std::vector<engine::UiButton*> panelButtons;
    std::vector<engine::UiText*> panelTexts;
    engine::UiText* morePanelsText = nullptr;

private:
    void Refresh();
    void ListPanels();
    std::vector<std::string> names_;
};
