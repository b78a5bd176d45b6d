/*
 * Connects a component to its scene through the owning object. Enabling is passed to the scene
 * only when it changes the effective state, and routines and timers go to the scene's scheduler
 * with this component as their owner, which is how they can be stopped together.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Owner, awake state and list slots keep their defaults, so a copy starts unattached.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Scene& Component::scene() const {
    return owner_->scene();
}
const std::string& Component::name() const {
    return owner_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && awoken_ && owner_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Otherwise only the flag is stored.
    if (!owner_ || !awoken_ || !owner_->activeInHierarchy()) return;
    if (enabled)
        scene().enableComponent(*this);
    else
        scene().disableComponent(*this);
}

RoutineId Component::startRoutine(Routine routine) {
    // Like the engines the game was designed for: a routine cannot start on an inactive object.
    if (!owner_->activeInHierarchy()) return 0;
    return scene().scheduler().startRoutine(this, std::move(routine));
}
void Component::stopRoutine(RoutineId id) {
    scene().scheduler().stopRoutine(id);
}
void Component::stopAllRoutines() {
    scene().scheduler().stopRoutines(this);
}

TimerId Component::invoke(std::function<void()> fn, double delaySeconds) {
    // Unlike startRoutine, this does not require an active object, but the component must be
    // attached.
    return scene().scheduler().addTimer(this, std::move(fn), delaySeconds);
}
TimerId Component::invokeRepeating(std::function<void()> fn, double firstDelay, double interval) {
    return scene().scheduler().addTimer(this, std::move(fn), firstDelay, interval);
}
void Component::cancelInvoke(TimerId id) {
    scene().scheduler().cancelTimer(id);
}
void Component::cancelAllInvokes() {
    scene().scheduler().cancelTimers(this);
}

}  // namespace engine
