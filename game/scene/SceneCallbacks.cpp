/*
 * Empties every callback the scene can call, so functions filled in by earlier panels, and
 * whatever those captured, do not outlive a reset.
 */
#include "game/scene/SceneCallbacks.h"

void SceneCallbacks::Reset() {
    showEarningText = nullptr;
    getStopDisplay = nullptr;
    showTutorialFinger = nullptr;
    hideTutorialFinger = nullptr;
    moveTutorialPanelBehind = nullptr;
    rememberBuffCar = nullptr;
    showParkUpgradePanel = nullptr;
    hideUnlockTip = nullptr;
    showUnlockTip = nullptr;
    switchBottomToGas = nullptr;
    showCasinoPanel = nullptr;
    blockingPanelShowing = nullptr;
}
