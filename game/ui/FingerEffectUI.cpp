/*
 * Plays one tap ripple and switches its object off when the fade ends, after which Show may start
 * it again.
 */
#include "game/ui/FingerEffectUI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UiTweens.h"

void FingerEffectUI::awake() {
    // A copy made from the template finds its own image.
    img = gameObject().getComponent<engine::UiImage>();
}

FingerEffectUI& FingerEffectUI::Show(const glm::vec2& canvasPoint) {
    gameObject().setActive(true);
    auto* rect = gameObject().getComponent<engine::RectTransform>();
    if (rect)
        if (const engine::RectTransform* parent = rect->parentRect()) {
            // anchoredPosition counts from the anchor, so the anchor's canvas point is subtracted.
            // With area.min (-540, -960), size 1080 by 1920 and anchorMin 0, the canvas centre (0,
            // 0) becomes (540, 960).
            const engine::Rect2D area = parent->canvasRect();
            rect->setAnchoredPosition(canvasPoint - (area.min + rect->anchorMin() * area.size()));
        }
    transform().setLocalScale(glm::vec3(0.0f));
    engine::Tweens::scaleTo(transform(), glm::vec3(4.0f), 2.9f);
    if (img) {
        img->setColor({1.0f, 1.0f, 1.0f, 1.0f});
        UiTweens::Fade(*img, 0.0f, 3.0f).onComplete([this] { gameObject().setActive(false); });
    }
    return *this;
}
