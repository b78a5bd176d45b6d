/*
 * Moves the station camera by drags and by glides, and answers the scene's questions about open
 * modal panels. The pointer is followed in update, one frame's travel at a time, while glides run
 * as tweens towards a remembered target. Both the first framing and later glides add FocusShift,
 * so the point looked at lands in the part of the screen left open by the bars. The hooks filled
 * in awake are cleared in onDestroy under the same owner.
 */
#include "game/scene/CameraController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "game/framework/PellKit.h"
#include "game/model/GameController.h"
#include "game/model/GameHooks.h"
#include "game/scene/CameraFraming.h"
#include "game/scene/StationBehaviour.h"

void CameraController::awake() {
    _instance = this;
    FrameForScreen();
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.isModalOpen.fill(this, [] { return ModalOpen(); });
    // After a level-up opened an object: glide to it and point the unlock tip at it.
    hooks.showUnlockHint.fill(this, [this](int objectsid) {
        engine::GameObject* scenery = GameController::currentStationBehaviour();
        auto* station = scenery ? scenery->getComponent<StationBehaviour>() : nullptr;
        if (!station) return;
        if (engine::GameObject* anchor = station->ObjectCameraAnchor(objectsid))
            SetCameraPos(anchor->transform().position());
        engine::GameObject* tip = objectsid == 1 ? station->object1UnLockUIPos : station->object2UnLockUIPos;
        if (tip) GameHooks::Current().showUnlockTip(tip->transform().position());
    });
}

void CameraController::onDestroy() {
    // Another camera may have taken the place since, and its entry must stay.
    if (_instance == this) _instance = nullptr;
    GameHooks& hooks = GameHooks::Of(scene());
    hooks.isModalOpen.clear(this);
    hooks.showUnlockHint.clear(this);
}

bool CameraController::ModalOpen() {
    return _instance && _instance->mask && _instance->mask->activeSelf();
}

void CameraController::update() {
    const glm::vec2 pointer = engine::Input::pointerPosition();
    const glm::vec3 now(pointer, 0.0f);
    // A press the interface took (a button, a scroll view) does not pan the station.
    if (engine::Input::pointerWentDown() && !engine::Input::pressTakenByInterface()) {
        down = true;
        downpos = now;
    }
    if (engine::Input::pointerWentUp()) {
        down = false;
    } else if (down && !ModalOpen() && cameraTrans) {
        // downpos is renewed at the end of every update, so this is the travel since the last
        // frame, not since the press.
        moveDir = now - downpos;
        const float w = static_cast<float>(std::max(1, engine::Screen::width()));
        const float h = static_cast<float>(std::max(1, engine::Screen::height()));
        // Pixels become reference units, so a drag feels alike on any resolution: 20 pixels on a
        // screen 1500 wide count as 10.
        const float x = std::clamp(moveDir.x * ReferenceWidth / w, -MaxDragStep, MaxDragStep);
        const float y = std::clamp(moveDir.y * ReferenceHeight / h, -MaxDragStep, MaxDragStep);
        const float dt = engine::Time::deltaTime();
        engine::Transform& cam = cameraTrans->transform();
        // The camera goes against the drag, so the ground follows the pointer. With x = 10 and a
        // frame of 0.016 s the target lies 1.6 away, and the step below covers 0.64 of that.
        const glm::vec3 target = cam.localPosition() - glm::vec3(x, 0.0f, y) * 10.0f * dt;
        cam.setLocalPosition(cam.localPosition() +
                             (target - cam.localPosition()) * std::clamp(dt * 40.0f, 0.0f, 1.0f));
        ClampToBounds();
    }
    downpos = now;
}

// The y of MinPos and MaxPos bounds the world z. The bounds may come in either order, while
// std::clamp needs the lower one first.
void CameraController::ClampToBounds() {
    if (!cameraTrans) return;
    glm::vec3 p = cameraTrans->transform().position();
    p.x = std::clamp(p.x, std::min(MinPos.x, MaxPos.x), std::max(MinPos.x, MaxPos.x));
    p.z = std::clamp(p.z, std::min(MinPos.y, MaxPos.y), std::max(MinPos.y, MaxPos.y));
    cameraTrans->transform().setPosition(p);
}

void CameraController::FrameForScreen() {
    if (!cameraTrans) return;
    auto* camera = cameraTrans->getComponent<engine::Camera>();
    if (!camera) return;
    // The size is set before the shift, which is computed from it. A size of 0 leaves the camera's
    // own. The shift is added to the present position, so a second call would move the camera
    // again.
    if (const float size = CameraFraming::OrthographicSize(PellKit::Ratio()); size > 0.0f)
        camera->orthographicSize = size;
    // The scene places the camera on its first anchor; the anchor's point goes to the open band.
    cameraTrans->transform().setPosition(cameraTrans->transform().position() + FocusShift());
}

glm::vec3 CameraController::FocusShift() const {
    auto* camera = cameraTrans ? cameraTrans->getComponent<engine::Camera>() : nullptr;
    if (!camera) return glm::vec3(0.0f);
    return CameraFraming::FocusShift(PellKit::Ratio(), camera->orthographicSize,
                                     cameraTrans->transform().forward(), bottomCovered);
}

void CameraController::SetBottomCovered(bool covered) {
    if (covered == bottomCovered || !cameraTrans) return;
    // The old shift is read before the flag changes and then swapped for the new one. On the
    // reference screen at size 120 the band's middle goes from about 25.2 units above the screen's
    // middle to 11.7 below it when the bottom bar hides.
    const glm::vec3 before = FocusShift();
    bottomCovered = covered;
    // From where the camera is going, when it is gliding there.
    const glm::vec3 from = glide_.isActive() ? glideTarget_ : cameraTrans->transform().position();
    Glide(from + FocusShift() - before);
}

void CameraController::Glide(const glm::vec3& target) {
    // The running glide ends first, so two tweens never pull the camera to different places.
    glide_.kill();
    glideTarget_ = target;
    glide_ = engine::Tweens::moveTo(cameraTrans->transform(), target, GlideSeconds);
}

void CameraController::SetCameraPos(const glm::vec3& worldPos) {
    if (cameraTrans) Glide(worldPos + FocusShift());
}

void CameraController::SetCamerParentPos(const glm::vec3& worldPos) {
    // The camera rides along with its parent and keeps its local position.
    if (cameraTrans && cameraTrans->parent()) cameraTrans->parent()->transform().setPosition(worldPos);
}

// ---------------------------------------------------------------- Bezier

void Bezier::awake() {
    // The three points are read once; moving the objects later does not bend the curve.
    if (trans[0]) p0 = trans[0]->transform().position();
    if (trans[1]) p1 = trans[1]->transform().position();
    if (trans[2]) p2 = trans[2]->transform().position();
}

void Bezier::update() {
    if (engine::Input::keyDown(engine::Key::MouseMiddle)) timer = 0.0f;
    // The timer runs from 0 to 1 in ztime seconds and is capped at 1, so one frame draws the exact
    // end before the timer jumps to its idle 10.
    if (timer > 1.0f) return;
    transform().setPosition(PellKit::GetBezierPos(timer, p0, p1, p2));
    if (timer < 1.0f)
        timer = std::min(1.0f, timer + engine::Time::deltaTime() / ztime);
    else
        timer = 10.0f;  // the end point was drawn
}
