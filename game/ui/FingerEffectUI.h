#pragma once
// One ripple at the tutorial's fingertip: it grows from nothing to 4 times in 2.9 s while it fades
// out in 3 s, then rests until the finger taps again.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class UiImage;
}

class FingerEffectUI : public engine::Component {
public:
    ENGINE_CLONEABLE(FingerEffectUI)
    void awake() override;
    // Starts the ripple at a point of the canvas; returns itself.
    FingerEffectUI& Show(const glm::vec2& canvasPoint);

    engine::UiImage* img = nullptr;
};
