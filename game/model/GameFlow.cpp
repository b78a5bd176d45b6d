/*
 * Applies player actions to the coins, the current station or a given car, and ClaimCar alone
 * reports whether it went through.
 */
#include "game/model/GameFlow.h"

#include "game/model/CarClass.h"
#include "game/model/CoinManager.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/model/StationClass.h"

void GameFlow::ClaimLevelUp(int multiplier) {
    // The payout is worked out before LevelUp runs, so it reflects the progress before the
    // level-up.
    CoinManager::AddCoin(GameController::LevelUPEarning() * BigInteger(multiplier));
    if (GameController::_instance) GameController::_instance->LevelUp();
}

void GameFlow::OpenPumps() {
    GameController::currentStation().object(1).UnLockThisObject();
}

void GameFlow::OpenCasino() {
    StationClass& s = GameController::currentStation();
    ObjectsClass& casino = s.object(2);
    if (casino.unlock || !casino.canunlock()) return;
    casino.unlock = true;
    GameHooks::Current().activeCurrentLevel(s.index, 2);
    GameController::UpdateInfo();
}

bool GameFlow::ClaimCar(CarClass& car) {
    if (car.unlock || !car.CanClaim()) return false;
    // Payment is tried last, so a car already unlocked or not claimable costs nothing.
    if (car.state == CarManagerState::Coin && !CoinManager::Cost(BigInteger(car.UnLockAttribute())))
        return false;
    car.UnLock();
    return true;
}
