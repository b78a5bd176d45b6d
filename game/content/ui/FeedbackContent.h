#pragma once
// The feedback effects built by code, and the one-line ways to put them on a button:
//   uieffects::AddCanUpCircles(*button)  circles behind a button while it can be pressed
//   uieffects::AddHop(*button, 12)       a periodic hop of a button that wants attention
// The touch ripples and the coin burst are layers of their own over the whole interface.
#include <glm/glm.hpp>

namespace engine {
class GameObject;
class UiButton;
}  // namespace engine
class BoxBtnTween;
class CanUpEffectUI;

namespace uieffects {

// Glows of the button's own size, growing behind it; `scale` sizes them against the button.
CanUpEffectUI* AddCanUpCircles(engine::UiButton& button, glm::vec4 color = {1.0f, 0.95f, 0.6f, 0.7f},
                               glm::vec2 scale = glm::vec2(1.0f), int circles = 3);
BoxBtnTween* AddHop(engine::GameObject& button, float height = 80.0f);

// The ripple layer (TouchEffectsPanel) and the coin burst (AddGoldTween); build them last, so
// they draw over everything.
void BuildTouchEffects(engine::GameObject& ui);
void BuildCoinBurst(engine::GameObject& ui);

}  // namespace uieffects
