#include "game/model/LevelTimer.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Settings.h"

void LevelTimer::LoadLevelTimer() {
    levelTimer = std::max(0, engine::Settings::getInt("LevelTimerKey", 0));
}

// Seconds in one level: a stored count at the top of its range stops there instead of wrapping.
void LevelTimer::LevelTimerTick() {
    if (levelTimer < std::numeric_limits<int>::max()) levelTimer += 1;
    engine::Settings::setInt("LevelTimerKey", levelTimer);
}
