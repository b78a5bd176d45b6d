#pragma once
// The player's progression that nearly every part of the game reads: the four stations and which
// one is shown, the game level and experience, the offline-earnings level, the values derived
// from them, and the refresh that stores the model and updates the screen after a change.
// GameController carries all of it under the same names; code that only reads or refreshes the
// progression includes this header alone and is not rebuilt when the controller changes.
#include <memory>
#include <string>
#include <vector>

#include "game/framework/Action.h"
#include "game/framework/BigInteger.h"

class StationClass;
using StationRef = std::shared_ptr<StationClass>;

class PlayerProgress {
public:
    static inline std::vector<StationRef> stations;
    static inline int stationIndex = 0;
    static inline int gameLevel = 1;
    static inline int exp = 0;
    static inline int offlineLevel = 1;
    static inline Action<int, float> UpdateLevel;
    static inline Action<const StationClass&> UpdateBottom;

    static StationClass& currentStation();
    static std::string currentStationStr();
    static float levelUpExp();
    static BigInteger LevelUPEarning();
    static int offlineEarning();
    static BigInteger OfflineLevelUpCost();

    // Stores the stations and refreshes the queue texts, the bottom bar and the scenery (defined
    // with the controller, which owns the storing).
    static void UpdateInfo();
    // Runs the refresh a coin change asked for, if one is waiting (at the end of each frame).
    static void FlushPendingInfo();

    static void ResetStatics();

protected:
    static inline bool infoPending_ = false;
};
