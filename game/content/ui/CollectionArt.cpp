/*
 * Paints every picture of the car collection in code and files it in the interface atlas. AddTo
 * runs the drawing functions one after another and stores each result under a prefixed name, which
 * Get later rebuilds to find the sprite. Each drawing function makes its own image and returns it
 * finished, so they share no state beyond the small colour and rectangle helpers and can be
 * changed one at a time. Most draw shapes through a Painter, where later shapes cover earlier
 * ones; the soft gradients are computed pixel by pixel instead.
 */
#include "game/content/ui/CollectionArt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/ui/UiArt.h"

using engine::Image;
using engine::Paint;
using engine::Painter;
using engine::Rect2D;

namespace collectionart {
namespace {
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1.0f};

// Splits a 0xRRGGBB number into channels from 0 to 1, with the alpha given apart: 0xffe08a becomes
// about (1.0, 0.88, 0.54).
glm::vec4 rgb(int hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, a};
}
// Takes two corners, not a corner and a size: rect(2, 2, 70, 70) is 68 wide.
Rect2D rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

// Writes a colour per pixel from its offset to the centre, in units of the half sizes.
template <typename Shade>
Image radial(int w, int h, Shade shade) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The added half samples the middle of the pixel, which keeps the picture symmetric:
            // at a width of 96 the first column gives -0.99 and the last +0.99. The distance
            // passed to the shade is about 1 at the middle of an edge and about 1.41 in a corner.
            const float dx = (static_cast<float>(x) + 0.5f) / (static_cast<float>(w) * 0.5f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (static_cast<float>(h) * 0.5f) - 1.0f;
            // Clamped first, because a channel outside 0 to 1 would not fit a byte. The cast cuts
            // off the fraction, so the added half turns it into rounding: 0.5 becomes 128.
            const glm::vec4 c = glm::clamp(shade(std::sqrt(dx * dx + dy * dy), dy), 0.0f, 1.0f);
            img.setPixel(x, y, glm::u8vec4(c * 255.0f + 0.5f));
        }
    img.markChanged();
    return img;
}

// ---------------------------------------------------------------- cards

// The light well a portrait sits in.
Image slot() {
    Image img(72, 72);
    Painter p(img);
    p.fillRoundedRect(rect(2, 2, 70, 70), 20.0f, Paint::vertical(rgb(0xd7e9fb), rgb(0xeef6ff)));
    p.strokeRoundedRect(rect(2, 2, 70, 70), 20.0f, 2.0f, rgb(0xb7cde6));
    p.fillEllipse({36, 56}, {26, 7}, rgb(0x9fb9d6, 0.35f));
    return img;
}

// The corner radius of 22 is nearly half of the 46 high body, so the ends are almost half circles.
// AddTo gives borders of 24 and 22 to match; a larger radius here needs larger borders there.
Image pill(int top, int bottom, int edge) {
    Image img(64, 48);
    Painter p(img);
    p.fillRoundedRect(rect(1, 1, 63, 47), 22.0f, Paint::vertical(rgb(top), rgb(bottom)));
    p.strokeRoundedRect(rect(1, 1, 63, 47), 22.0f, 2.0f, rgb(edge));
    p.fillRoundedRect(rect(8, 4, 56, 14), 5.0f, rgb(0xffffff, 0.3f));
    return img;
}

// The bar a card's progress fills: a deep trough.
Image trough() {
    Image img(64, 32);
    Painter p(img);
    p.fillRoundedRect(rect(1, 1, 63, 31), 15.0f, rgb(0x2b3f5c, 0.85f));
    p.fillRoundedRect(rect(4, 2, 60, 8), 3.0f, rgb(0x000000, 0.2f));
    return img;
}

// Added to the atlas without a border, unlike the trough, so its round ends are not kept apart
// from the middle when it is stretched.
Image fillBar(int top, int bottom) {
    Image img(160, 24);
    Painter p(img);
    p.fillRoundedRect(rect(0, 0, 160, 24), 12.0f, Paint::vertical(rgb(top), rgb(bottom)));
    p.fillRoundedRect(rect(6, 3, 154, 9), 3.0f, rgb(0xffffff, 0.4f));
    return img;
}

Image dot(bool on) {
    Image img(32, 32);
    Painter p(img);
    if (on) {
        // The darker disc lies two pixels lower than the bright one, so only a thin crescent of it
        // shows below, as the dot's thickness.
        p.fillCircle({16, 17}, 14.0f, rgb(0xb36b00));
        p.fillCircle({16, 15}, 14.0f, Paint::vertical(rgb(0xfff1a8), rgb(0xffb020)));
        p.fillEllipse({13, 10}, {6, 3}, rgb(0xffffff, 0.6f));
    } else {
        p.fillCircle({16, 16}, 12.0f, rgb(0xffffff, 0.45f));
        p.strokeCircle({16, 16}, 11.0f, 2.0f, rgb(0x1c3764, 0.35f));
    }
    return img;
}

// ---------------------------------------------------------------- glyphs (white, tinted by use)

void carGlyph(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.06f, s * 0.46f, s * 0.94f, s * 0.72f), s * 0.1f, kWhite);
    p.fillPolygon(
        std::vector<glm::vec2>{
            {s * 0.22f, s * 0.48f}, {s * 0.33f, s * 0.26f}, {s * 0.67f, s * 0.26f}, {s * 0.8f, s * 0.48f}},
        kWhite);
    // From here shapes cut holes instead of adding paint: two windows and the room around the
    // wheels. The body and cabin have to be painted before this.
    p.blend = engine::BlendMode::Erase;
    p.fillPolygon(
        std::vector<glm::vec2>{
            {s * 0.3f, s * 0.45f}, {s * 0.37f, s * 0.31f}, {s * 0.48f, s * 0.31f}, {s * 0.48f, s * 0.45f}},
        kWhite);
    p.fillPolygon(
        std::vector<glm::vec2>{
            {s * 0.53f, s * 0.45f}, {s * 0.53f, s * 0.31f}, {s * 0.64f, s * 0.31f}, {s * 0.72f, s * 0.45f}},
        kWhite);
    p.fillCircle({s * 0.28f, s * 0.72f}, s * 0.14f, kWhite);
    p.fillCircle({s * 0.72f, s * 0.72f}, s * 0.14f, kWhite);
    // The painter keeps its blend mode, so without this reset the wheels would be erased too. At
    // size 72 the holes have a radius of about 10 and the wheels about 7, which leaves a clear gap
    // of nearly 3 pixels.
    p.blend = engine::BlendMode::Over;
    p.fillCircle({s * 0.28f, s * 0.72f}, s * 0.1f, kWhite);
    p.fillCircle({s * 0.72f, s * 0.72f}, s * 0.1f, kWhite);
}

void videoGlyph(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.08f, s * 0.2f, s * 0.92f, s * 0.8f), s * 0.14f, kWhite);
    // The play triangle is a hole, so whatever lies behind the icon shows through it.
    p.blend = engine::BlendMode::Erase;
    p.fillPolygon(std::vector<glm::vec2>{{s * 0.4f, s * 0.34f}, {s * 0.66f, s * 0.5f}, {s * 0.4f, s * 0.66f}},
                  kWhite);
    p.blend = engine::BlendMode::Over;
}

void checkGlyph(Painter& p, float s) {
    const std::vector<glm::vec2> tick{{s * 0.18f, s * 0.52f}, {s * 0.42f, s * 0.74f}, {s * 0.82f, s * 0.28f}};
    p.strokePolyline(tick, s * 0.16f, kWhite);
}

void closeGlyph(Painter& p, float s) {
    p.line({s * 0.26f, s * 0.26f}, {s * 0.74f, s * 0.74f}, s * 0.15f, kWhite);
    p.line({s * 0.74f, s * 0.26f}, {s * 0.26f, s * 0.74f}, s * 0.15f, kWhite);
}

// The glyph functions work in fractions of the size they are given, so one function serves for any
// square image.
Image glyph(void (*draw)(Painter&, float), int size) {
    Image img(size, size);
    Painter p(img);
    draw(p, static_cast<float>(size));
    return img;
}

// ---------------------------------------------------------------- the reveal

// A deep blue night with a lighter heart, stretched over the whole screen.
Image revealBack() {
    return radial(96, 160, [](float d, float) {
        // Full darkness is reached at 1.25, shortly before the corners at about 1.41. Squaring
        // keeps the light middle wide: at the middle of an edge t is 0.8, so the colour is 64
        // percent of the way to the dark one.
        const float t = std::clamp(d / 1.25f, 0.0f, 1.0f);
        return glm::mix(rgb(0x3e6fd1), rgb(0x0d1b42), t * t);
    });
}

Image rays() {
    Image img(256, 256);
    {
        Painter p(img);
        const glm::vec2 c(128.0f);
        for (int i = 0; i < 14; ++i) {
            // The rays stand about 0.45 radians apart and each is 0.22 wide, so the gaps are about
            // as wide as the rays.
            const float a = static_cast<float>(i) * 2.0f * kPi / 14.0f;
            const float w = 0.11f;
            p.fillPolygon(std::vector<glm::vec2>{c, c + 128.0f * glm::vec2(std::cos(a - w), std::sin(a - w)),
                                                 c + 128.0f * glm::vec2(std::cos(a + w), std::sin(a + w))},
                          rgb(0xfff0b3, 0.55f));
        }
    }
    // The rays fade out toward their ends.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // 127.5 is the middle of the pixel indices 0 to 255. The alpha falls in a straight
            // line with the distance: the 140 of a ray is about 70 halfway out, and nothing is
            // left from 128 on.
            const float d =
                glm::length(glm::vec2(static_cast<float>(x) - 127.5f, static_cast<float>(y) - 127.5f));
            glm::u8vec4 px = img.pixel(x, y);
            px.a = static_cast<std::uint8_t>(static_cast<float>(px.a) *
                                             std::clamp(1.0f - d / 128.0f, 0.0f, 1.0f));
            img.setPixel(x, y, px);
        }
    img.markChanged();
    return img;
}

Image glow() {
    return radial(128, 128, [](float d, float) {
        // Squared, so the light drops quickly and meets zero without a hard rim: the alpha is
        // about 0.9 in the centre, 0.225 halfway and 0 at the edge.
        const float a = std::clamp(1.0f - d, 0.0f, 1.0f);
        return glm::vec4(1.0f, 0.93f, 0.7f, a * a * 0.9f);
    });
}

Image sparkle() {
    Image img(64, 64);
    Painter p(img);
    const glm::vec2 c(32.0f);
    std::vector<glm::vec2> star;
    for (int i = 0; i < 8; ++i) {
        // Starts a quarter turn back so that the first point is at the top, (32, 2). Long and
        // short radii take turns every 45 degrees, which makes a star with four tips.
        const float a = static_cast<float>(i) * kPi / 4.0f - kPi / 2.0f;
        const float r = i % 2 == 0 ? 30.0f : 7.0f;
        star.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    p.fillPolygon(star, rgb(0xfff6cf));
    p.fillCircle(c, 6.0f, kWhite);
    return img;
}

// A round stage seen from above the front: a lit top and a darker rim with a gold band.
Image podium() {
    Image img(360, 160);
    Painter p(img);
    // Painted from back to front: shadow, wall, rounded foot, band, then the top. The wall runs
    // between the centre heights of the two ellipses, 64 and 104, so they hide its straight edges.
    p.fillEllipse({180, 104}, {172, 50}, rgb(0x061233, 0.45f));
    p.fillRect(rect(12, 64, 348, 104), Paint::vertical(rgb(0x2c4f9e), rgb(0x16295c)));
    p.fillEllipse({180, 104}, {168, 42}, rgb(0x16295c));
    p.fillRect(rect(12, 76, 348, 84), rgb(0xf2b53a));
    p.fillEllipse({180, 64}, {168, 42}, Paint::vertical(rgb(0xe9f1ff), rgb(0x9fb6e6)));
    p.fillEllipse({180, 64}, {130, 30}, rgb(0xffffff, 0.35f));
    return img;
}

// A cone of light from the top, brightest at its source.
Image lamp() {
    Image img(200, 280);
    Painter p(img);
    p.fillPolygon(std::vector<glm::vec2>{{70, 0}, {130, 0}, {200, 280}, {0, 280}},
                  Paint::vertical(rgb(0xfff7d6, 0.55f), rgb(0xfff7d6, 0.0f)));
    return img;
}

// A pointing hand, the finger down and its tip at the bottom centre.
Image finger() {
    Image img(112, 140);
    Painter p(img);
    // Draws the whole hand, widened by `grow` on every side and with the corner radii widened
    // alike. The dark pass at 4 followed by the white one at 0 leaves an even outline around the
    // joined shape, with no lines where its parts meet.
    const auto hand = [&](const glm::vec4& c, float grow) {
        p.fillRoundedRect(rect(44 - grow, 60 - grow, 68 + grow, 138 + grow), 12.0f + grow, c);
        p.fillRoundedRect(rect(22 - grow, 8 - grow, 98 + grow, 84 + grow), 22.0f + grow, c);
        p.fillRoundedRect(rect(8 - grow, 30 - grow, 34 + grow, 76 + grow), 12.0f + grow, c);
    };
    hand(rgb(0x22345c), 4.0f);
    hand(kWhite, 0.0f);
    p.line({48, 30}, {48, 62}, 3.0f, rgb(0xc5d1e6));
    p.line({70, 28}, {70, 62}, 3.0f, rgb(0xc5d1e6));
    p.fillRoundedRect(rect(26, 0, 94, 16), 6.0f, rgb(0x4a96ff));
    return img;
}

// A red ribbon with folded ends behind the reveal's title.
Image ribbon() {
    Image img(120, 64);
    Painter p(img);
    // The notched tails reach 8 pixels under the band, which is painted after them and hides their
    // inner ends. They end within 22 pixels of each side, inside the border of 30 that AddTo sets,
    // so widening the ribbon leaves them their shape.
    p.fillPolygon(std::vector<glm::vec2>{{0, 14}, {22, 14}, {22, 58}, {0, 58}, {9, 36}}, rgb(0xa8202f));
    p.fillPolygon(std::vector<glm::vec2>{{120, 14}, {98, 14}, {98, 58}, {120, 58}, {111, 36}}, rgb(0xa8202f));
    p.fillRoundedRect(rect(14, 4, 106, 52), 8.0f, Paint::vertical(rgb(0xff6b6b), rgb(0xd7263d)));
    p.fillRoundedRect(rect(20, 8, 100, 18), 4.0f, rgb(0xffffff, 0.3f));
    return img;
}

}  // namespace

// Names in the interface atlas: the collection's own, kept apart from the interface's.
std::string AtlasName(std::string_view name) {
    // The prefix lets this set have its own "glow" and "finger" although the interface atlas has
    // plain sprites of those names too.
    return "collection/" + std::string(name);
}

void AddTo(engine::SpriteAtlas& atlas) {
    auto add = [&atlas](std::string_view name, const Image& image, engine::SpriteBorder border = {}) {
        atlas.add(AtlasName(name), image, border);
    };
    // The slot's corners end 22 pixels in (an inset of 2 and a radius of 20), so a border of 24
    // holds them whole.
    add("slot", slot(), engine::SpriteBorder::uniform(24.0f));
    add("pill_gold", pill(0xffe08a, 0xf5a524, 0xd9861a), engine::SpriteBorder{24, 22, 24, 22});
    add("pill_green", pill(0x8ef0a0, 0x2fae4a, 0x1d7a34), engine::SpriteBorder{24, 22, 24, 22});
    add("trough", trough(), engine::SpriteBorder{15, 14, 15, 14});
    add("fill_green", fillBar(0xa8f07f, 0x2fae45));
    add("fill_violet", fillBar(0xd9a8ff, 0x8a4fe0));
    add("dot_on", dot(true));
    add("dot_off", dot(false));
    add("icon_car", glyph(carGlyph, 72));
    add("icon_video", glyph(videoGlyph, 64));
    add("icon_check", glyph(checkGlyph, 48));
    add("icon_close", glyph(closeGlyph, 48));
    add("reveal_back", revealBack());
    add("rays", rays());
    add("glow", glow());
    add("sparkle", sparkle());
    add("podium", podium());
    add("lamp", lamp());
    add("finger", finger());
    add("ribbon", ribbon(), engine::SpriteBorder{30, 0, 30, 0});
}

std::shared_ptr<const engine::Sprite> Get(std::string_view name) {
    // Expects the short name: "rays" looks up "collection/rays". A name that already has the
    // prefix would get it twice.
    return uiart::Get(AtlasName(name));
}

}  // namespace collectionart
