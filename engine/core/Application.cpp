/*
 * Calls quit listeners in the order they were added.
 */
#include "engine/core/Application.h"

#include <algorithm>

namespace engine {

int Application::addQuitListener(std::function<void()> fn) {
    quitListeners_.push_back({nextId_, std::move(fn)});
    return nextId_++;
}

void Application::removeQuitListener(int id) {
    std::erase_if(quitListeners_, [id](const Listener& l) { return l.id == id; });
}

void Application::notifyQuit() {
    // Works on a copy, so a listener may add or remove listeners while it runs.
    auto listeners = quitListeners_;
    for (auto& l : listeners) l.fn();
}

void Application::reset() {
    targetFrameRate_ = -1;
    multiTouch_ = true;
    // nextId_ is kept, so an id from before the reset cannot remove a newer listener.
    quitListeners_.clear();
}

}  // namespace engine
