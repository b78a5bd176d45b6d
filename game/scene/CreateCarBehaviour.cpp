/*
 * Trigger events close and open the gate; a timer reopens it when no exit comes.
 */
#include "game/scene/CreateCarBehaviour.h"

#include "engine/time/Time.h"

void CreateCarBehaviour::update() {
    if (cancreate) return;
    timer += engine::Time::deltaTime();
    if (timer > ReopenSeconds) {
        cancreate = true;
        timer = 0.0f;
    }
}

void CreateCarBehaviour::onTriggerEnter(engine::Collider&) {
    cancreate = false;
}

void CreateCarBehaviour::onTriggerExit(engine::Collider&) {
    // The next closing counts from zero.
    timer = 0.0f;
    cancreate = true;
}
