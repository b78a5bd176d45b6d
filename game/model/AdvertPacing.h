#pragma once
// What a level-up offers besides its reward: the rating prompt once, from the controller's
// showRateLevel on, and otherwise an interstitial advert at level interStart and every
// interInterval levels after it. GameController carries the pacing under its own name
// (GameController::interStart, interInterval), which remote configuration replaces.
#include <cstdint>

class AdvertPacing {
public:
    static inline std::int64_t interStart = 7;
    static inline std::int64_t interInterval = 2;

    // After the level-up that reached `gameLevel`.
    static void AfterLevelUp(int gameLevel, int showRateLevel);
    static bool InterstitialDue(std::int64_t gameLevel);
    static void ResetStatics();
};
