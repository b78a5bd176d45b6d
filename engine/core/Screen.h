#pragma once
// The screen the game draws to, in pixels. Screen positions everywhere in the engine have their
// origin at the bottom-left corner with y pointing up (pointer positions are converted on input).
#include <glm/glm.hpp>

namespace engine {

class Screen {
public:
    static int width() { return width_; }
    static int height() { return height_; }
    static glm::vec2 size() { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Dots per inch of the display (a phone's baseline until the platform says otherwise).
    static float dpi() { return dpi_; }
    static void setDpi(float dpi) { dpi_ = dpi; }
    // Set by the platform when the window is created or resized, and by tests.
    static void setSize(int w, int h) {
        width_ = w;
        height_ = h;
    }

private:
    static inline int width_ = 540;
    static inline int height_ = 960;
    static inline float dpi_ = 160.0f;
};

}  // namespace engine
