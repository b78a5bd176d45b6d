/*
 * Derives the experience goal, the rewards and the offline figures from static levels shared by
 * the whole process.
 */
#include "game/model/PlayerProgress.h"

#include <algorithm>
#include <cstddef>

#include "game/model/Arithmetic.h"
#include "game/model/StationClass.h"

StationClass& PlayerProgress::currentStation() {
    // at() throws when the index lies outside the list, as it does right after ResetStatics.
    return *stations.at(static_cast<std::size_t>(stationIndex));
}

std::string PlayerProgress::currentStationStr() {
    return StationClass::NameOf(stationIndex);
}

float PlayerProgress::levelUpExp() {
    // Level 1 needs 40 and level 100 needs 7960; from level 101 the cap of 8000 holds.
    const long long need = std::clamp(80LL * gameLevel - 40, 40LL, 8000LL);
    return static_cast<float>(need);
}

BigInteger PlayerProgress::LevelUPEarning() {
    const long long level = gameLevel;
    // Whole division raises the factor at every third level: level 2 gives 700, level 3 gives
    // 1100.
    return BigInteger(level) * BigInteger(((level + 3) / 3) * 100) + BigInteger(500);
}

int PlayerProgress::offlineEarning() {
    return arith::mul(arith::add(arith::mul(2, offlineLevel), 8), offlineLevel);
}

BigInteger PlayerProgress::OfflineLevelUpCost() {
    using arith::add;
    using arith::mul;
    using arith::sub;
    // The cost jumps at 50: 13053 at level 49, 88414 at level 50.
    const int l = offlineLevel;
    const int cost = l < 50 ? add(mul(sub(l, 1), add(mul(3, l), 124)), 45)
                            : add(mul(sub(l, 1), add(mul(25, l), 548)), 312);
    return BigInteger(cost);
}

void PlayerProgress::ResetStatics() {
    stations.clear();
    stationIndex = 0;
    gameLevel = 1;
    exp = 0;
    offlineLevel = 1;
    UpdateLevel.clear();
    UpdateBottom.clear();
    infoPending_ = false;
}
