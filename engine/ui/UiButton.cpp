#include "engine/ui/UiButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
// Canvas groups and parents change without telling the buttons below, and a graphic may join a
// button's object after it: the shown buttons are tinted again at the end of a frame in which
// any of these changed, and a quiet frame costs one comparison.
class ButtonTints final : public SceneSystem {
public:
    explicit ButtonTints(Scene& scene) : scene_(scene) {}
    static void install(Scene& scene) {
        if (!scene.system<ButtonTints>()) scene.addSystem<ButtonTints>(scene);
    }
    void step(FramePhase phase) override {
        if (phase != FramePhase::EndOfFrame) return;
        const std::uint64_t hierarchy = scene_.hierarchyVersion(), attach = scene_.attachVersion();
        if (hierarchy == hierarchy_ && attach == attach_) return;
        hierarchy_ = hierarchy;
        attach_ = attach;
        if (auto* shown = SceneRegistry<UiButton>::in(scene_))
            for (UiButton* b : shown->items())
                if (b) b->applyTint();
    }

private:
    Scene& scene_;
    std::uint64_t hierarchy_ = ~std::uint64_t{0};
    std::uint64_t attach_ = ~std::uint64_t{0};
};
}  // namespace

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

void UiButton::setTargetGraphic(Graphic* graphic) {
    target_ = graphic;
    if (attached() && enabled() && gameObject().activeInHierarchy()) applyTint();
}

void UiButton::onEnable() {
    groupsKnown_ = false;
    ButtonTints::install(scene());
    SceneRegistry<UiButton>::of(scene()).add(*this);
    applyTint();
}

void UiButton::onDisable() {
    SceneRegistry<UiButton>::leave(*this);
    setPressed(false);
    if (Graphic* g = targetGraphic()) g->setTint(glm::vec4(1.0f));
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
