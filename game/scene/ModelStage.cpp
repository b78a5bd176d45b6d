/*
 * Turns a model on its anchor and passes its rendered picture to the interface. awake links the
 * camera to the target and the sprite to the picture; after that, update turns the anchor and
 * lateUpdate refreshes the picture.
 */
#include "game/scene/ModelStage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/time/Time.h"
#include "engine/ui/Sprite.h"

void ModelStage::awake() {
    target_ = std::make_shared<engine::RenderTarget>(PictureSize, PictureSize);
    picture_ = std::make_shared<engine::Image>(PictureSize, PictureSize);
    sprite_ = engine::Sprite::fromImage(picture_);
    if (_camera) _camera->target = target_.get();
}

void ModelStage::update() {
    if (!anchor) return;
    // Unscaled time keeps the turntable moving while game time is paused. At 24 degrees a second,
    // a 0.05 s frame turns it 1.2 degrees.
    const float turn = glm::radians(turnDegreesPerSecond * engine::Time::unscaledDeltaTime());
    engine::Transform& t = anchor->transform();
    t.setLocalRotation(glm::angleAxis(turn, glm::vec3(0.0f, 1.0f, 0.0f)) * t.localRotation());
}

// The backend copies each finished picture into the target; the interface draws the copy.
void ModelStage::lateUpdate() {
    // The frame count changes only when a new picture is ready, so an old one is not copied again.
    if (!target_ || target_->renderedFrames() == copied_) return;
    copied_ = target_->renderedFrames();
    *picture_ = target_->pixels();
    picture_->markChanged();
}

void ModelStage::Clear() {
    if (!anchor) return;
    for (const auto& child : anchor->children()) scene().destroy(child.get());
}

engine::GameObject* ModelStage::Place(const engine::GameObject& model) {
    if (!anchor) return nullptr;
    engine::GameObject* placed = scene().instantiate(model, anchor);
    placed->transform().setLocalPosition(glm::vec3(0.0f));
    placed->transform().setLocalEulerAngles(glm::vec3(0.0f));
    placed->setActive(true);
    return placed;
}
