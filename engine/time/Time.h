#pragma once
// Frame time of the running game. One game runs per process, so these are process-wide values
// that the scene advances once per frame; tests call reset() before building a scene.

namespace engine {

class Time {
public:
    // Seconds of the current frame, scaled by timeScale.
    static float deltaTime() { return deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    // Seconds of game time since the scene started (scaled, and unscaled).
    static double time() { return time_; }
    static double unscaledTime() { return unscaledTime_; }
    // Seconds since the process started the game; advances with frames, so headless runs see
    // simulated time here too.
    static double realtimeSinceStartup() { return unscaledTime_; }
    static long frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void setTimeScale(float scale) { timeScale_ = scale; }

    // Called by the scene at the start of every frame.
    static void advance(float unscaledSeconds);
    static void reset();

private:
    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double unscaledTime_ = 0.0;
    static inline long frameCount_ = 0;
    static inline float timeScale_ = 1.0f;
};

}  // namespace engine
