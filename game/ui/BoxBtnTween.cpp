/*
 * Drives the hop as a chain of tweens: update() counts down to Hop(), and Stage() starts each next
 * stage from its own completion callback, with hopping_ barring a second hop until the chain ends
 * or onDisable() breaks it.
 */
#include "game/ui/BoxBtnTween.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiTweens.h"

void BoxBtnTween::awake() {
    rect = gameObject().getComponent<engine::RectTransform>();
}

void BoxBtnTween::start() {
    timer = delayTime;
    if (rect) restY_ = rect->anchoredPosition().y;
}

void BoxBtnTween::update() {
    if (!active) return;
    timer -= engine::Time::deltaTime();
    if (timer > 0.0f) return;
    timer = loopbase;
    Hop();
}

void BoxBtnTween::Hop() {
    if (!rect || hopping_) return;
    hopping_ = true;
    Stage(1);
}

void BoxBtnTween::Stage(int stage) {
    if (stage > 4) {
        hopping_ = false;
        return;
    }
    engine::Transform& t = transform();
    const bool rise = stage == 1 || stage == 3;
    // Targets are relative to the current height, so two rises and two drops cancel out: from 0
    // with hight 80 the button goes to 80, 0, 80 and 0.
    const float y = rect->anchoredPosition().y + (rise ? hight : -hight);
    if (rise)
        engine::Tweens::scaleTo(t, {scaleX, scaleY, 1.0f}, 0.3f).setEase(engine::Ease::OutQuad);
    else
        engine::Tweens::scaleTo(t, glm::vec3(1.0f), stage == 2 ? 0.2f : 0.3f).setEase(engine::Ease::OutBack);
    UiTweens::AnchoredY(*rect, y, rise ? 0.3f : 0.2f)
        .setEase(rise ? engine::Ease::OutQuad : engine::Ease::Linear)
        .onComplete([this, stage] { Stage(stage + 1); });
}

void BoxBtnTween::onDisable() {
    // A hop cut short (the button hidden mid-air) must not leave it raised or squashed.
    if (!hopping_ || !rect) return;
    // The move and the scale run on different targets, so both are cleared before the pose is
    // reset; a tween left running would overwrite it.
    engine::Tweens::killTweensOf(rect);
    engine::Tweens::killTweensOf(&gameObject());
    rect->setAnchoredPosition({rect->anchoredPosition().x, restY_});
    transform().setLocalScale(glm::vec3(1.0f));
    hopping_ = false;
}
