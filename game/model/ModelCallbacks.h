#pragma once
// The points at which the model calls back into the scene and the interface. The scene's
// controllers and the panels fill these when they are created; until then each does nothing, so
// the model runs alone in tests and tools.
#include <functional>
#include <memory>

#include "game/framework/BigInteger.h"
#include "game/framework/CallIf.h"

class CarClass;
class StationClass;

struct ModelCallbacks {
    // Service objects (station index, objectsid).
    static inline std::function<void(int, int)> clearWash;           // cars in bays pay and leave
    static inline std::function<void(int, int)> activeCurrentLevel;  // show the layout of the level
    static inline std::function<void(int, int)> parkOut;             // first parked car to a bay
    static inline std::function<void(int, int)> showLevelUpEffect;   // sparkle on every bay
    static inline std::function<void(int)> refreshQueueTexts;        // wash and gas counters of a station

    // The current station's scenery.
    static inline std::function<void(const StationClass&)> refreshScenery;
    static inline std::function<void()> unlockOrnaments;
    static inline std::function<void(int)> showTicketUpEffect;  // object kind
    // After a level-up: camera to a newly available object (1 pump, 2 casino) and the unlock tip.
    static inline std::function<void(int)> showUnlockHint;

    // Interface.
    static inline std::function<void()> updateCountryIcon;
    static inline std::function<void()> switchBottomToWash;
    static inline std::function<bool()> isModalOpen;
    static inline std::function<void()> showLevelUpHint;
    static inline std::function<void(const std::shared_ptr<CarClass>&)> showUnlockedCar;
    static inline std::function<void()> showDailyPanel;
    static inline std::function<void(const BigInteger& amount)> showOfflinePanel;
    static inline std::function<void(int buff)> hideBuffTimer;  // 0 earning, 1 exp, 2 speed

    // Car spawners.
    static inline std::function<void()> showTrails;
    static inline std::function<void()> hideTrails;
    static inline std::function<void()> getVip;

    static void Reset();
};
