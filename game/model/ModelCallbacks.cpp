/*
 * Empties the static callbacks, so functions set for an earlier scene are not called afterwards; a
 * callback added to the struct needs its own line here, or it survives the reset.
 */
#include "game/model/ModelCallbacks.h"

void ModelCallbacks::Reset() {
    clearWash = nullptr;
    activeCurrentLevel = nullptr;
    parkOut = nullptr;
    showLevelUpEffect = nullptr;
    refreshQueueTexts = nullptr;
    refreshScenery = nullptr;
    unlockOrnaments = nullptr;
    showTicketUpEffect = nullptr;
    showUnlockHint = nullptr;
    updateCountryIcon = nullptr;
    switchBottomToWash = nullptr;
    isModalOpen = nullptr;
    showLevelUpHint = nullptr;
    showUnlockedCar = nullptr;
    showDailyPanel = nullptr;
    showOfflinePanel = nullptr;
    hideBuffTimer = nullptr;
    showTrails = nullptr;
    hideTrails = nullptr;
    getVip = nullptr;
}
