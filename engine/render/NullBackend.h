#pragma once
// Draws nothing: headless runs and tests of the game rules. Particles do not advance either.
#include "engine/render/RenderBackend.h"

namespace engine {

class NullBackend final : public RenderBackend {
public:
    void renderFrame(Scene&, const DrawList2D*) override {}
    bool readScreen(Image&) override { return false; }
    const char* name() const override { return "null"; }
};

}  // namespace engine
