/*
 * Starts circle animations on a repeating tick and each frame keeps the effect placed on the
 * button it follows; a circle's active flag doubles as its busy mark, set by ShowCircle() and
 * cleared by the end of the fade or by lateUpdate() when the button goes.
 */
#include "game/ui/CanUpEffectUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UiTweens.h"

void CanUpEffectUI::awake() {
    invokeRepeating([this] { ShowCircle(); }, 0.0, Interval);
}

void CanUpEffectUI::lateUpdate() {
    if (!button) return;
    if (!button->gameObject().activeInHierarchy()) {
        for (engine::UiImage* circle : imageList) circle->gameObject().setActive(false);
        return;
    }
    FindRects();
    engine::RectTransform* own = ownRect_.get();
    const engine::RectTransform* followed = followedRect_.get();
    // Anchored positions are relative to the parent, so copying one makes sense only between
    // siblings.
    if (own && followed && button->gameObject().parent() == gameObject().parent())
        own->setAnchoredPosition(followed->anchoredPosition());
}

void CanUpEffectUI::FindRects() {
    if (rectsFollow_ != button || !ownRect_ || !followedRect_) {
        ownRect_ = gameObject().getComponent<engine::RectTransform>();
        followedRect_ = button->gameObject().getComponent<engine::RectTransform>();
        rectsFollow_ = button;
    }
}

void CanUpEffectUI::ShowCircle() {
    if (!gameObject().activeInHierarchy()) return;
    if (button && (!button->interactable() || !button->gameObject().activeInHierarchy())) return;
    for (engine::UiImage* circle : imageList) {
        if (circle->gameObject().activeSelf()) continue;
        // Restores the alpha that the last fade took to zero.
        circle->setColor(color);
        engine::Transform& t = circle->transform();
        t.setLocalScale({0.0f, 0.0f, 2.0f});
        circle->gameObject().setActive(true);
        engine::Tweens::scaleTo(t, glm::vec3(1.3f), 2.0f).setEase(engine::Ease::Linear).onComplete([circle] {
            UiTweens::Fade(*circle, 0.0f, 0.3f).setEase(engine::Ease::Linear).onComplete([circle] {
                circle->gameObject().setActive(false);
            });
        });
        // One circle per tick. Each is busy for 2.3 s, so with ticks 0.7 s apart four circles keep
        // the rhythm; with three, the tick at 2.1 s finds none idle.
        return;
    }
}
