#include "game/model/BuffController.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/model/ModelCallbacks.h"

bool BuffController::CountDown(float& timer, float dt) {
    if (timer <= 0.0f) return false;
    timer -= dt;
    return timer <= 0.0f;
}

void BuffController::update() {
    const float dt = engine::Time::deltaTime();
    if (CountDown(doubleEarningTimer, dt)) {
        callIf(ModelCallbacks::hideBuffTimer, 0);
        if (earningEffect) earningEffect->setActive(false);
    }
    if (CountDown(doubleExpTimer, dt)) {
        callIf(ModelCallbacks::hideBuffTimer, 1);
        if (xpEffect) xpEffect->setActive(false);
    }
    if (CountDown(doubleSpeedTimer, dt)) {
        callIf(ModelCallbacks::hideBuffTimer, 2);
        callIf(ModelCallbacks::hideTrails);
    }
}

bool BuffController::GetDoubleEarningBuff() {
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
    callIf(ModelCallbacks::showTrails);
    return true;
}

void BuffController::GetVip() {
    callIf(ModelCallbacks::getVip);
}

void BuffController::ResetStatics() {
    doubleEarningTimer = doubleExpTimer = doubleSpeedTimer = 0.0f;
}
