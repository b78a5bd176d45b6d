#pragma once
// One pending timed callback per object: a second Delay on the same object replaces the first, a
// Delay of 0 or fewer seconds never fires (and leaves an earlier one without its callback), and a
// delay pauses while its object is inactive (it counts down in the object's frame update).
#include <functional>

#include "engine/core/Component.h"

class DelayEventHandler : public engine::Component {
public:
    ENGINE_CLONEABLE(DelayEventHandler)
    void update() override;

    std::function<void()> onTimerOver;
    float timer = 0.0f;
    bool start = false;
};

class DelayExtend {
public:
    // Sets the object's one pending delay (adding the handler when the object has none).
    static engine::Component& Delay(engine::Component& component, float seconds,
                                    std::function<void()> callback);
    // An independent delay: a routine on the component that waits (scaled time) and calls back.
    static void NewDelay(engine::Component& component, float seconds, std::function<void()> callback);
};
