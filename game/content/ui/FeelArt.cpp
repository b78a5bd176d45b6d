#include "game/content/ui/FeelArt.h"

#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

using engine::Image;
using engine::Paint;
using engine::Painter;

namespace uiart {
namespace {

glm::vec4 rgb(int hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, a};
}

// White, strongest in the middle and gone at the rim.
Image glow(int size) {
    Image img(size, size);
    Painter p(img);
    const float r = static_cast<float>(size) * 0.5f;
    for (int i = 0; i < 24; ++i) {
        const float k = static_cast<float>(i) / 24.0f;
        p.fillCircle(glm::vec2(r), r * (1.0f - k) - 0.5f, glm::vec4(1.0f, 1.0f, 1.0f, 0.07f));
    }
    return img;
}

// A ring with soft edges: ripples under a touch and at the fingertip.
Image ripple(int size) {
    Image img(size, size);
    Painter p(img);
    const float r = static_cast<float>(size) * 0.5f;
    p.fillRing(glm::vec2(r), r - 1.0f, r - 9.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.45f));
    p.fillRing(glm::vec2(r), r - 3.0f, r - 7.0f, glm::vec4(1.0f));
    return img;
}

// Dark with a soft round hole: the spotlight's centre (its image colour gives the shade).
Image spotHole(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    p.fillRect({{0.0f, 0.0f}, {s, s}}, glm::vec4(1.0f));
    p.blend = engine::BlendMode::Erase;
    const glm::vec2 c(s * 0.5f);
    for (int i = 0; i < 10; ++i)
        p.fillCircle(c, s * (0.47f - 0.012f * static_cast<float>(i)), glm::vec4(1, 1, 1, 0.25f));
    p.fillCircle(c, s * 0.35f, glm::vec4(1.0f));
    return img;
}

// A cartoon hand, the index finger up; the fingertip is at the top, a little left of centre.
void handShape(Painter& p, float s, float grow, const Paint& paint) {
    auto r = [&](float x0, float y0, float x1, float y1, float radius) {
        p.fillRoundedRect({{s * x0 - grow, s * y0 - grow}, {s * x1 + grow, s * y1 + grow}}, s * radius + grow,
                          paint);
    };
    r(0.3f, 0.04f, 0.48f, 0.62f, 0.09f);   // index finger
    r(0.26f, 0.44f, 0.84f, 0.92f, 0.16f);  // palm and folded fingers
    r(0.47f, 0.38f, 0.63f, 0.6f, 0.08f);   // middle knuckle
    r(0.61f, 0.42f, 0.77f, 0.62f, 0.08f);  // ring knuckle
    p.fillEllipse({s * 0.22f, s * 0.62f}, {s * 0.1f + grow, s * 0.17f + grow}, paint);  // thumb
}

Image finger(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    handShape(p, s, s * 0.05f, rgb(0x1b2a4a, 0.35f));  // soft shadow
    handShape(p, s, s * 0.035f, rgb(0x1b2a4a));
    handShape(p, s, 0.0f, Paint::vertical(rgb(0xffffff), rgb(0xe3e9f2)));
    // Creases between the folded fingers and a nail.
    p.line({s * 0.55f, s * 0.6f}, {s * 0.55f, s * 0.72f}, s * 0.018f, rgb(0xb7c2d3));
    p.line({s * 0.69f, s * 0.62f}, {s * 0.69f, s * 0.74f}, s * 0.018f, rgb(0xb7c2d3));
    p.fillRoundedRect({{s * 0.34f, s * 0.08f}, {s * 0.44f, s * 0.17f}}, s * 0.04f, rgb(0xf3d9dd));
    return img;
}

}  // namespace

void AddFeelSprites(engine::SpriteAtlas& atlas) {
    atlas.add("glow", glow(96));
    atlas.add("ripple", ripple(96));
    atlas.add("spot_hole", spotHole(128));
    atlas.add("finger", finger(128));
}

}  // namespace uiart
