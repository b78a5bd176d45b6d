#pragma once
// Process-wide settings of the running game that the game itself may change, and the quit and
// focus notifications the platform raises.
#include <functional>
#include <vector>

namespace engine {

class Application {
public:
    static int targetFrameRate() { return targetFrameRate_; }
    static void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    static bool multiTouchEnabled() { return multiTouch_; }
    static void setMultiTouchEnabled(bool on) { multiTouch_ = on; }

    // Listeners of the application quitting (called once, before the store is flushed).
    static int addQuitListener(std::function<void()> fn);
    static void removeQuitListener(int id);
    static void notifyQuit();

    static void reset();

private:
    struct Listener {
        int id;
        std::function<void()> fn;
    };
    static inline int targetFrameRate_ = -1;
    static inline bool multiTouch_ = true;
    static inline std::vector<Listener> quitListeners_;
    static inline int nextId_ = 1;
};

}  // namespace engine
