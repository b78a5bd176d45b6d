#pragma once
// UiButton: a pressable control. While held it tints its target graphic (the Graphic on its own
// object unless set) with the pressed colour and shrinks slightly; released over itself it runs
// onClick. A button that is not interactable (or sits under a non-interactable canvas group)
// shows the disabled tint and ignores presses, which still do not reach the world behind it.
#include <cstddef>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/UiPointerHandler.h"

namespace engine {

class Graphic;

class UiButton : public UiPointerHandler {
public:
    ENGINE_CLONEABLE(UiButton)
    UiButton() = default;
    // A copy starts without listeners: those belong to the code that wired the original.
    UiButton(const UiButton& other);

    UiEvent<> onClick;

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    // Interactable, and every enclosing canvas group allows interaction.
    bool isInteractable() const;
    bool pressed() const { return pressed_; }

    Graphic* targetGraphic() const;
    void setTargetGraphic(Graphic* graphic);

    // Tint multipliers of the target graphic per state; a change shows with the next change of
    // state (press, interactable, groups, enabling).
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.82f, 0.82f, 0.82f, 1.0f};
    glm::vec4 disabledColor{0.72f, 0.72f, 0.72f, 0.6f};
    // The button's scale while held, relative to its scale before the press; 1 turns it off.
    float pressedScale = 0.94f;

    void onEnable() override;
    void onDisable() override;
    // Tints the target graphic for the button's state now (the scene does it for every shown
    // button at the end of a frame in which groups, parents or components changed).
    void applyTint();

    void onUiPointerDown(const UiPointerEvent& e) override;
    void onUiPointerUp(const UiPointerEvent& e) override;
    void onUiClick(const UiPointerEvent& e) override;

private:
    void setPressed(bool pressed);
    bool groupsAllowInteraction() const;

    bool interactable_ = true;
    bool pressed_ = false;
    glm::vec3 scaleBeforePress_{1.0f};
    Ref<Graphic> target_;
    // What the enclosing canvas groups allow, as of a hierarchy version of the scene; and the
    // graphic found on the object, as of its number of components. Both are looked up again
    // only when those change, so a tint costs little.
    mutable bool groupsAllow_ = true;
    mutable bool groupsKnown_ = false;
    mutable std::uint64_t groupsVersion_ = 0;
    mutable Ref<Graphic> ownGraphic_;
    mutable std::size_t ownGraphicSearched_ = 0;  // component count at the search; 0: not yet
};

}  // namespace engine
