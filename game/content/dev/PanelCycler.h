#pragma once
// The test scene `--scene panels`: the game with every panel of the registry opened in turn, a
// few seconds each, its class name in a caption. The list is read from the registry, so a new
// panel joins the cycle without further code.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class UiText;
}

class PanelCycler : public engine::Component {
public:
    static constexpr double SecondsEach = 3.0;

    void start() override;
    void update() override;
    void Next();

    engine::UiText* caption = nullptr;
    // The panel shown now, in registry order; -1 before the first.
    int current = -1;

private:
    std::vector<std::string> names_;
    double shownAt_ = 0.0;
};

// Adds the cycler and its caption to a game scene.
void BuildPanelCycler(engine::GameObject& game);
