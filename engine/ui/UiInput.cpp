/*
 * Turns the pointer's state into presses, drags and clicks for handlers on canvas objects. step
 * runs once per frame before the update and takes one press through beginPress, movePress and
 * endPress, with press_ holding its state in between. The press and drag targets are chosen when
 * the press begins and may be different objects. Once a drag starts the press target is dropped,
 * so that press can no longer become a click.
 */
#include "engine/ui/UiInput.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {
// Handlers on one object that want presses (or drags), as references that survive destruction.
std::vector<Ref<UiPointerHandler>> handlersOn(GameObject* object, bool drag) {
    // The list is built afresh for each delivery, so a handler disabled since the press began gets
    // no further calls.
    std::vector<Ref<UiPointerHandler>> out;
    if (!object) return out;
    for (UiPointerHandler* h : object->getComponents<UiPointerHandler>())
        if (h->enabled() && (drag ? h->wantsDrag() : h->wantsPress())) out.emplace_back(h);
    return out;
}

// Climbs from the hit graphic and stops after testing the canvas's own object, so handlers above
// the canvas are not found. With a null canvasRoot it climbs to the top of the hierarchy.
GameObject* nearestHandlerObject(GameObject* from, const GameObject* canvasRoot, bool drag) {
    for (GameObject* o = from; o; o = o->parent()) {
        if (!handlersOn(o, drag).empty()) return o;
        if (o == canvasRoot) break;
    }
    return nullptr;
}

template <typename F>
void deliver(const Ref<GameObject>& target, bool drag, F&& call) {
    // Each reference is resolved just before its call, because an earlier handler in the list may
    // have destroyed a later one.
    for (auto& ref : handlersOn(target.get(), drag))
        if (UiPointerHandler* h = ref.get()) call(*h);
}
}  // namespace

UiInput& UiInput::install(Scene& scene) {
    if (auto* existing = scene.system<UiInput>()) return *existing;
    return *scene.addSystem<UiInput>(scene);
}

Graphic* UiInput::raycast(Canvas& canvas, const glm::vec2& screen) {
    Graphic* hit = nullptr;
    walkCanvas(
        canvas,
        [&](const UiNode& n) {
            if (!n.blocksRaycasts || !n.clipContains(screen)) return;
            for (const auto& component : n.object->components()) {
                auto* g = dynamic_cast<Graphic*>(component.get());
                if (!g || !g->enabled() || !g->raycastTarget()) continue;
                if (g->raycast(n.screenToLocal(screen), n.rect)) hit = g;  // later is on top
            }
        },
        false);
    return hit;
}

Graphic* UiInput::raycast(const glm::vec2& screen) const {
    const auto canvases = Canvas::canvasesOf(*scene_);
    // Goes through the canvases from last to first and stops at the first hit, so a later canvas
    // covers an earlier one.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* g = raycast(**it, screen)) return g;
    return nullptr;
}

void UiInput::step(FramePhase phase) {
    if (phase != FramePhase::BeforeUpdate) return;
    const glm::vec2 position = Input::pointerPosition();
    if (Input::pointerWentDown()) {
        // A new press while one is still active means its release was not seen: the old one ends
        // as cancelled at its last position, so it gives no click.
        if (press_.active) endPress(press_.lastPosition, true);
        beginPress(position);
    }
    if (!press_.active) return;
    movePress(position);
    // The second test ends a press whose release was missed. A press and release within one frame
    // run through begin and end in the same step.
    if (Input::pointerWentUp() || !Input::pointerHeld()) endPress(position, false);
}

UiPointerEvent UiInput::event(const glm::vec2& position) const {
    UiPointerEvent e;
    e.position = position;
    e.pressPosition = press_.pressPosition;
    e.delta = position - press_.lastPosition;
    e.canvas = press_.canvas.get();
    return e;
}

void UiInput::beginPress(const glm::vec2& position) {
    Graphic* hit = raycast(position);
    // Without a graphic under the pointer no press begins, and the input is not marked as taken by
    // the interface.
    if (!hit) return;
    // Set before handlers are looked up, so a graphic without any handler still claims the press.
    Input::setPressTakenByInterface(true);
    press_ = Press{};
    press_.active = true;
    // Both positions are set before event() is called, so the first event has a delta of zero.
    press_.pressPosition = press_.lastPosition = position;
    Canvas* canvas = hit->gameObject().getComponentInParent<Canvas>();
    press_.canvas = canvas;
    const GameObject* root = canvas ? &canvas->gameObject() : nullptr;
    press_.pressTarget = nearestHandlerObject(&hit->gameObject(), root, false);
    press_.dragTarget = nearestHandlerObject(&hit->gameObject(), root, true);
    const UiPointerEvent e = event(position);
    deliver(press_.pressTarget, false, [&](UiPointerHandler& h) { h.onUiPointerDown(e); });
    deliver(press_.dragTarget, true, [&](UiPointerHandler& h) { h.onUiInitializeDrag(e); });
}

void UiInput::movePress(const glm::vec2& position) {
    if (position == press_.lastPosition) return;
    const float scale = press_.canvas ? press_.canvas->scaleFactor() : 1.0f;
    // The threshold grows with the canvas scale: 10 at a scale of 2 needs more than 20 on screen.
    // The distance is measured from the press, so slow movement adds up over frames.
    if (!press_.dragging && glm::length(position - press_.pressPosition) > dragThreshold * scale) {
        press_.dragging = true;
        UiPointerEvent up = event(position);
        up.cancelled = true;
        // The press target is told of a cancelled release before the drag begins, so a button
        // under a scrolling list lets go first. This happens even when nothing wants the drag.
        deliver(press_.pressTarget, false, [&](UiPointerHandler& h) { h.onUiPointerUp(up); });
        press_.pressTarget.reset();
        // The drag starts here rather than at the press, so content does not jump by the threshold.
        UiPointerEvent begin = event(position);
        begin.delta = glm::vec2(0.0f);
        deliver(press_.dragTarget, true, [&](UiPointerHandler& h) { h.onUiBeginDrag(begin); });
    } else if (press_.dragging) {
        const UiPointerEvent e = event(position);
        deliver(press_.dragTarget, true, [&](UiPointerHandler& h) { h.onUiDrag(e); });
    }
    // Updated after delivery, because event() measures delta from the previous position.
    press_.lastPosition = position;
}

void UiInput::endPress(const glm::vec2& position, bool cancelled) {
    UiPointerEvent e = event(position);
    if (press_.dragging) {
        deliver(press_.dragTarget, true, [&](UiPointerHandler& h) { h.onUiEndDrag(e); });
    } else if (GameObject* target = press_.pressTarget.get()) {
        e.cancelled = cancelled;
        deliver(press_.pressTarget, false, [&](UiPointerHandler& h) { h.onUiPointerUp(e); });
        // The click needs a second raycast at the release point; the target itself or a child of
        // it counts, so letting go over a button's label still clicks the button.
        const Graphic* over = cancelled ? nullptr : raycast(position);
        const bool overTarget =
            over && (&over->gameObject() == target || over->gameObject().isChildOf(*target));
        if (overTarget) deliver(press_.pressTarget, false, [&](UiPointerHandler& h) { h.onUiClick(e); });
    }
    press_ = Press{};
}

}  // namespace engine
