#include "game/ui/UnLockTipPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/framework/PellKit.h"
#include "game/model/GameHooks.h"
#include "game/ui/GameingPanel.h"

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
    if (!rect) return;
    // A building far up the view would put the finger over the top bar: it stops just under it.
    glm::vec2 at = PellKit::WorldToUgui(pos + FingerOffset);
    const float topBar =
        PellKit::Ratio() > GameingPanel::TallRatio ? GameingPanel::TallTopBar : GameingPanel::TopBar;
    const float highest =
        PellKit::uisize().y * 0.5f - topBar - rect->sizeDelta().y * (1.0f - rect->pivot().y) - TopBarGap;
    at.y = std::min(at.y, highest);
    rect->setAnchoredPosition(at);
}

void UnLockTipPanel::LHide() {
    UIPanel::LHide();
    fingerstart = false;
}

// As after the level-up that opens the pumps: the camera glides there and the tip shows.
void UnLockTipPanel::ShowStandalone() {
    GameHooks::Current().showUnlockHint(1);
}
