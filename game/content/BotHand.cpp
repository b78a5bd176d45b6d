/*
 * Turns the bot's taps and drags into queued pointer events. Both tap paths work out a screen
 * point, refuse it when it is off screen, ask what lies on top there and only then queue a press
 * and a release. Drag queues its events without any such check. A true result means that the
 * gesture was queued, not that it has been played; Idle tells when the pointer queue is empty.
 */
#include "game/content/BotHand.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/PointerPicker.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInput.h"

using engine::Input;

namespace {
// The far edges are excluded: on a screen 1920 wide, x = 1919.5 passes and x = 1920 does not.
bool onScreen(glm::vec2 p) {
    return p.x >= 0.0f && p.y >= 0.0f && p.x < static_cast<float>(engine::Screen::width()) &&
           p.y < static_cast<float>(engine::Screen::height());
}
}  // namespace

// The point is written before the last two checks, so `at` may have changed even when the result
// is false.
bool BotHand::PressPoint(const engine::UiButton& button, const engine::Scene& scene, glm::vec2& at) {
    const engine::GameObject& object = button.gameObject();
    if (!object.activeInHierarchy() || !button.interactable()) return false;
    const auto* rect = object.getComponent<engine::RectTransform>();
    if (!rect) return false;
    at = rect->screenRect().center();
    if (!onScreen(at)) return false;
    const auto* ui = scene.system<engine::UiInput>();
    const engine::Graphic* top = ui ? ui->raycast(at) : nullptr;
    // The topmost graphic may be the button's own or one below it, such as a label. With no
    // interface system or nothing hit, the answer is false.
    return top && (&top->gameObject() == &object || top->gameObject().isChildOf(object));
}

bool BotHand::Tap(const engine::UiButton* button) const {
    glm::vec2 at;
    if (!button || !PressPoint(*button, *scene_, at)) return false;
    QueueTap(at);
    return true;
}

bool BotHand::TapObject(const engine::GameObject& object) const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera || !object.activeInHierarchy()) return false;
    const glm::vec3 p = camera->worldToScreenPoint(object.transform().position());
    const glm::vec2 at(p.x, p.y);
    // A point behind the camera can still project to x and y inside the screen, so depth is tested
    // as well.
    if (p.z <= 0.0f || !onScreen(at)) return false;
    if (const auto* ui = scene_->system<engine::UiInput>(); ui && ui->raycast(at)) return false;
    engine::GameObject* picked = engine::PointerPicker::of(*scene_).pick(at);
    // The hit may be a child of the object, like a collider node, or a parent that holds it; an
    // unrelated object means the tap would go elsewhere.
    if (!picked || (picked != &object && !picked->isChildOf(object) && !object.isChildOf(*picked)))
        return false;
    QueueTap(at);
    return true;
}

void BotHand::Drag(glm::vec2 from, glm::vec2 to, int steps) const {
    Input::queuePointer(Input::PointerAction::Press, from);
    // Counting starts at 1 because the press already stands at `from`. With 8 steps the moves fall
    // at 1/8, 2/8 and so on up to 8/8, which is exactly `to`; with 0 steps the loop is skipped and
    // nothing is divided.
    for (int i = 1; i <= steps; ++i)
        Input::queuePointer(Input::PointerAction::Move, glm::mix(from, to, static_cast<float>(i) / steps));
    Input::queuePointer(Input::PointerAction::Release, to);
}

bool BotHand::Idle() {
    return Input::pointerQueueEmpty();
}

void BotHand::QueueTap(glm::vec2 at) const {
    Input::queuePointer(Input::PointerAction::Press, at);
    Input::queuePointer(Input::PointerAction::Release, at);
}
