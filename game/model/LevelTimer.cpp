#include "game/model/LevelTimer.h"

#include "engine/storage/Settings.h"

void LevelTimer::LoadLevelTimer() {
    levelTimer = engine::Settings::getInt("LevelTimerKey", 0);
}

void LevelTimer::LevelTimerTick() {
    levelTimer += 1;
    engine::Settings::setInt("LevelTimerKey", levelTimer);
}
