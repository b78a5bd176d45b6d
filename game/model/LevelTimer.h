#pragma once
// The seconds played in the current level: one more every second, stored under "LevelTimerKey",
// back to 0 at each level-up ("level_complete" reports it). GameController carries it as its
// field levelTimer.
class LevelTimer {
public:
    static constexpr double TickSeconds = 1.0;

    int levelTimer = 0;

    void LoadLevelTimer();
    void LevelTimerTick();
    void RestartLevelTimer() { levelTimer = 0; }
};
