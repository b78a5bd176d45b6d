/*
 * Counts a stored minutes-and-seconds pair down once a second and raises a static reward flag at
 * zero.
 */
#include "game/model/GameTimer.h"

#include <algorithm>

#include "engine/storage/Settings.h"

using engine::Settings;

void GameTimer::awake() {
    min = std::clamp(Settings::getInt("min"), 0, 60);
    second = std::clamp(Settings::getInt("second"), 0, 60);
    cangetreward = false;
    invokeRepeating([this] { Tick(); }, 0.0, 1.0);
}

void GameTimer::Tick() {
    second = std::clamp(second - 1, 0, 60);
    // While seconds remain the tick ends here unstored, so a restart resumes from the last pair
    // saved.
    if (second != 0) return;
    if (min != 0) {
        min = std::clamp(min - 1, 0, 60);
        second = 59;
    } else {
        cangetreward = true;
    }
    Settings::setInt("min", min);
    Settings::setInt("second", second);
}

void GameTimer::ReSetTime() {
    min = 10;
    second = 30;
    Settings::setInt("min", min);
    Settings::setInt("second", second);
    cangetreward = false;
}
