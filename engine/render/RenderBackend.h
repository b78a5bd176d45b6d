#pragma once
// What the game loop draws a frame with: the GL backend on a desktop window, the null backend when
// running headless. Backends step particles through RenderWorld right before they draw, so a run
// without drawing behaves exactly like one with it.
namespace engine {

class Image;
class Scene;
struct DrawList2D;

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    // Draws every enabled camera of the scene in increasing depth (a camera with a render target
    // draws into it, and the picture is copied into the target's pixels), then `ui` over the screen.
    virtual void renderFrame(Scene& scene, const DrawList2D* ui) = 0;
    // The screen as last drawn (before the window swaps), top row first; false when there is none.
    virtual bool readScreen(Image& out) = 0;
    virtual const char* name() const = 0;
};

}  // namespace engine
