/*
 * Empties the interface callbacks, so functions filled in earlier are no longer held or called
 * through them.
 */
#include "game/ui/UiCallbacks.h"

void UiCallbacks::Reset() {
    showTutorialFingerAt = nullptr;
    hideSpeedUpHint = nullptr;
    hideLevelUpHint = nullptr;
    hideClaimHint = nullptr;
    hideLevelUpTutorial = nullptr;
    hideUpgradeHint = nullptr;
    hideTutorialPanel = nullptr;
    bringTutorialToFront = nullptr;
    showLevelUpReward = nullptr;
}
