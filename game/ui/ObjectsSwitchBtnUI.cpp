/*
 * Puts a tab into one of three states from its object: unlocked, ready to unlock, or locked. Only
 * the last one blocks presses. Selection is separate: Select and UnSelect change the backdrop,
 * outline and text color and leave the lock alone.
 */
#include "game/ui/ObjectsSwitchBtnUI.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/framework/StringClass.h"
#include "game/model/ObjectsClass.h"

void ObjectsSwitchBtnUI::UpdateInfo(const ObjectsClass& objects) {
    auto show = [](auto* c, bool on) {
        if (c) c->gameObject().setActive(on);
    };
    // Each branch sets the padlock, button and effect, so nothing from an earlier state stays
    // behind.
    if (objects.unlock) {
        if (btn) btn->setInteractable(true);
        show(lockImg, false);
        if (unLockEffect) unLockEffect->setActive(false);
    } else if (objects.canunlock()) {
        show(lockImg, false);
        if (btn) btn->setInteractable(true);
        if (unLockEffect) unLockEffect->setActive(true);
    } else {
        // An unlockLevel of 5 gives string 5, a space and "5".
        if (lockText) lockText->setText(StringClass::Get(5) + " " + std::to_string(objects.unlockLevel));
        if (btn) btn->setInteractable(false);
        show(lockImg, true);
        if (unLockEffect) unLockEffect->setActive(false);
    }
}

void ObjectsSwitchBtnUI::Select() {
    if (selectBack) selectBack->setActive(true);
    if (outline) outline->setEnabled(true);
    if (objectText) objectText->setColor(objectColor);
}

void ObjectsSwitchBtnUI::UnSelect() {
    if (outline) outline->setEnabled(false);
    if (selectBack) selectBack->setActive(false);
    if (objectText) objectText->setColor({1, 1, 1, 1});
}
