#pragma once
// The floating amount a car shows when it pays: a coin and the amount rising and fading, from a
// fixed set of items (a payment with every item busy shows nothing; the coins are paid anyway).
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "game/ui/UIPanel.h"

namespace engine {
class UiImage;
class UiText;
}  // namespace engine

class EarningUI : public engine::Component {
public:
    static constexpr float Scale = 1.3f;
    void Show(const glm::vec2& pos, const std::string& text);
    void Hide();

    engine::UiImage* earningIcon = nullptr;  // parent of the amount
    engine::UiText* earningText = nullptr;
};

class EarningCoinPool : public UIPanel {
public:
    void awake() override;
    void onDestroy() override;
    void ShowEarningText(const glm::vec2& pos, const std::string& text);

    std::vector<EarningUI*> uilist;

private:
    glm::vec2 InsideScreen(const EarningUI& item, const glm::vec2& pos, const std::string& text) const;
};
