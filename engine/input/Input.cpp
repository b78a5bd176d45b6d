/*
 * Keeps the pointer and key state that the game polls. Events change the held state and raise
 * this-frame flags, which last until the next beginFrame. Queued gestures pass through the same
 * pointer functions as direct events.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::beginFrame() {
    wentDown_ = wentUp_ = false;
    keysDown_.clear();
    // The flags are cleared before the queued event is applied, so what it raises stays visible
    // for this whole frame.
    if (queued_.empty()) return;
    const QueuedPointer next = queued_.front();
    queued_.pop_front();
    switch (next.action) {
        case PointerAction::Press:
            pointerPressed(next.position);
            break;
        case PointerAction::Move:
            pointerMoved(next.position);
            break;
        case PointerAction::Release:
            pointerReleased(next.position);
            break;
    }
}

void Input::queuePointer(PointerAction action, glm::vec2 position) {
    queued_.push_back({action, position});
}

void Input::pointerMoved(glm::vec2 position) {
    pointer_ = position;
}

void Input::pointerPressed(glm::vec2 position) {
    pointer_ = position;
    if (held_) return;  // only the first touch is tracked
    held_ = true;
    wentDown_ = true;
    takenByInterface_ = false;
}

void Input::pointerReleased(glm::vec2 position) {
    pointer_ = position;
    if (!held_) return;
    held_ = false;
    wentUp_ = true;
}

void Input::keyPressed(std::int32_t code) {
    // A repeat of a key already held inserts nothing, so keyDown reports one press per hold.
    if (keysHeld_.insert(code).second) keysDown_.insert(code);
}

void Input::keyReleased(std::int32_t code) {
    // keysDown_ is left alone: a key pressed and released within one frame still reads as pressed.
    keysHeld_.erase(code);
}

void Input::reset() {
    pointer_ = glm::vec2(0.0f);
    held_ = wentDown_ = wentUp_ = takenByInterface_ = false;
    keysDown_.clear();
    keysHeld_.clear();
    queued_.clear();
}

}  // namespace engine
