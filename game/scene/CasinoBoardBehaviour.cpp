#include "game/scene/CasinoBoardBehaviour.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "game/model/TutorialController.h"
#include "game/scene/SceneCallbacks.h"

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
    const bool blocked = SceneCallbacks::blockingPanelShowing && SceneCallbacks::blockingPanelShowing();
    if (TutorialController::tutorialIndex() < 4 || blocked) return;
    callIf(SceneCallbacks::hideUnlockTip);
    callIf(SceneCallbacks::showCasinoPanel);
}
