/*
 * Switches the sceneries and sums the earnings of the hidden stations in one pass, then adds the
 * sum with a single AddCoin call.
 */
#include "game/model/BackgroundEarnings.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/model/Arithmetic.h"
#include "game/model/CoinManager.h"

void BackgroundEarnings::Collect(const std::vector<engine::GameObject*>& sceneries,
                                 const std::vector<StationRef>& stations, int shown) {
    std::int32_t sum = 0;
    for (std::size_t k = 0; k < sceneries.size(); ++k) {
        const bool isShown = static_cast<int>(k) == shown;
        sceneries[k]->setActive(isShown);
        // A scenery without a station at its index is still switched but earns nothing.
        if (!isShown && k < stations.size()) sum = arith::add(sum, stations[k]->SecondEarning());
    }
    CoinManager::AddCoin(BigInteger(sum));
}
