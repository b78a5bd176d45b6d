/*
 * Runs three boost timers whose static values also decide the earning, experience and speed
 * factors. A grant sets its timer and turns the effect on; update turns it off in the frame in
 * which CountDown reports the end.
 */
#include "game/model/BuffController.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/model/GameHooks.h"

bool BuffController::CountDown(float& timer, float dt) {
    // A timer that has already run out reports false, so the hide calls run once per boost and not
    // every frame.
    if (timer <= 0.0f) return false;
    timer -= dt;
    return timer <= 0.0f;
}

void BuffController::update() {
    const float dt = engine::Time::deltaTime();
    if (CountDown(doubleEarningTimer, dt)) {
        GameHooks::Current().hideBuffTimer(0);
        if (earningEffect) earningEffect->setActive(false);
    }
    if (CountDown(doubleExpTimer, dt)) {
        GameHooks::Current().hideBuffTimer(1);
        if (xpEffect) xpEffect->setActive(false);
    }
    if (CountDown(doubleSpeedTimer, dt)) {
        GameHooks::Current().hideBuffTimer(2);
        GameHooks::Current().hideTrails();
    }
}

bool BuffController::GetDoubleEarningBuff() {
    // The time is set, not added: a second boost with 20 seconds left gives 50, not 70.
    doubleEarningTimer = BuffSeconds;
    if (earningEffect) earningEffect->setActive(true);
    return true;
}

bool BuffController::GetDoubleExpBuff() {
    doubleExpTimer = BuffSeconds;
    if (xpEffect) xpEffect->setActive(true);
    return true;
}

bool BuffController::GetDoubleSpeedBuff() {
    doubleSpeedTimer = BuffSeconds;
    GameHooks::Current().showTrails();
    return true;
}

void BuffController::GetVip() {
    GameHooks::Current().getVip();
}

void BuffController::ResetStatics() {
    doubleEarningTimer = doubleExpTimer = doubleSpeedTimer = 0.0f;
}
