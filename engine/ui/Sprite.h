#pragma once
// Sprite: a rectangle of an image (usually a page of a sprite atlas) with its 9-slice border,
// pivot and density. pixelsPerUnit says how many sprite pixels make one canvas unit: sprites
// drawn at twice the reference size stay sharp on large screens with pixelsPerUnit = 2.
#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Image.h"
#include "engine/ui/Rect2D.h"

namespace engine {

// Widths of the 9-slice border in sprite pixels.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    bool any() const { return left > 0.0f || bottom > 0.0f || right > 0.0f || top > 0.0f; }
    static SpriteBorder uniform(float w) { return {w, w, w, w}; }
};

struct Sprite {
    std::shared_ptr<const Image> texture;
    Rect2D pixelRect;  // in texture pixels from the top-left corner (min is the top-left)
    SpriteBorder border;
    glm::vec2 pivot{0.5f};
    float pixelsPerUnit = 1.0f;
    std::string name;

    glm::vec2 pixelSize() const { return pixelRect.size(); }
    glm::vec2 size() const { return pixelRect.size() / pixelsPerUnit; }  // canvas units
    // u0, v0 (top edge), u1, v1 (bottom edge).
    glm::vec4 uvRect() const {
        if (!texture || texture->empty()) return {0, 0, 1, 1};
        const glm::vec2 t(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        return {pixelRect.min.x / t.x, pixelRect.min.y / t.y, pixelRect.max.x / t.x, pixelRect.max.y / t.y};
    }

    // A sprite covering a whole image.
    static std::shared_ptr<Sprite> fromImage(std::shared_ptr<const Image> image, SpriteBorder border = {},
                                             float pixelsPerUnit = 1.0f) {
        auto s = std::make_shared<Sprite>();
        s->pixelRect = {glm::vec2(0.0f),
                        glm::vec2(static_cast<float>(image->width()), static_cast<float>(image->height()))};
        s->texture = std::move(image);
        s->border = border;
        s->pixelsPerUnit = pixelsPerUnit;
        return s;
    }
};

}  // namespace engine
