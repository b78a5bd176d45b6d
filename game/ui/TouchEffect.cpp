/*
 * Restarts a pooled ripple at the touch: scale and alpha are set back to their start values and
 * tweened together for 1.5 s. The end of the fade deactivates the object, which marks the ripple
 * as idle for TouchEffectsPanel.
 */
#include "game/ui/TouchEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/ui/UiTweens.h"

void TouchEffect::Active(const glm::vec2& pos) {
    gameObject().setActive(true);
    if (auto* rect = image ? image->gameObject().getComponent<engine::RectTransform>() : nullptr)
        rect->setAnchoredPosition(pos);
    transform().setLocalScale(glm::vec3(1.0f));
    engine::Tweens::scaleTo(transform(), glm::vec3(4.0f), 1.5f);
    if (!image) return;
    image->setColor({1.0f, 1.0f, 1.0f, 1.0f});
    UiTweens::Color(*image, {1.0f, 1.0f, 1.0f, 0.0f}, 1.5f).onComplete([this] {
        gameObject().setActive(false);
    });
}
