#include "engine/ui/UiButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

UiButton::UiButton(const UiButton& other)
    : UiPointerHandler(other),
      normalColor(other.normalColor),
      pressedColor(other.pressedColor),
      disabledColor(other.disabledColor),
      pressedScale(other.pressedScale),
      interactable_(other.interactable_),
      target_(other.target_) {}

void UiButton::setInteractable(bool on) {
    interactable_ = on;
    if (!on) setPressed(false);
    applyTint();
}

bool UiButton::isInteractable() const {
    if (!interactable_) return false;
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const CanvasGroup* g : o->getComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable()) return false;
    return true;
}

Graphic* UiButton::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void UiButton::onEnable() {
    applyTint();
}

void UiButton::onDisable() {
    setPressed(false);
    if (Graphic* g = targetGraphic()) g->setTint(glm::vec4(1.0f));
}

// Canvas groups do not announce changes, so the tint follows them here.
void UiButton::lateUpdate() {
    applyTint();
}

void UiButton::onUiPointerDown(const UiPointerEvent&) {
    if (isInteractable()) setPressed(true);
}

void UiButton::onUiPointerUp(const UiPointerEvent&) {
    setPressed(false);
}

void UiButton::onUiClick(const UiPointerEvent&) {
    if (isInteractable()) onClick.invoke();
}

void UiButton::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    if (pressedScale > 0.0f && pressedScale != 1.0f) {
        const glm::vec3 s = transform().localScale();
        if (pressed) {
            scaleBeforePress_ = s;
            transform().setLocalScale(s * pressedScale);
        } else {
            // Back to the exact scale, unless something (a tween) changed it meanwhile: then
            // undo only the press.
            const bool untouched = s == scaleBeforePress_ * pressedScale;
            transform().setLocalScale(untouched ? scaleBeforePress_ : s / pressedScale);
        }
    }
    applyTint();
}

void UiButton::applyTint() {
    Graphic* g = targetGraphic();
    if (!g) return;
    const glm::vec4 tint = !isInteractable() ? disabledColor : pressed_ ? pressedColor : normalColor;
    if (g->tint() != tint) g->setTint(tint);
}

}  // namespace engine
