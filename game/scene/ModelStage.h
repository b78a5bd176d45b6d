#pragma once
// A small studio far from the stations where the interface shows a 3D model live: a camera draws
// the models under `anchor` into a render target each frame, and Picture() (a sprite over a copy
// of that target) is what an interface image shows. The stage draws only while its object is
// active, so it costs nothing while no panel shows it. The anchor turns slowly, a car on a
// turntable.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RenderTarget;
struct Sprite;
}  // namespace engine

class ModelStage : public engine::Component {
public:
    static constexpr int PictureSize = 512;

    void awake() override;
    void update() override;
    void lateUpdate() override;

    // Removes every model from the anchor (at the end of the frame).
    void Clear();
    // A new instance of the model under the anchor, active, facing the camera.
    engine::GameObject* Place(const engine::GameObject& model);
    const std::shared_ptr<const engine::Sprite>& Picture() const { return sprite_; }

    engine::GameObject* anchor = nullptr;
    engine::Camera* _camera = nullptr;
    float turnDegreesPerSecond = 24.0f;

private:
    std::shared_ptr<engine::RenderTarget> target_;
    std::shared_ptr<engine::Image> picture_;
    std::shared_ptr<const engine::Sprite> sprite_;
    std::uint64_t copied_ = 0;
};
