#include "game/ui/UnLockTipPanel.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/framework/PellKit.h"
#include "game/model/GameHooks.h"

void UnLockTipPanel::awake() {
    UIPanel::awake();
    if (engine::GameObject* finger = gameObject().find("Finger"))
        fingerImg = finger->getComponent<engine::UiImage>();
}

void UnLockTipPanel::Show(const glm::vec3& worldPosition) {
    UIPanel::Show();
    fingerstart = true;
    pos = worldPosition;
    hidetimer = ShowSeconds;
    PlaceFinger();
}

void UnLockTipPanel::update() {
    if (!fingerstart) return;
    PlaceFinger();
    hidetimer -= engine::Time::deltaTime();
    if (hidetimer < 0.0f) Hide();
}

void UnLockTipPanel::PlaceFinger() {
    auto* rect = fingerImg ? fingerImg->gameObject().getComponent<engine::RectTransform>() : nullptr;
    if (rect) rect->setAnchoredPosition(PellKit::WorldToUgui(pos + FingerOffset));
}

void UnLockTipPanel::LHide() {
    UIPanel::LHide();
    fingerstart = false;
}

// As after the level-up that opens the pumps: the camera glides there and the tip shows.
void UnLockTipPanel::ShowStandalone() {
    GameHooks::Current().showUnlockHint(1);
}
