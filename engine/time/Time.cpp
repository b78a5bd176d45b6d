/*
 * Moves the shared clocks on by one frame; a time scale set mid-frame first counts at the next
 * advance, leaving deltaTime unchanged.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::advance(float unscaledSeconds) {
    unscaledDeltaTime_ = unscaledSeconds;
    deltaTime_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
}

}  // namespace engine
