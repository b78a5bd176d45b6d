#pragma once
// The padlock board over the casino's building site: a short tap on it opens the casino panel,
// which tells the level the casino opens at or opens it. A press held long or dragged (the camera
// moves) does nothing.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class CasinoBoardBehaviour : public engine::Component {
public:
    ENGINE_CLONEABLE(CasinoBoardBehaviour)
    static constexpr float TapPixels = 10.0f;
    static constexpr double TapSeconds = 0.2;

    bool receivesPointer() const override { return true; }
    void onPointerDown() override;
    void onPointerUp() override;

private:
    bool down_ = false;
    glm::vec2 downPos_{0.0f};
    double downAt_ = 0.0;
};
