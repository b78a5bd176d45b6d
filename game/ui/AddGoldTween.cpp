/*
 * Animates a fixed set of child coins from one interface element to another. StartTween places and
 * fans out the coins, and schedules FlyTo and Finish with delayed calls. canstart is cleared at
 * the start and set again by Finish, so bursts never share the coins.
 */
#include "game/ui/AddGoldTween.h"

#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UiTweens.h"

void AddGoldTween::awake() {
    addgoldtween = this;
    GoldsRect.clear();
    for (const auto& child : gameObject().children())
        if (auto* rect = child->getComponent<engine::RectTransform>()) GoldsRect.push_back(rect);
    // Coins are hidden by zero scale, not deactivated, and wait like this between bursts.
    for (engine::RectTransform* coin : GoldsRect) coin->transform().setLocalScale(glm::vec3(0.0f));
}

void AddGoldTween::onDestroy() {
    if (addgoldtween == this) addgoldtween = nullptr;
}

namespace {
// The anchored position that puts a centre-anchored coin at a point of the canvas.
glm::vec2 anchoredAt(const engine::RectTransform& coin, const glm::vec2& canvasPoint) {
    const engine::RectTransform* parent = coin.parentRect();
    if (!parent) return canvasPoint;
    const engine::Rect2D area = parent->canvasRect();
    // Subtracts the anchor's canvas point. For a parent with minimum (100, 50) and size (400,
    // 200), an anchor of (0.5, 0.5) lies at (300, 150), so canvas point (350, 150) becomes (50,
    // 0).
    return canvasPoint - (area.min + coin.anchorMin() * area.size());
}
}  // namespace

void AddGoldTween::StartTween(engine::RectTransform& InitTrans, engine::RectTransform& TargetTransform) {
    if (!canstart) return;
    canstart = false;
    const glm::vec2 from = InitTrans.canvasRect().center();
    for (std::size_t i = 0; i < GoldsRect.size(); ++i) {
        engine::RectTransform* coin = GoldsRect[i];
        coin->transform().setLocalScale(glm::vec3(1.0f));
        coin->setAnchoredPosition(anchoredAt(*coin, from));
        // Offsets run from -100 in steps of 20: coin 0 goes 100 left, coin 5 stays, coin 10 goes
        // 100 right.
        UiTweens::Anchored(
            *coin, coin->anchoredPosition() + glm::vec2(-100.0f + 20.0f * static_cast<float>(i), 0.0f),
            FanSeconds);
    }
    // The target may be gone when the fan ends; the reference then yields null and the flight is
    // skipped, while Finish still runs.
    engine::Ref<engine::RectTransform> target(&TargetTransform);
    invoke(
        [this, target] {
            if (engine::RectTransform* t = target.get()) FlyTo(*t);
        },
        FanSeconds);
    invoke([this] { Finish(); }, BurstSeconds);
}

// The coins stay in this layer, over every panel, and fly to where the target is on the canvas.
void AddGoldTween::FlyTo(engine::RectTransform& target) {
    const glm::vec2 to = target.canvasRect().center();
    for (engine::RectTransform* coin : GoldsRect) {
        const float seconds = engine::Random::cosmetic().range(0.5f, 1.0f);
        UiTweens::Anchored(*coin, anchoredAt(*coin, to), seconds);
    }
}

void AddGoldTween::Finish() {
    for (engine::RectTransform* coin : GoldsRect) {
        // Flights begin at 0.2 s and last up to 1 s, so some can still be running when this is
        // called at 1 s.
        engine::Tweens::killTweensOf(coin);
        coin->transform().setLocalScale(glm::vec3(0.0f));
    }
    canstart = true;
}
