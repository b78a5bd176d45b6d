#include "engine/ui/UiButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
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
    // Groups above an inactive button change without telling anyone: ask them directly.
    if (!gameObject().activeInHierarchy()) return groupsAllowInteraction();
    const std::uint64_t version = scene().hierarchyVersion();
    if (!groupsKnown_ || groupsVersion_ != version) {
        groupsAllow_ = groupsAllowInteraction();
        groupsVersion_ = version;
        groupsKnown_ = true;
    }
    return groupsAllow_;
}

bool UiButton::groupsAllowInteraction() const {
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
                g && g->enabled() && !g->interactable())
                return false;
    return true;
}

Graphic* UiButton::targetGraphic() const {
    if (Graphic* g = target_.get()) return g;
    // Components are only ever added to an object, so an unchanged count means the same answer.
    const std::size_t count = gameObject().components().size();
    if (ownGraphicSearched_ != count) {
        ownGraphic_ = gameObject().getComponent<Graphic>();
        ownGraphicSearched_ = count;
    }
    return ownGraphic_.get();
}

void UiButton::onEnable() {
    groupsKnown_ = false;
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
