#pragma once
// UiInput: the interface's share of the pointer, stepped before the scene's updates. On the frame
// the pointer goes down it finds the topmost graphic under it that takes presses (drawn last =
// on top; inactive objects, graphics that are not raycast targets, clipped-away parts and canvas
// groups that do not block raycasts are skipped). If there is one, the press belongs to the
// interface: Input::pressTakenByInterface() is set so the world ignores it, and the gesture goes
// to the UiPointerHandlers above the graphic (see UiPointerHandler.h).
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiPointerHandler.h"

#include <glm/glm.hpp>

namespace engine {

class Canvas;
class Graphic;

class UiInput : public SceneSystem {
public:
    explicit UiInput(Scene& scene) : scene_(&scene) {}
    // The scene's UiInput, added if it has none.
    static UiInput& install(Scene& scene);

    void step(FramePhase phase) override;

    // The topmost raycast target under a screen point, over every canvas of the scene.
    Graphic* raycast(const glm::vec2& screen) const;
    static Graphic* raycast(Canvas& canvas, const glm::vec2& screen);

    // How far the pointer may move (canvas units) before a press becomes a drag.
    float dragThreshold = 10.0f;

    bool pressing() const { return press_.active; }
    bool dragging() const { return press_.dragging; }

private:
    struct Press {
        bool active = false;
        bool dragging = false;
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        Ref<GameObject> pressTarget;
        Ref<GameObject> dragTarget;
        Ref<Canvas> canvas;
    };

    void beginPress(const glm::vec2& position);
    void movePress(const glm::vec2& position);
    void endPress(const glm::vec2& position, bool cancelled);
    UiPointerEvent event(const glm::vec2& position) const;

    Scene* scene_;
    Press press_;
};

}  // namespace engine
