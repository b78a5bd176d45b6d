/*
 * Hands each pointer press, converted to canvas coordinates, to the first ripple whose object is
 * inactive. awake gathers the ripples with inactive ones included, since an idle ripple is a
 * switched-off object.
 */
#include "game/ui/TouchEffectsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "game/framework/PellKit.h"
#include "game/ui/TouchEffect.h"

void TouchEffectsPanel::awake() {
    UIPanel::awake();
    effects = gameObject().getComponentsInChildren<TouchEffect>(true);
}

void TouchEffectsPanel::update() {
    if (engine::Input::pointerWentDown()) ShowEffect(PellKit::ScreenToUgui(engine::Input::pointerPosition()));
}

void TouchEffectsPanel::ShowEffect(const glm::vec2& pos) {
    for (TouchEffect* e : effects)
        if (!e->gameObject().activeSelf()) {
            e->Active(pos);
            return;
        }
}
