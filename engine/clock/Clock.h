#pragma once
// The local date and time the game sees. Normally the system clock; tests and headless runs set
// it and let it advance with game time, so that days, offline gaps and research timers can be
// played through in seconds.
#include "engine/clock/DateTime.h"

namespace engine {

class Clock {
public:
    static DateTime now();
    // The system's local time, whatever mode the clock is in.
    static DateTime systemNow();

    // From now on the clock reads `start` and moves only through advance().
    static void setManual(DateTime start);
    static void advance(double seconds);
    // Moves the clock forward at once, in either mode (the developer's jump to tomorrow).
    static void skipAhead(double seconds);
    static void useSystem();
    static bool manual() { return manual_; }

private:
    static inline bool manual_ = false;
    static inline DateTime manualStart_{};
    static inline double manualSeconds_ = 0.0;   // kept in seconds so fixed frames do not drift
    static inline double skippedSeconds_ = 0.0;  // ahead of the system clock
};

}  // namespace engine
