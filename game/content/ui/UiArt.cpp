/*
 * Paints the interface's sprites in code, packs them into one atlas and hands them out by name.
 * Get calls Build, which does nothing once an atlas exists; otherwise it loads the kept file if a
 * path was set, and paints everything when that gives no atlas. The atlas and the path live in one
 * shared Art object, so KeepOnDisk has to come before the first Build or Get to matter. Most
 * drawing goes through Painter, while shapes shared by several sprites are painted once as white
 * masks and coloured by layer. Coordinates are pixels with y growing downwards.
 */
#include "game/content/ui/UiArt.h"

#include "game/content/ui/RewardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/ui/CollectionArt.h"
#include "game/content/ui/FeelArt.h"
#include "game/content/ui/PanelArt.h"

using engine::Image;
using engine::Paint;
using engine::Painter;
using engine::Rect2D;

namespace uiart {
namespace {
constexpr float kPi = 3.14159265f;

// A null atlas means nothing has been built yet; an empty keptFile means the atlas is neither
// loaded from disk nor saved.
struct Art {
    std::unique_ptr<engine::SpriteAtlas> atlas;
    std::filesystem::path keptFile;
};
Art& art() {
    static Art a;
    return a;
}

// Takes 0xRRGGBB and a separate alpha: 0xff8000 gives about (1, 0.5, 0). Alpha is not clamped, and
// some gradients below rely on passing a negative one.
glm::vec4 rgb(int hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, a};
}

// The sign picks the target, white or black, and the size is the share mixed in: -0.2 turns a
// channel of 0.5 into 0.4. Alpha is kept.
glm::vec4 lighten(const glm::vec4& c, float amount) {
    const glm::vec3 target = amount >= 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return glm::vec4(glm::mix(glm::vec3(c), target, std::abs(amount)), c.a);
}
const glm::vec4 kWhite{1.0f};

Rect2D rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

// Ten points, 36 degrees apart, alternate between the outer and inner radius. The start at -90
// degrees puts the first tip straight up, since y grows downwards.
std::vector<glm::vec2> starPoints(glm::vec2 c, float outer, float inner) {
    std::vector<glm::vec2> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * kPi / 5.0f - kPi / 2.0f;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back(c + r * glm::vec2(std::cos(a), std::sin(a)));
    }
    return pts;
}

// Scales about the origin, not the shape's own centre, so a factor other than 1 also moves the
// shape and the offset has to bring it back.
std::vector<glm::vec2> scaled(std::vector<glm::vec2> pts, float s, glm::vec2 offset = glm::vec2(0.0f)) {
    for (glm::vec2& p : pts) p = p * s + offset;
    return pts;
}

// ---------------------------------------------------------------- panels and buttons

// Painting is per pixel and sprites are drawn at every start, so shapes that several sprites
// share are painted once in white as coverage masks and coloured by a quick pass per sprite.
Image maskOf(int w, int h, const std::function<void(Painter&)>& draw) {
    Image img(w, h);
    Painter p(img);
    draw(p);
    return img;
}

// Lays colour over `dst` through the mask's alpha, a vertical gradient from top to bottom.
void layer(Image& dst, const Image& mask, const glm::vec4& top, const glm::vec4& bottom) {
    // Both buffers are indexed with the target's size, so the mask must have the same width and
    // height.
    const int w = dst.width(), h = dst.height();
    std::uint8_t* out = dst.data();
    const std::uint8_t* in = mask.data();
    for (int y = 0; y < h; ++y) {
        // Runs from 0 on the first row to exactly 1 on the last; an image one row high would
        // divide by zero and takes the top colour instead.
        const float t = h > 1 ? static_cast<float>(y) / static_cast<float>(h - 1) : 0.0f;
        const glm::vec4 c = top + (bottom - top) * t;
        for (int x = 0; x < w; ++x) {
            const std::size_t i =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            const float sa = c.a * static_cast<float>(in[i + 3]) / 255.0f;
            // Skipping here does two jobs: clear mask pixels cost nothing, and oa below is above
            // zero whenever it is divided by. It also makes a negative gradient alpha simply paint
            // nothing.
            if (sa <= 0.0f) continue;
            const float da = static_cast<float>(out[i + 3]) / 255.0f;
            // Source-over for colours that are not premultiplied: 0.5 laid over 0.5 gives 0.5 +
            // 0.5 * 0.5 = 0.75.
            const float oa = sa + da * (1.0f - sa);
            for (int k = 0; k < 3; ++k) {
                const float d = static_cast<float>(out[i + static_cast<std::size_t>(k)]) / 255.0f;
                // The weighted sum is premultiplied by the new alpha, so it is divided by it again
                // before being stored.
                const float v = (c[k] * sa + d * da * (1.0f - sa)) / oa;
                out[i + static_cast<std::size_t>(k)] =
                    static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            out[i + 3] = static_cast<std::uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    // The bytes were written through the raw pointer, so the image has to be told of the change.
    dst.markChanged();
}

// Shared by the white card, the blue card and the grey overlay, which therefore match in outline
// to the pixel.
struct CardMasks {
    Image shadow, body, rim, shine;
};
// Painted on the first call and kept for the life of the program; Reset does not drop them.
const CardMasks& cardMasks() {
    static const CardMasks m{
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(4, 6, 68, 69), 20.0f, rgb(0xffffff, 0.6f)); }),
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(5, 3, 67, 64), 18.0f, kWhite); }),
        maskOf(72, 72, [](Painter& p) { p.strokeRoundedRect(rect(5, 3, 67, 64), 18.0f, 2.0f, kWhite); }),
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(10, 6, 62, 24), 10.0f, kWhite); })};
    return m;
}

// A white card on a soft shadow; sliced, so the corners keep their radius at any size.
Image card() {
    const CardMasks& m = cardMasks();
    Image img(72, 72);
    // The shadow mask already carries 0.6 alpha, so the result is 0.6 * 0.28, about 0.17 at its
    // strongest.
    layer(img, m.shadow, rgb(0x1c3560, 0.28f), rgb(0x1c3560, 0.28f));
    layer(img, m.body, rgb(0xffffff), rgb(0xedf2f9));
    layer(img, m.rim, rgb(0xdbe4ee), rgb(0xc9d5e3));
    return img;
}

// The card's face alone, greyed: laid over a card that cannot be bought.
Image cardMask() {
    Image img(72, 72);
    layer(img, cardMasks().body, rgb(0x4a5568, 0.42f), rgb(0x4a5568, 0.42f));
    return img;
}

// The same shapes as the white card with a shine added. The rim goes last so that neither the body
// nor the shine covers it.
Image blueCard() {
    const CardMasks& m = cardMasks();
    Image img(72, 72);
    layer(img, m.shadow, rgb(0x0b2550, 0.3f), rgb(0x0b2550, 0.3f));
    layer(img, m.body, rgb(0x5cb3ff), rgb(0x1c74d9));
    // The gradient spans the whole image, not the mask: the shine covers rows 6 to 24 only, so it
    // fades from about 0.32 to 0.24 and then stops at the mask's edge.
    layer(img, m.shine, rgb(0xffffff, 0.35f), rgb(0xffffff, 0.0f));
    layer(img, m.rim, rgb(0x1559a8), rgb(0x1559a8));
    return img;
}

Image panel() {
    Image img(80, 80);
    Painter p(img);
    const Rect2D body = rect(4, 4, 76, 76);
    // The shadow is painted before the body, which hides all of it but the part that reaches past
    // the edges.
    p.dropShadow(rect(4, 1, 76, 76), 28.0f, 3.0f, rgb(0x0e2a52, 0.25f));
    p.fillRoundedRect(body, 28.0f, Paint::vertical(rgb(0xf9fbff), rgb(0xe4ecf6)));
    p.strokeRoundedRect(body, 28.0f, 2.0f, rgb(0xbccbde));
    p.strokeRoundedRect(rect(6, 6, 74, 74), 26.0f, 2.0f, rgb(0xffffff, 0.9f));
    return img;
}

// The top bar: a blue band with a darker lip and a soft shadow under it.
Image topBar() {
    Image img(16, 48);
    Painter p(img);
    // The rows stack without gaps: band to 36, lip to 40, shadow fading out by 48. The faint light
    // line at 30 to 33 lies on the band.
    p.fillRect(rect(0, 0, 16, 36), Paint::vertical(rgb(0x4a96ff), rgb(0x2367dc)));
    p.fillRect(rect(0, 30, 16, 33), rgb(0xffffff, 0.12f));
    p.fillRect(rect(0, 36, 16, 40), rgb(0x1a4aa6));
    p.fillRect(rect(0, 40, 16, 48), Paint::vertical(rgb(0x0a1e40, 0.3f), rgb(0x0a1e40, 0.0f)));
    return img;
}

Image pill() {
    Image img(64, 64);
    Painter p(img);
    p.fillRoundedRect(rect(1, 1, 63, 63), 30.0f, rgb(0x0b2147, 0.55f));
    p.strokeRoundedRect(rect(1, 1, 63, 63), 30.0f, 2.0f, rgb(0xffffff, 0.16f));
    return img;
}

// The lip reaches down to 70 and the face only to 63, which leaves seven pixels of lip showing
// below the face.
struct ButtonMasks {
    Image lip, face, gloss, rim;
};
const ButtonMasks& buttonMasks() {
    static const ButtonMasks m{
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(2, 7, 70, 70), 20.0f, kWhite); }),
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(2, 2, 70, 63), 20.0f, kWhite); }),
        maskOf(72, 72, [](Painter& p) { p.fillRoundedRect(rect(8, 5, 64, 30), 13.0f, kWhite); }),
        maskOf(72, 72, [](Painter& p) { p.strokeRoundedRect(rect(2, 2, 70, 63), 20.0f, 2.0f, kWhite); })};
    return m;
}

// A chunky button: a coloured face over a darker lip, a gloss on top.
Image button(int hexTop, int hexBottom, int hexEdge) {
    const ButtonMasks& m = buttonMasks();
    Image img(72, 72);
    layer(img, m.lip, rgb(hexEdge), lighten(rgb(hexEdge), -0.2f));
    layer(img, m.face, rgb(hexTop), rgb(hexBottom));
    // The negative end makes the fade steeper within the rows the gloss covers: at row 30 of 72
    // the alpha is about 0.55 - 0.8 * 0.42 = 0.21, where an end of 0 would leave 0.32.
    layer(img, m.gloss, rgb(0xffffff, 0.55f), rgb(0xffffff, -0.25f));
    layer(img, m.rim, rgb(0xffffff, 0.25f), rgb(0xffffff, 0.1f));
    return img;
}

struct TabMasks {
    Image body, gloss, rim;
};
const TabMasks& tabMasks() {
    static const TabMasks m{
        maskOf(64, 64, [](Painter& p) { p.fillRoundedRect(rect(2, 2, 62, 62), 22.0f, kWhite); }),
        maskOf(64, 64, [](Painter& p) { p.fillRoundedRect(rect(7, 5, 57, 28), 12.0f, kWhite); }),
        maskOf(64, 64, [](Painter& p) { p.strokeRoundedRect(rect(2, 2, 62, 62), 22.0f, 2.5f, kWhite); })};
    return m;
}

// Both states use the same masks, so switching a tab changes its colours but never its outline.
Image tab(bool selected) {
    const TabMasks& m = tabMasks();
    Image img(64, 64);
    if (selected) {
        layer(img, m.body, rgb(0xfff4b8), rgb(0xffc43d));
        // The negative end again: the gloss ends at row 28, where alpha is 0.6 - 0.9 * 0.44 = 0.2;
        // the gradient would reach zero two thirds of the way down.
        layer(img, m.gloss, rgb(0xffffff, 0.6f), rgb(0xffffff, -0.3f));
        layer(img, m.rim, rgb(0xf59f00), rgb(0xe67700));
    } else {
        layer(img, m.body, rgb(0x33588f, 0.92f), rgb(0x1c3764, 0.92f));
        layer(img, m.gloss, rgb(0xffffff, 0.18f), rgb(0xffffff, -0.1f));
        layer(img, m.rim, rgb(0xffffff, 0.22f), rgb(0xffffff, 0.12f));
    }
    return img;
}

Image progressBack() {
    Image img(64, 32);
    Painter p(img);
    p.fillRoundedRect(rect(1, 1, 63, 31), 15.0f, rgb(0x0a1c38, 0.62f));
    p.fillRoundedRect(rect(4, 2, 60, 7), 3.0f, rgb(0x000000, 0.18f));
    p.strokeRoundedRect(rect(1, 1, 63, 31), 15.0f, 2.0f, rgb(0xffffff, 0.22f));
    return img;
}

// Drawn at the bar's own proportions: a filled bar stretches the whole sprite.
Image progressFill() {
    Image img(160, 20);
    Painter p(img);
    p.fillRoundedRect(rect(0, 0, 160, 20), 10.0f, Paint::vertical(rgb(0xa8f07f), rgb(0x2fae45)));
    p.fillRoundedRect(rect(5, 3, 155, 8), 3.0f, rgb(0xffffff, 0.42f));
    return img;
}

// ---------------------------------------------------------------- coins, locks, rings

Image coin(int size) {
    // Laid out on a 96-unit grid and scaled by s: at size 80, s is 0.83 and the outer radius of 44
    // becomes about 36.7 pixels.
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size) / 96.0f;
    const glm::vec2 c(48.0f * s, 46.0f * s);
    // The same disc, darker and three units lower, is painted first and stays visible as the
    // coin's lower edge.
    p.fillCircle(c + glm::vec2(0.0f, 3.0f * s), 44.0f * s, rgb(0xb86b00));
    p.fillCircle(c, 44.0f * s, Paint::vertical(rgb(0xffe680), rgb(0xf59f00)));
    p.fillCircle(c, 34.0f * s, Paint::vertical(rgb(0xf7a800), rgb(0xffd54a)));
    p.strokeCircle(c, 34.0f * s, 2.5f * s, rgb(0xd98200));
    const auto emblem = starPoints(c, 21.0f * s, 9.0f * s);
    // A darker copy of the star two units lower; scale 1 leaves its shape as it is, so only the
    // offset counts.
    p.fillPolygon(scaled(emblem, 1.0f, glm::vec2(0.0f, 2.0f * s)), rgb(0xc97700));
    p.fillPolygon(emblem, Paint::vertical(rgb(0xfff6c4), rgb(0xffd43b)));
    p.fillEllipse(c + glm::vec2(-17.0f, -24.0f) * s, glm::vec2(12.0f, 6.0f) * s, rgb(0xffffff, 0.6f));
    p.fillCircle(c + glm::vec2(-30.0f, -10.0f) * s, 3.0f * s, rgb(0xffffff, 0.55f));
    return img;
}

Image padlock(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    // The shackle begins as a full ring. Its lower part is then erased across the whole width,
    // which is why this must happen before the body is drawn.
    p.fillRing({s * 0.5f, s * 0.4f}, s * 0.27f, s * 0.17f, Paint::vertical(rgb(0xe9edf2), rgb(0x8e99a6)));
    p.blend = engine::BlendMode::Erase;
    p.fillRect(rect(0, s * 0.42f, s, s), kWhite);
    // The blend mode stays on the painter until it is changed, so each erase has to be followed by
    // a return to Over or later shapes would cut holes.
    p.blend = engine::BlendMode::Over;
    // The legs continue the arch: the ring's radii 0.27 and 0.17 about 0.5 give x from 0.23 to
    // 0.33, just as here. They run down to 0.5, behind the body that starts at 0.42.
    p.fillRect(rect(s * 0.23f, s * 0.36f, s * 0.33f, s * 0.5f), rgb(0xb8c1cc));
    p.fillRect(rect(s * 0.67f, s * 0.36f, s * 0.77f, s * 0.5f), rgb(0x98a3b0));
    // The darker plate reaches 0.95 and the golden one 0.9, so a strip of the first remains below
    // as an edge.
    p.fillRoundedRect(rect(s * 0.14f, s * 0.45f, s * 0.86f, s * 0.95f), s * 0.12f, rgb(0xb56a00));
    p.fillRoundedRect(rect(s * 0.14f, s * 0.42f, s * 0.86f, s * 0.9f), s * 0.12f,
                      Paint::vertical(rgb(0xffe066), rgb(0xf59f00)));
    p.fillRoundedRect(rect(s * 0.2f, s * 0.46f, s * 0.8f, s * 0.56f), s * 0.05f, rgb(0xffffff, 0.45f));
    p.fillCircle({s * 0.5f, s * 0.64f}, s * 0.075f, rgb(0x5c3400));
    p.fillRoundedRect(rect(s * 0.465f, s * 0.65f, s * 0.535f, s * 0.8f), s * 0.03f, rgb(0x5c3400));
    return img;
}

Image circle(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    // A shaded disc with a lighter one four pixels smaller in radius on top; nearly white, so that
    // an image's tint colours it, as the tutorial's badge does.
    p.fillCircle(c, s * 0.5f - 1.0f, Paint::vertical(rgb(0xffffff), rgb(0xc9ced6)));
    p.fillCircle(c, s * 0.5f - 5.0f, Paint::vertical(rgb(0xf4f6f9), rgb(0xffffff)));
    p.fillEllipse(c + glm::vec2(0.0f, -s * 0.24f), {s * 0.3f, s * 0.13f}, rgb(0xffffff, 0.5f));
    return img;
}

Image ring(int size, float width) {
    Image img(size, size);
    Painter p(img);
    p.fillRing(glm::vec2(static_cast<float>(size) / 2.0f), static_cast<float>(size) / 2.0f - 1.0f,
               static_cast<float>(size) / 2.0f - 1.0f - width, kWhite);
    return img;
}

// Laid out on a 128-unit grid. At size 96 the light band lies between 45.75 and 38.25, inside the
// band of ring_fill, which runs from 47 to 38.
Image ringBack(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size) / 128.0f;
    const glm::vec2 c(64.0f * s);
    p.fillCircle(c, 62.0f * s, rgb(0x0b2147, 0.62f));
    p.fillRing(c, 61.0f * s, 51.0f * s, rgb(0xffffff, 0.28f));
    return img;
}

// Laid out on a 96-unit grid, with the centre at 47 rather than 48 to leave room for the shadow
// disc below.
Image roundButton(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size) / 96.0f;
    const glm::vec2 c(48.0f * s, 47.0f * s);
    p.fillCircle(c + glm::vec2(0.0f, 2.5f * s), 45.0f * s, rgb(0x0a1a33, 0.35f));
    p.fillCircle(c, 45.0f * s, Paint::vertical(rgb(0x35609c, 0.95f), rgb(0x173463, 0.95f)));
    p.strokeCircle(c, 44.0f * s, 2.5f * s, rgb(0xffffff, 0.3f));
    p.fillEllipse(c + glm::vec2(0.0f, -22.0f * s), glm::vec2(26.0f, 11.0f) * s, rgb(0xffffff, 0.16f));
    return img;
}

// ---------------------------------------------------------------- icons

// White glyphs on clear, tinted by the images that show them; drawn with a little margin.
void speedIcon(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f, s * 0.6f);
    p.fillRing(c, s * 0.43f, s * 0.33f, kWhite);
    p.blend = engine::BlendMode::Erase;
    // Cuts the dial's ring below 0.68, a little under its centre at 0.6, so slightly more than
    // half of it remains. The ticks and needle come after the cut.
    p.fillRect(rect(0, s * 0.68f, s, s), kWhite);
    p.blend = engine::BlendMode::Over;
    for (int i = 0; i < 5; ++i) {
        // Five ticks from 180 to 360 degrees in steps of 45, which is the upper half because y
        // grows downwards.
        const float a = kPi + static_cast<float>(i) * kPi / 4.0f;
        const glm::vec2 d(std::cos(a), std::sin(a));
        p.line(c + d * s * 0.2f, c + d * s * 0.26f, s * 0.045f, kWhite);
    }
    // -0.9 radians is about 52 degrees above the horizontal, so the needle points up and to the
    // right.
    p.line(c, c + glm::vec2(std::cos(-0.9f), std::sin(-0.9f)) * s * 0.3f, s * 0.085f, kWhite);
    p.fillCircle(c, s * 0.1f, kWhite);
}

void priceIcon(Painter& p, float s) {
    p.fillPolygon(std::vector<glm::vec2>{{s * 0.1f, s * 0.3f},
                                         {s * 0.62f, s * 0.3f},
                                         {s * 0.92f, s * 0.5f},
                                         {s * 0.62f, s * 0.7f},
                                         {s * 0.1f, s * 0.7f}},
                  kWhite);
    // The hole and the two text lines are cut through the tag to clear, not painted in a colour,
    // so the tint and background show properly.
    p.blend = engine::BlendMode::Erase;
    p.fillCircle({s * 0.7f, s * 0.5f}, s * 0.065f, kWhite);
    p.fillRoundedRect(rect(s * 0.2f, s * 0.42f, s * 0.5f, s * 0.47f), s * 0.02f, kWhite);
    p.fillRoundedRect(rect(s * 0.2f, s * 0.53f, s * 0.42f, s * 0.58f), s * 0.02f, kWhite);
    p.blend = engine::BlendMode::Over;
}

// One outline for both upgradeIcon and levelUpIcon: tip at 0.1, foot at 0.88, seven points in
// order round the edge.
std::vector<glm::vec2> arrowUp(float s) {
    return {{s * 0.5f, s * 0.1f},   {s * 0.86f, s * 0.48f}, {s * 0.64f, s * 0.48f}, {s * 0.64f, s * 0.88f},
            {s * 0.36f, s * 0.88f}, {s * 0.36f, s * 0.48f}, {s * 0.14f, s * 0.48f}};
}

void upgradeIcon(Painter& p, float s) {
    p.fillPolygon(arrowUp(s), kWhite);
    p.blend = engine::BlendMode::Erase;
    // A clear stripe across the stem splits the foot from the arrow.
    p.fillRect(rect(0, s * 0.62f, s, s * 0.67f), kWhite);
    p.blend = engine::BlendMode::Over;
}

std::vector<glm::vec2> speaker(float s) {
    return {{s * 0.12f, s * 0.37f}, {s * 0.3f, s * 0.37f}, {s * 0.52f, s * 0.16f},
            {s * 0.52f, s * 0.84f}, {s * 0.3f, s * 0.63f}, {s * 0.12f, s * 0.63f}};
}

void soundIcon(Painter& p, float s) {
    // The waves are full circles whose part left of 0.6 is erased, leaving arcs. The speaker lies
    // within 0.12 to 0.52 and would be wiped out if it were drawn before that.
    p.strokeCircle({s * 0.52f, s * 0.5f}, s * 0.2f, s * 0.075f, kWhite);
    p.strokeCircle({s * 0.52f, s * 0.5f}, s * 0.34f, s * 0.075f, kWhite);
    p.blend = engine::BlendMode::Erase;
    p.fillRect(rect(0, 0, s * 0.6f, s), kWhite);
    p.blend = engine::BlendMode::Over;
    p.fillPolygon(speaker(s), kWhite);
}

void vibrateIcon(Painter& p, float s) {
    p.strokeRoundedRect(rect(s * 0.32f, s * 0.12f, s * 0.68f, s * 0.88f), s * 0.09f, s * 0.075f, kWhite);
    p.fillRoundedRect(rect(s * 0.44f, s * 0.74f, s * 0.56f, s * 0.79f), s * 0.02f, kWhite);
    // One zigzag on each side of the phone. The middle points move outwards by 0.03: from 0.15 to
    // 0.12 on the left and from 0.85 to 0.88 on the right.
    for (float x : {0.15f, 0.85f}) {
        p.line({s * x, s * 0.3f}, {s * (x + (x < 0.5f ? -0.03f : 0.03f)), s * 0.42f}, s * 0.06f, kWhite);
        p.line({s * (x + (x < 0.5f ? -0.03f : 0.03f)), s * 0.42f}, {s * x, s * 0.56f}, s * 0.06f, kWhite);
        p.line({s * x, s * 0.56f}, {s * (x + (x < 0.5f ? -0.03f : 0.03f)), s * 0.7f}, s * 0.06f, kWhite);
    }
}

// The stroke over a switched-off toggle: red on a white edge, readable on any button.
void offIcon(Painter& p, float s) {
    // Same line twice, wide white then narrower red: at 72 pixels 11.5 and 7.2 wide, which leaves
    // a white edge of about 2 pixels on each side.
    p.line({s * 0.14f, s * 0.86f}, {s * 0.86f, s * 0.14f}, s * 0.16f, kWhite);
    p.line({s * 0.14f, s * 0.86f}, {s * 0.86f, s * 0.14f}, s * 0.1f, rgb(0xff4d4f));
}

void washIcon(Painter& p, float s) {
    p.fillCircle({s * 0.42f, s * 0.62f}, s * 0.25f, kWhite);
    // The triangle makes the drop's tip. Its base is 0.235 to each side at height 0.53, where the
    // circle is about 0.233 wide on each side, so the outlines join without a step.
    p.fillPolygon(
        std::vector<glm::vec2>{{s * 0.42f, s * 0.08f}, {s * 0.655f, s * 0.53f}, {s * 0.185f, s * 0.53f}},
        kWhite);
    p.blend = engine::BlendMode::Erase;
    // A clear slit serves as the drop's highlight; the blend returns to Over before the two
    // bubbles are drawn.
    p.fillEllipse({s * 0.33f, s * 0.64f}, {s * 0.05f, s * 0.09f}, kWhite);
    p.blend = engine::BlendMode::Over;
    p.strokeCircle({s * 0.78f, s * 0.3f}, s * 0.1f, s * 0.05f, kWhite);
    p.fillCircle({s * 0.82f, s * 0.58f}, s * 0.06f, kWhite);
}

void gasIcon(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.16f, s * 0.14f, s * 0.6f, s * 0.9f), s * 0.07f, kWhite);
    p.fillRoundedRect(rect(s * 0.1f, s * 0.84f, s * 0.66f, s * 0.92f), s * 0.03f, kWhite);
    p.blend = engine::BlendMode::Erase;
    // Cuts the pump's window out of the body, before the hose is drawn in normal blending.
    p.fillRoundedRect(rect(s * 0.24f, s * 0.23f, s * 0.52f, s * 0.43f), s * 0.03f, kWhite);
    p.blend = engine::BlendMode::Over;
    const std::vector<glm::vec2> hose = {
        {s * 0.6f, s * 0.32f},  {s * 0.74f, s * 0.4f}, {s * 0.74f, s * 0.7f}, {s * 0.82f, s * 0.76f},
        {s * 0.88f, s * 0.68f}, {s * 0.88f, s * 0.3f}, {s * 0.8f, s * 0.2f}};
    p.strokePolyline(hose, s * 0.065f, kWhite);
}

void starIcon(Painter& p, float s) {
    // The centre sits below the middle because the star reaches 0.46 up but only 0.46 * cos 36 =
    // 0.37 down; at 0.54 the margins come out nearly equal, 0.08 and 0.09.
    p.fillPolygon(starPoints({s * 0.5f, s * 0.54f}, s * 0.46f, s * 0.2f), kWhite);
}

// Gold on a green button: an arrow with a dark edge.
void levelUpIcon(Painter& p, float s) {
    // Scaling by 1.12 about the origin moves the middle from 0.5 to 0.56, and the -0.06 offset
    // brings it back. Vertically the outline ends up about 0.02 low, so the dark edge is thicker
    // below.
    p.fillPolygon(scaled(arrowUp(s), 1.12f, glm::vec2(-s * 0.06f, -s * 0.04f)), rgb(0x1b6e2d));
    p.fillPolygon(arrowUp(s), Paint::vertical(rgb(0xfff3a0), rgb(0xffb82e)));
    p.fillPolygon(
        std::vector<glm::vec2>{{s * 0.5f, s * 0.16f}, {s * 0.76f, s * 0.44f}, {s * 0.5f, s * 0.36f}},
        rgb(0xffffff, 0.55f));
}

// An exclamation mark, for notices that something needs the player's eye.
void alertIcon(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.4f, s * 0.1f, s * 0.6f, s * 0.62f), s * 0.1f, kWhite);
    p.fillCircle({s * 0.5f, s * 0.8f}, s * 0.11f, kWhite);
}

void checkIcon(Painter& p, float s) {
    p.strokePolyline(
        std::vector<glm::vec2>{{s * 0.18f, s * 0.52f}, {s * 0.41f, s * 0.75f}, {s * 0.83f, s * 0.27f}},
        s * 0.15f, kWhite);
}

// The drawing functions express all positions as fractions of the size they are given, so a glyph
// can be made at any size.
Image icon(void (*draw)(Painter&, float), int size) {
    Image img(size, size);
    Painter p(img);
    draw(p, static_cast<float>(size));
    return img;
}

// ---------------------------------------------------------------- flags

Image flag(int country) {
    auto bytes = [](int hex) { return glm::u8vec4((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, 0xff); };
    static const int cloth[4] = {0xffffff, 0xe03a2b, 0x1f3f8f, 0xffffff};
    Image img(96, 64);
    // A country outside 0 to 3 still gets a flag: the clamp gives white cloth on either side and
    // the switch falls to its default, the red disc.
    img.fill(bytes(cloth[std::clamp(country, 0, 3)]));
    {
        Painter p(img);
        switch (country) {
            case 0:  // stripes and a blue canton with stars
                // The pitch is 64 / 6.5, about 9.85 pixels, half of it red: seven red stripes and
                // six white gaps, with the last red one ending exactly at 64.
                for (int i = 0; i < 7; ++i)
                    p.fillRect(rect(0, static_cast<float>(i) * 64.0f / 6.5f, 96,
                                    (static_cast<float>(i) + 0.5f) * 64.0f / 6.5f),
                               rgb(0xd22f3a));
                // Painted over the stripes, so it has to follow them; the stars in turn go on top
                // of it.
                p.fillRect(rect(0, 0, 42, 34), rgb(0x1f3f8f));
                for (int y = 0; y < 3; ++y)
                    for (int x = 0; x < 4; ++x)
                        p.fillCircle(
                            {6.0f + static_cast<float>(x) * 10.0f, 6.0f + static_cast<float>(y) * 11.0f},
                            2.2f, rgb(0xffffff));
                break;
            case 1:  // red with golden stars
                p.fillPolygon(starPoints({19, 19}, 11, 4.5f), rgb(0xffde00));
                // The x position alternates between 36 and 41 while y steps by 7.5 from 8, so the
                // small stars run in a zigzag beside the large one.
                for (int i = 0; i < 4; ++i)
                    p.fillPolygon(starPoints({36.0f + static_cast<float>(i % 2) * 5.0f,
                                              8.0f + static_cast<float>(i) * 7.5f},
                                             3.6f, 1.5f),
                                  rgb(0xffde00));
                break;
            case 2:  // blue with a crossed canton and stars
                // The order builds the crosses: white diagonals, narrower red ones within them,
                // then the upright cross over both in the same way. Butt ends keep the lines from
                // reaching past the canton's corners.
                p.line({0, 0}, {44, 34}, 6.0f, rgb(0xffffff), engine::LineCap::Butt);
                p.line({44, 0}, {0, 34}, 6.0f, rgb(0xffffff), engine::LineCap::Butt);
                p.line({0, 0}, {44, 34}, 2.5f, rgb(0xd22f3a), engine::LineCap::Butt);
                p.line({44, 0}, {0, 34}, 2.5f, rgb(0xd22f3a), engine::LineCap::Butt);
                p.fillRect(rect(0, 13, 44, 21), rgb(0xffffff));
                p.fillRect(rect(18, 0, 26, 34), rgb(0xffffff));
                p.fillRect(rect(0, 15, 44, 19), rgb(0xd22f3a));
                p.fillRect(rect(20, 0, 24, 34), rgb(0xd22f3a));
                for (glm::vec2 st : {glm::vec2(72, 14), glm::vec2(84, 30), glm::vec2(72, 50),
                                     glm::vec2(60, 32), glm::vec2(22, 50)})
                    p.fillPolygon(starPoints(st, 4.2f, 1.8f), rgb(0xffffff));
                break;
            default:  // white with a red disc
                p.fillCircle({48, 32}, 18, rgb(0xd1123f));
                break;
        }
        // A light sheen over the upper 20 rows, added before the corners are clipped so that it is
        // cut together with the cloth.
        p.fillRect(rect(0, 0, 96, 20), Paint::vertical(rgb(0xffffff, 0.22f), rgb(0xffffff, 0.0f)));
    }
    // Rounded corners: the alpha of a rounded rectangle clips the cloth; a thin rim goes round.
    static const Image clip =
        maskOf(96, 64, [](Painter& p) { p.fillRoundedRect(rect(0, 0, 96, 64), 8.0f, kWhite); });
    // Both masks are static because paint calls flag eight times, four for the flags and four
    // through countryButton.
    static const Image rim =
        maskOf(96, 64, [](Painter& p) { p.strokeRoundedRect(rect(0, 0, 96, 64), 8.0f, 2.0f, kWhite); });
    std::uint8_t* px = img.data();
    const std::uint8_t* mask = clip.data();
    // Starts at byte 3 and steps by 4, so only alpha changes. Adding 127 rounds to nearest: 255 *
    // 128 gives back 128, and a mask of 0 clears the pixel.
    for (std::size_t i = 3; i < img.byteSize(); i += 4)
        px[i] = static_cast<std::uint8_t>((static_cast<int>(px[i]) * static_cast<int>(mask[i]) + 127) / 255);
    // Laid after the clip, so the rim's soft outer edge is not multiplied by the mask a second
    // time.
    layer(img, rim, rgb(0x000000, 0.22f), rgb(0x000000, 0.22f));
    return img;
}

// The main screen's country button: the round button with the country's flag in a disc.
Image countryButton(int country) {
    Image img = roundButton(92);
    const Image cloth = flag(country);
    Image disc(92, 92);
    {
        Painter p(disc);
        // The flag is 96 by 64, so placing it at (-2, 14) puts its centre on (46, 46), the centre
        // of the disc.
        p.drawImage(cloth, {-2, 14});
        p.blend = engine::BlendMode::Erase;
        // Erases everything from radius 31 to 60. The flag's corners lie at most about 58 from the
        // centre, so nothing of them survives outside the disc.
        p.fillRing({46.0f, 46.0f}, 60.0f, 31.0f, kWhite);
    }
    Painter p(img);
    // A white disc of radius 34 under the flag's 31 shows as a border round it.
    p.fillCircle({46.0f, 47.0f}, 34.0f, rgb(0xffffff));
    p.drawImage(disc, {0, 0});
    p.fillEllipse({46.0f, 30.0f}, {20.0f, 8.0f}, rgb(0xffffff, 0.25f));
    return img;
}

// Uses the same border on all four sides, 0 by default. The atlas must already exist, which paint
// sees to.
void add(const std::string& name, const Image& image, float border = 0.0f) {
    art().atlas->add(name, image, engine::SpriteBorder::uniform(border));
}
}  // namespace

// What drew the atlas: the drawing code itself, so any change of it draws the atlas anew.
#ifndef SUDS_UI_ART_KEY
#define SUDS_UI_ART_KEY "unversioned"
#endif

namespace {
// Draws the whole set into a new atlas. The names given here are the ones Get looks up, so
// renaming one breaks whoever asks for it.
void paint() {
    // Has to come first: add, AddSprite and the art functions called at the end all write into
    // this atlas.
    art().atlas = std::make_unique<engine::SpriteAtlas>(1024, 2);
    // The border must contain the rounded corner: inset 5 plus radius 18 is 23, inside 30. Of the
    // 72 pixels, 12 are left in the middle to stretch.
    add("card", card(), 30.0f);
    add("card_blue", blueCard(), 30.0f);
    add("panel", panel(), 34.0f);
    // Its borders differ by side, so it goes round the add helper, which can only set one value
    // for all four.
    art().atlas->add("topbar", topBar(), engine::SpriteBorder{8.0f, 14.0f, 8.0f, 8.0f});
    add("pill", pill(), 30.0f);
    add("button_green", button(0x7ae582, 0x2fae4a, 0x1d7a34), 30.0f);
    add("button_orange", button(0xffc46b, 0xf76b0f, 0xb24b06), 30.0f);
    add("button_blue", button(0x7cc4ff, 0x2378e0, 0x1a56a6), 30.0f);
    add("button_gray", button(0xd6dbe1, 0x8d96a0, 0x59616b), 30.0f);
    add("tab", tab(false), 28.0f);
    add("tab_selected", tab(true), 28.0f);
    add("mask", cardMask(), 30.0f);
    art().atlas->add("progress_back", progressBack(), engine::SpriteBorder{15.0f, 14.0f, 15.0f, 14.0f});
    add("progress_fill", progressFill());
    add("coin", coin(80));
    add("padlock", padlock(72));
    add("circle", circle(80));
    add("ring", ring(96, 10.5f));
    add("ring_back", ringBack(96));
    add("ring_fill", ring(96, 9.0f));
    add("round_button", roundButton(84));
    const std::pair<const char*, void (*)(Painter&, float)> icons[] = {
        {"speed", speedIcon},     {"price", priceIcon},     {"upgrade", upgradeIcon}, {"sound", soundIcon},
        {"vibrate", vibrateIcon}, {"off", offIcon},         {"wash", washIcon},       {"gas", gasIcon},
        {"star", starIcon},       {"levelup", levelUpIcon}, {"alert", alertIcon},     {"check", checkIcon}};
    // The table key is prefixed, so "speed" becomes "icon_speed"; every glyph is drawn at 72
    // pixels.
    for (const auto& [kind, draw] : icons) add(std::string("icon_") + kind, icon(draw, 72));
    // The digit in the name is the country number passed to flag, so callers build the name from
    // the same number.
    for (int c = 0; c < 4; ++c) add("flag" + std::to_string(c), flag(c));
    for (int c = 0; c < 4; ++c) add("country_button" + std::to_string(c), countryButton(c));
    // This one is given no atlas, unlike the three calls after it. All of them run before Build
    // saves, so their sprites are part of the kept file.
    BuildPanelArt();
    AddRewardArt(*art().atlas);
    AddFeelSprites(*art().atlas);
    collectionart::AddTo(*art().atlas);
}

}  // namespace

// Writes straight into the atlas without building it first, so it may only be called once paint
// has created one. A sprite added after Build has saved is not in the kept file.
void AddSprite(const std::string& name, const Image& image, const engine::SpriteBorder& border) {
    art().atlas->add(name, image, border);
}

// Only stores the path. Once an atlas exists it has no effect on it, and after Reset it must be
// called again.
void KeepOnDisk(std::filesystem::path file) {
    art().keptFile = std::move(file);
}

// Cheap to call repeatedly: with an atlas in place it returns at once.
void Build() {
    if (art().atlas) return;
    const auto& kept = art().keptFile;
    if (!kept.empty()) {
        art().atlas = engine::SpriteAtlas::load(kept, SUDS_UI_ART_KEY);
        // A null result from load is no error here; it leads on to painting and to writing the
        // file anew.
        if (art().atlas) return;
    }
    paint();
    // A failed save is only logged, since the atlas in memory is complete and usable; the cost is
    // painting again at the next start.
    if (!kept.empty() && !art().atlas->save(kept, SUDS_UI_ART_KEY))
        engine::Log::warning("the interface art cannot be kept in {}; it is drawn again next start",
                             kept.string());
}

// Builds on first use, so the first call may be slow. An unknown name throws std::out_of_range
// instead of returning null, and callers need not check the pointer.
std::shared_ptr<const engine::Sprite> Get(std::string_view name) {
    Build();
    auto s = art().atlas->find(name);
    if (!s) throw std::out_of_range("no sprite named " + std::string(name));
    return s;
}

// Forgets the path as well as the atlas, so the next Get paints from scratch and saves nothing
// unless KeepOnDisk is called again first.
void Reset() {
    art().atlas.reset();
    art().keptFile.clear();
}

// Gives code outside this namespace the same colour conversion the sprites here use, with the
// channels in 0 to 1.
glm::vec4 Hex(int hex, float alpha) {
    return rgb(hex, alpha);
}

// Points come in order round the outline, starting at the top tip, ready for a polygon fill.
std::vector<glm::vec2> StarPoints(glm::vec2 centre, float outer, float inner) {
    return starPoints(centre, outer, inner);
}

}  // namespace uiart
