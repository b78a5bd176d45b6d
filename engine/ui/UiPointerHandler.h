#pragma once
// UiPointerHandler: a component that takes part in pointer gestures on the interface. When the
// pointer goes down on a graphic, UiInput looks from its object up to the canvas for the nearest
// object with a handler that wants presses (down, up, click) and the nearest with one that wants
// drags (a scroll view); all such handlers on that object hear the gesture.
//
// A click is a release over the pressed element when the pointer has not moved more than the drag
// threshold. Moving further turns the gesture into a drag: the press target hears
// onUiPointerUp with cancelled set (and no click), the drag target hears begin, drag and end.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Canvas;

struct UiPointerEvent {
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 pressPosition{0.0f};  // where the gesture started, screen pixels
    glm::vec2 delta{0.0f};          // since the previous event of the gesture, screen pixels
    bool cancelled = false;         // on up: the press became a drag or was lost; no click follows
    Canvas* canvas = nullptr;
};

class UiPointerHandler : public Component {
public:
    virtual bool wantsPress() const { return true; }
    virtual bool wantsDrag() const { return false; }

    virtual void onUiPointerDown(const UiPointerEvent&) {}
    virtual void onUiPointerUp(const UiPointerEvent&) {}
    virtual void onUiClick(const UiPointerEvent&) {}
    // To the drag target when the press starts, before any drag (a scroll view stops its fling).
    virtual void onUiInitializeDrag(const UiPointerEvent&) {}
    virtual void onUiBeginDrag(const UiPointerEvent&) {}
    virtual void onUiDrag(const UiPointerEvent&) {}
    virtual void onUiEndDrag(const UiPointerEvent&) {}
};

}  // namespace engine
