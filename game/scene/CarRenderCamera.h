#pragma once
// Portraits of the collectible cars for the collection panel: a portrait camera renders each car
// model into a 256 × 256 target, one model a frame, when it first becomes active; each picture
// becomes the portrait of its car id (and a PNG under the data folder's "ScreenShot", a by-product
// for preparing portraits ahead).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/framework/LBehaviour.h"

namespace engine {
class Camera;
class GameObject;
class Image;
class RenderTarget;
struct Sprite;
}  // namespace engine

class CarRenderCamera : public engine::Component {
public:
    static constexpr int PortraitSize = 256;
    // Frames a model waits for its picture before the next one (no renderer draws when headless).
    static constexpr int FramesPerPortrait = 3;

    void start() override;
    bool finished() const { return finished_; }

    std::vector<std::shared_ptr<const engine::Sprite>> sprites;
    std::vector<std::shared_ptr<engine::Image>> renderTextures;
    std::vector<engine::GameObject*> objects;
    engine::Camera* _camera = nullptr;
    std::shared_ptr<engine::RenderTarget> renderTexture;

private:
    engine::Routine RenderAll();
    bool finished_ = false;
};

class CameraRenderCarController : public GoController {
public:
    std::shared_ptr<const engine::Sprite> GetCarSprite(int id) const;
    CarRenderCamera* carrendercamera = nullptr;
};
