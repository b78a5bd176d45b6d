/*
 * Runs callbacks after a delay, either through a handler component that counts down in update or
 * through a separate routine for each NewDelay call.
 */
#include "game/framework/DelayEventHandler.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"

void DelayEventHandler::update() {
    if (!start || timer <= 0.0f || !onTimerOver) return;
    // A delay of 0.5 with frames of 0.2 fires on the third frame, when the timer reaches -0.1.
    timer -= engine::Time::deltaTime();
    if (timer <= 0.0f) {
        // Cleared before the call: a callback that calls Delay sets it again, and clearing it
        // afterwards would cancel that new delay.
        start = false;
        auto fn = onTimerOver;  // the callback may set a new delay on this object
        fn();
    }
}

engine::Component& DelayExtend::Delay(engine::Component& component, float seconds,
                                      std::function<void()> callback) {
    auto* handler = component.gameObject().getComponent<DelayEventHandler>();
    if (!handler) handler = component.gameObject().addComponent<DelayEventHandler>();
    handler->onTimerOver = std::move(callback);
    handler->timer = seconds;
    if (seconds > 0.0f) handler->start = true;
    return component;
}

namespace {
// Parameters are taken by value because the coroutine outlives the NewDelay call; references would
// dangle across the wait.
engine::Routine waitThenCall(float seconds, std::function<void()> callback) {
    co_await engine::WaitSeconds{seconds};
    callback();
}
}  // namespace

void DelayExtend::NewDelay(engine::Component& component, float seconds, std::function<void()> callback) {
    component.startRoutine(waitThenCall(seconds, std::move(callback)));
}
