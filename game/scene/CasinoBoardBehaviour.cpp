/*
 * Compares pointer position and time between press and release to tell a tap from a drag or a
 * hold.
 */
#include "game/scene/CasinoBoardBehaviour.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/model/GameHooks.h"
#include "game/model/TutorialController.h"

void CasinoBoardBehaviour::onPointerDown() {
    down_ = true;
    downPos_ = engine::Input::pointerPosition();
    downAt_ = engine::Time::time();
}

void CasinoBoardBehaviour::onPointerUp() {
    if (!down_) return;
    down_ = false;
    const bool still = glm::length(engine::Input::pointerPosition() - downPos_) < TapPixels;
    if (!still || engine::Time::time() - downAt_ >= TapSeconds) return;
    const GameHooks& hooks = GameHooks::Current();
    // Before tutorial step 4, or while a blocking panel shows, a valid tap is dropped.
    if (TutorialController::tutorialIndex() < 4 || hooks.blockingPanelShowing()) return;
    hooks.hideUnlockTip();
    hooks.showCasinoPanel();
}
