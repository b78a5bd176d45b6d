#pragma once
// Cars served (paid for their service) per station and object since the start of the process:
// the run report and the balancing tools read it.
#include <array>

class ServedStats {
public:
    // A car older than this has been stuck somewhere: no flow of the game keeps a car that long.
    static constexpr double StuckSeconds = 600.0;

    static void Count(int station, int objectsid) {
        if (station >= 0 && station < 4 && objectsid >= 0 && objectsid < 3) ++served_[station][objectsid];
    }
    static long Served(int station, int objectsid) { return served_[station][objectsid]; }
    static void Reset() { served_ = {}; }

private:
    static inline std::array<std::array<long, 3>, 4> served_{};
};
