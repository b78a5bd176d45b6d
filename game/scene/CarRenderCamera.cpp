/*
 * Draws the car models one at a time into a shared render target and turns each result into a
 * portrait sprite. start launches the RenderAll routine, which spreads the work over frames, and
 * GetCarSprite hands out what is ready so far.
 */
#include "game/scene/CarRenderCamera.h"

#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/Sprite.h"

void CarRenderCamera::start() {
    if (!renderTexture) renderTexture = std::make_shared<engine::RenderTarget>(PortraitSize, PortraitSize);
    if (_camera) _camera->target = renderTexture.get();
    startRoutine(RenderAll());
}

engine::Routine CarRenderCamera::RenderAll() {
    renderTextures.clear();
    // Sized up front with nulls, so a lookup during rendering gets null for a portrait not yet
    // made.
    sprites.assign(objects.size(), nullptr);
    const auto folder = engine::Paths::dataDir() / "ScreenShot";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        for (std::size_t k = 0; k < objects.size(); ++k)
            if (objects[k]) objects[k]->setActive(k == i);
        // Wait until the renderer has drawn this model (or a few frames when nothing draws).
        const std::uint64_t before = renderTexture->renderedFrames();
        // With before at 7, the wait ends once the counter reads 8, or after FramesPerPortrait
        // frames.
        for (int f = 0; f < FramesPerPortrait && renderTexture->renderedFrames() <= before; ++f)
            co_await engine::NextFrame{};
        // Each picture is made as its turn comes, so a start holds none it has not taken yet.
        renderTextures.push_back(std::make_shared<engine::Image>(PortraitSize, PortraitSize));
        // Index i is valid because each pass appends one picture, even for a null object or an
        // undrawn model.
        engine::Image& picture = *renderTextures[i];
        const bool drawn = renderTexture->renderedFrames() > before;
        if (drawn) {
            picture = renderTexture->pixels();
            picture.markChanged();
            // The error code form keeps a failed folder creation from throwing out of the routine.
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            picture.savePng(folder / (std::to_string(i) + ".png"));
        }
        sprites[i] = engine::Sprite::fromImage(renderTextures[i]);
    }
    for (engine::GameObject* o : objects)
        if (o) o->setActive(false);
    if (_camera) _camera->gameObject().setActive(false);
    finished_ = true;
}

// Null covers three cases: no camera, an id out of range, and a portrait still to come.
std::shared_ptr<const engine::Sprite> CameraRenderCarController::GetCarSprite(int id) const {
    if (!carrendercamera || id < 0 || id >= static_cast<int>(carrendercamera->sprites.size())) return nullptr;
    return carrendercamera->sprites[static_cast<std::size_t>(id)];
}
