#pragma once
// The developer build's frame-rate display: frames a second, the mean frame time and the
// longest frame of the last half second, measured on the frame time the loop hands the game.
#include "engine/core/Component.h"

namespace engine {
class UiText;
}

class FrameRateDisplay : public engine::Component {
public:
    static constexpr double Window = 0.5;

    void update() override;

    engine::UiText* text = nullptr;

private:
    double seconds_ = 0.0;
    double worst_ = 0.0;
    int frames_ = 0;
};
