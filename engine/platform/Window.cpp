/*
 * Opens an SDL window with an OpenGL context and feeds its events to Input, Screen and the focus
 * callbacks. Creation goes step by step and returns null on failure, leaving the destructor to
 * undo what was done. After that, pollEvents drains the event queue and swap shows the drawn
 * picture. The size and pixel ratio are read at creation and again on size changes, and pointer
 * positions are computed from them.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {
namespace {
// High-DPI screens (phones above all) draw at their full pixel density.
constexpr Uint32 kWindowFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// Maps an SDL key to the engine's key number, or -1 for keys the engine is not told about.
// Printable ASCII keys keep their own code, and letters stay lower case even with Shift held,
// since SDL names the key and not the typed character.
std::int32_t keyCode(SDL_Keycode k) {
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<std::int32_t>(k);
    if (k == SDLK_ESCAPE) return static_cast<std::int32_t>(Key::Escape);
    if (k == SDLK_SPACE) return static_cast<std::int32_t>(Key::Space);
    // Relies on the function keys being consecutive in both enums: F3 becomes Key::F1 + 2.
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<std::int32_t>(Key::F1) + static_cast<std::int32_t>(k - SDLK_F1);
    if (k >= 32 && k < 127) return static_cast<std::int32_t>(k);
    return -1;
}
}  // namespace

std::unique_ptr<Window> Window::create(const Options& options, std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = SDL_GetError();
        return nullptr;
    }
#ifdef SUDS_GLES
    // OpenGL ES 3.0: WebGL2 in the browser.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    // Attributes have to be set before the window is created, because SDL chooses its pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A sample count of 0 or 1 turns multisampling off; 4 asks for one buffer with 4 samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.samples > 1 ? options.samples : 0);

    // Made only after the subsystems started, because the destructor quits them. The early returns
    // below rely on it to clean up.
    auto w = std::unique_ptr<Window>(new Window());
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  options.width, options.height, kWindowFlags);
    if (!w->window_) {
        // Some drivers refuse multisampling: try once without it.
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
        w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.width, options.height, kWindowFlags);
    }
    if (!w->window_) {
        // The message is copied before the return destroys the Window, whose SDL calls could
        // replace it.
        if (error) *error = SDL_GetError();
        return nullptr;
    }
    auto* sdlWindow = static_cast<SDL_Window*>(w->window_);
    w->context_ = SDL_GL_CreateContext(sdlWindow);
    if (!w->context_) {
        if (error) *error = std::string("no OpenGL context: ") + SDL_GetError();
        return nullptr;
    }
    // The swap interval belongs to the current context, so this has to follow the context's
    // creation, which makes it current.
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    w->readSize();
    // If no usable size was read, the requested one stands in, so Screen does not start with the
    // zero read here.
    if (w->width_ <= 0 || w->height_ <= 0) {
        w->width_ = options.width;
        w->height_ = options.height;
    }
    Screen::setSize(w->width_, w->height_);
    Log::info("window {}x{} ({} video driver)", w->width_, w->height_, SDL_GetCurrentVideoDriver());
    return w;
}

Window::~Window() {
    // Undone in reverse order: the context goes before its window, and the subsystems go last.
    // Both handles may be null after a failed creation.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::pollEvents() {
    bool open = true;
    SDL_Event e;
    // Events come in window points, which a high-DPI screen packs several pixels into.
    auto toScreen = [this](int x, int y) {
        // Scales to pixels and flips y, so that the origin is at the bottom left. With a height of
        // 1600 pixels and 2 pixels per point, (100, 50) becomes (200, 1500).
        return glm::vec2(static_cast<float>(x) * pixelsPerPoint_,
                         static_cast<float>(height_) - static_cast<float>(y) * pixelsPerPoint_);
    };
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // Only noted here, so the events queued behind the quit are still handled before
                // the result is returned.
                open = false;
                break;
            case SDL_MOUSEMOTION:
                Input::pointerMoved(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::pointerPressed(toScreen(e.button.x, e.button.y));
                else if (e.button.button == SDL_BUTTON_MIDDLE)
                    Input::keyPressed(static_cast<std::int32_t>(Key::MouseMiddle));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Input::pointerReleased(toScreen(e.button.x, e.button.y));
                else if (e.button.button == SDL_BUTTON_MIDDLE)
                    Input::keyReleased(static_cast<std::int32_t>(Key::MouseMiddle));
                break;
            case SDL_KEYDOWN:
                // A held key sends repeated key-down events; only the first counts as a press.
                if (!e.key.repeat) {
                    if (const auto code = keyCode(e.key.keysym.sym); code >= 0) Input::keyPressed(code);
                }
                break;
            case SDL_KEYUP:
                if (const auto code = keyCode(e.key.keysym.sym); code >= 0) Input::keyReleased(code);
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusLost) onFocusLost();
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusGained) onFocusGained();
                // SDL sends this event for size changes made by the program as well as by the
                // user.
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    readSize();
                    Screen::setSize(width_, height_);
                }
                break;
            default:
                break;
        }
    }
    return open;
}

void Window::readSize() {
    auto* sdlWindow = static_cast<SDL_Window*>(window_);
    int points = 0, unused = 0;
    SDL_GetWindowSize(sdlWindow, &points, &unused);
    SDL_GL_GetDrawableSize(sdlWindow, &width_, &height_);
    // The width alone gives the ratio for both axes: 1600 pixels over 800 points is 2. A zero on
    // either side falls back to 1, which avoids dividing by zero and a ratio of 0.
    pixelsPerPoint_ =
        points > 0 && width_ > 0 ? static_cast<float>(width_) / static_cast<float>(points) : 1.0f;
}

void Window::swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

}  // namespace engine
