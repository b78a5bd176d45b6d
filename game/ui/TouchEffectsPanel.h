#pragma once
// A ripple under every touch: each press of the pointer starts the first idle ripple of the set
// where it went down; with every ripple busy the touch shows none. The panel lies over the whole
// interface and takes no presses.
#include <vector>

#include <glm/glm.hpp>

#include "game/ui/UIPanel.h"

class TouchEffect;

class TouchEffectsPanel : public UIPanel {
public:
    void awake() override;
    void update() override;
    void ShowEffect(const glm::vec2& pos);

    std::vector<TouchEffect*> effects;
};
