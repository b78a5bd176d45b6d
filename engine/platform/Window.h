#pragma once
// The window with its OpenGL 3.3 core context (OpenGL ES 3.0, WebGL2's, in the browser build). Events become
// engine::Input (the mouse is the finger; y is flipped so that screen positions start at the bottom-left).
// Under SDL_VIDEODRIVER=offscreen the same code gets a real GL context with no display.
#include <functional>
#include <memory>
#include <string>

namespace engine {

class Window {
public:
    struct Options {
        int width = 540;
        int height = 960;
        std::string title = "Sudsville";
        bool vsync = true;
        // Multisampling of the window's own picture (0: none). A renderer that multisamples off
        // screen instead can turn it on and off while running.
        int samples = 4;
    };

    // Nothing (and the reason in `error`) when no window or GL 3.3 core context can be made.
    static std::unique_ptr<Window> create(const Options& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds pending events to Input; false once the player has closed the window.
    bool pollEvents();
    void swap();
    int width() const { return width_; }
    int height() const { return height_; }

    std::function<void()> onFocusLost;
    std::function<void()> onFocusGained;

private:
    Window() = default;
    // The drawable's size in pixels, and how many pixels a window point holds.
    void readSize();
    void* window_ = nullptr;
    void* context_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    float pixelsPerPoint_ = 1.0f;
};

}  // namespace engine
