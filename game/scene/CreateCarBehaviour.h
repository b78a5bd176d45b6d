#pragma once
// The spawn gate: closes when anything enters it and reopens when it leaves, or after 10 seconds
// at most, so that a new car waits until the previous one has driven out of the gate.
#include "engine/core/Component.h"

class CreateCarBehaviour : public engine::Component {
public:
    static constexpr float ReopenSeconds = 10.0f;

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    bool cancreate = true;
    float timer = 0.0f;
};
