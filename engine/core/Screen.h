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
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;
    static constexpr float DefaultDpi = 160.0f;
    static void reset() {
        setSize(DefaultWidth, DefaultHeight);
        dpi_ = DefaultDpi;
    }

private:
    static inline int width_ = DefaultWidth;
    static inline int height_ = DefaultHeight;
    static inline float dpi_ = DefaultDpi;
};

}  // namespace engine
