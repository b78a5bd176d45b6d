#pragma once
// The stations that are not shown keep earning: every two seconds (the first after one) the shown
// station's scenery is made active and every other one inactive, and the per-second earnings of
// those others (only opened stations earn) are added as coins, a sum of 0 too, which still stores
// and broadcasts. The shown station earns through its cars instead.
#include <vector>

#include "game/model/StationClass.h"

namespace engine {
class GameObject;
}

class BackgroundEarnings {
public:
    static constexpr double Interval = 2.0;
    static constexpr double FirstAfter = 1.0;

    // `sceneries` and `stations` by station index; `shown` is the station on screen.
    static void Collect(const std::vector<engine::GameObject*>& sceneries,
                        const std::vector<StationRef>& stations, int shown);
};
