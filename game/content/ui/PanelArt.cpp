/*
 * Paints panel sprites in code and registers each finished image by name through AddSprite.
 * BuildPanelArt is the entry point: it calls the card and mark painters directly, then walks two
 * tables of function pointers to turn the white glyph painters into plain icons and coloured
 * badges. Glyph painters work in fractions of the side they are given, so one function serves
 * several sizes. They share the Painter's blend mode as state: a painter that switches to Erase
 * for cut-outs puts Over back before it returns.
 */
#include "game/content/ui/PanelArt.h"

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "game/content/ui/UiArt.h"

using engine::BlendMode;
using engine::CornerRadii;
using engine::Image;
using engine::Paint;
using engine::Painter;
using engine::Rect2D;

namespace uiart {
namespace {
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1.0f};

// Splits a 0xRRGGBB value into channels from 0 to 1; 0x1c74d9 gives 28/255, 116/255 and 217/255,
// about 0.11, 0.45 and 0.85. Opacity comes from `alpha` alone, since bits above the lower 24 are
// masked away.
glm::vec4 hex(int value, float alpha = 1.0f) {
    return {static_cast<float>((value >> 16) & 0xff) / 255.0f,
            static_cast<float>((value >> 8) & 0xff) / 255.0f, static_cast<float>(value & 0xff) / 255.0f,
            alpha};
}
Rect2D box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}
// Angles are in radians. Image y grows downwards, so 0 points right, positive angles turn
// clockwise and -kPi / 2 points straight up.
glm::vec2 polar(glm::vec2 c, float radius, float angle) {
    return c + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// ---------------------------------------------------------------- cards

// A white card under a coloured header band: the title sits in the band. Sliced, the band keeps
// its height at any card size.
constexpr float HeaderCardWidth = 128.0f, HeaderCardHeight = 208.0f, HeaderBottom = 100.0f;
// Paints from back to front: shadow, body, band, gloss, then the outlines, which cover the seams
// between the fills. The shadow box lies 6 pixels below the body and ends at 204, inside the
// 208-pixel image.
Image headerCard(int top, int bottom, int rim) {
    Image img(static_cast<int>(HeaderCardWidth), static_cast<int>(HeaderCardHeight));
    Painter p(img);
    const Rect2D body = box(6, 4, 122, 198);
    p.dropShadow(box(6, 10, 122, 204), 26.0f, 5.0f, hex(0x0e2a52, 0.35f));
    p.fillRoundedRect(body, 26.0f, Paint::vertical(hex(0xffffff), hex(0xe8eef7)));
    // The lower corners have radius 0 so the band meets the body in a straight line, while the
    // upper ones match the body's 26.
    p.fillRoundedRect(box(6, 4, 122, HeaderBottom), CornerRadii{26.0f, 26.0f, 0.0f, 0.0f},
                      Paint::vertical(hex(top), hex(bottom)));
    // A 5-pixel strip in the rim colour fades out under the band, from y 100 to 105. The top slice
    // border has to include it, or it would stretch with the card.
    p.fillRect(box(6, HeaderBottom, 122, HeaderBottom + 5), Paint::vertical(hex(rim, 0.45f), hex(rim, 0.0f)));
    p.fillRoundedRect(box(14, 9, 114, 34), 12.0f, hex(0xffffff, 0.2f));
    p.strokeRoundedRect(body, 26.0f, 3.0f, hex(rim));
    p.strokeRoundedRect(box(9, 7, 119, 195), 23.0f, 2.0f, hex(0xffffff, 0.35f));
    return img;
}

// A row inside a card: a light band with a soft lower edge.
Image rowCard() {
    Image img(64, 64);
    Painter p(img);
    p.fillRoundedRect(box(1, 3, 63, 63), 18.0f, hex(0xb9c6d8));
    // The face ends at 60 and the darker plate beneath it at 63, which leaves a 3-pixel lip
    // showing.
    p.fillRoundedRect(box(1, 1, 63, 60), 18.0f, Paint::vertical(hex(0xf7faff), hex(0xe3eaf4)));
    p.strokeRoundedRect(box(1, 1, 63, 60), 18.0f, 2.0f, hex(0xffffff, 0.9f));
    return img;
}

// The country buttons: a bright card to enter, a gray one while locked.
Image countryCard(int top, int bottom, int rim) {
    Image img(72, 72);
    Painter p(img);
    p.fillRoundedRect(box(2, 6, 70, 70), 20.0f, hex(rim));
    // Here the face stops 5 pixels above the rim-coloured plate, 65 against 70, giving a thicker
    // edge than the row card has.
    p.fillRoundedRect(box(2, 2, 70, 65), 20.0f, Paint::vertical(hex(top), hex(bottom)));
    p.fillRoundedRect(box(8, 5, 64, 24), 10.0f, hex(0xffffff, 0.3f));
    p.strokeRoundedRect(box(2, 2, 70, 65), 20.0f, 2.0f, hex(0xffffff, 0.45f));
    return img;
}

// ---------------------------------------------------------------- badges

Image closeButton(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    // The centre sits a little above the middle to leave room for the dark disc shifted down
    // behind it. At size 84 that disc ends at 84 * (0.48 + 0.03 + 0.46), about 81.5.
    const glm::vec2 c(s * 0.5f, s * 0.48f);
    p.fillCircle(c + glm::vec2(0.0f, s * 0.03f), s * 0.46f, hex(0x8f1d1d));
    p.fillCircle(c, s * 0.46f, Paint::vertical(hex(0xff8a80), hex(0xe03131)));
    p.strokeCircle(c, s * 0.45f, s * 0.04f, hex(0xffffff));
    p.fillEllipse(c + glm::vec2(0.0f, -s * 0.22f), {s * 0.24f, s * 0.1f}, hex(0xffffff, 0.35f));
    // Half the extent of the cross on both axes; at size 84 the strokes reach about 14 pixels from
    // the centre each way.
    const float d = s * 0.17f;
    p.line(c + glm::vec2(-d, -d), c + glm::vec2(d, d), s * 0.11f, kWhite);
    p.line(c + glm::vec2(d, -d), c + glm::vec2(-d, d), s * 0.11f, kWhite);
    return img;
}

// The red disc is smaller than the white one below it, so a white ring of a tenth of the size
// remains: 4 pixels at size 40.
Image redDot(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    p.fillCircle(c, s * 0.47f, kWhite);
    p.fillCircle(c, s * 0.37f, Paint::vertical(hex(0xff6b6b), hex(0xe03131)));
    p.fillEllipse(c + glm::vec2(-s * 0.08f, -s * 0.16f), {s * 0.14f, s * 0.08f}, hex(0xffffff, 0.55f));
    return img;
}

// An exclamation badge: the attention mark on a side button.
Image alertBadge(int size) {
    // Starts from the finished dot and paints the mark over it with a new Painter. The bar and the
    // point stay within the red disc, the point ending at 0.805 of the size and the disc at 0.87.
    Image img = redDot(size);
    Painter p(img);
    const float s = static_cast<float>(size);
    p.fillRoundedRect(box(s * 0.43f, s * 0.22f, s * 0.57f, s * 0.6f), s * 0.06f, kWhite);
    p.fillCircle({s * 0.5f, s * 0.73f}, s * 0.075f, kWhite);
    return img;
}

// A soft round glow, white, tinted by the image that shows it.
Image glow(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    // Twelve concentric discs shrink from half the size to 1/24 of it while their alpha rises from
    // 0.05 to 0.105. The centre lies under all of them, so opacity builds up inwards in small
    // steps.
    for (int i = 0; i < 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        p.fillCircle(c, s * 0.5f * (1.0f - t), hex(0xffffff, 0.05f + 0.06f * t));
    }
    return img;
}

// A four-pointed sparkle, white.
Image sparkle(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    const glm::vec2 c(s * 0.5f);
    std::vector<glm::vec2> pts;
    // Even points are tips at 0.48 of the size and odd ones are waists at 0.11, 45 degrees apart.
    // The quarter turn back puts the first tip at the top.
    for (int i = 0; i < 8; ++i)
        pts.push_back(
            polar(c, i % 2 == 0 ? s * 0.48f : s * 0.11f, static_cast<float>(i) * kPi / 4.0f - kPi / 2.0f));
    p.fillPolygon(pts, kWhite);
    // Slightly wider than the waist radius of 0.11, so it rounds off the inner corners of the
    // star.
    p.fillCircle(c, s * 0.12f, kWhite);
    return img;
}

// ---------------------------------------------------------------- row icons (white glyphs)

// A car seen from the side, `w` long, standing on `y`.
void carSide(Painter& p, float x, float y, float w) {
    // The height follows from the length, and every vertical measure below is a share of it. A car
    // 30 pixels long is about 12.6 high, with its roof at y - h.
    const float h = w * 0.42f;
    p.fillRoundedRect(box(x, y - h * 0.62f, x + w, y - h * 0.12f), h * 0.18f, kWhite);
    p.fillRoundedRect(box(x + w * 0.2f, y - h, x + w * 0.72f, y - h * 0.5f), h * 0.2f, kWhite);
    // Erase cuts the window and two wheel arches out of the white shape. The wheels follow in Over
    // with a smaller radius, 0.18 against 0.26, so a clear gap separates them from the body. Going
    // back to Over also matters to queueIcon, which draws further cars with the same Painter.
    p.blend = BlendMode::Erase;
    p.fillRoundedRect(box(x + w * 0.28f, y - h * 0.88f, x + w * 0.64f, y - h * 0.6f), h * 0.08f, kWhite);
    p.fillCircle({x + w * 0.24f, y - h * 0.1f}, h * 0.26f, kWhite);
    p.fillCircle({x + w * 0.76f, y - h * 0.1f}, h * 0.26f, kWhite);
    p.blend = BlendMode::Over;
    p.fillCircle({x + w * 0.24f, y - h * 0.1f}, h * 0.18f, kWhite);
    p.fillCircle({x + w * 0.76f, y - h * 0.1f}, h * 0.18f, kWhite);
}

void queueIcon(Painter& p, float s) {
    carSide(p, s * 0.04f, s * 0.5f, s * 0.42f);
    carSide(p, s * 0.52f, s * 0.5f, s * 0.42f);
    carSide(p, s * 0.28f, s * 0.9f, s * 0.42f);
    p.line({s * 0.06f, s * 0.62f}, {s * 0.94f, s * 0.62f}, s * 0.035f, kWhite);
}

void trafficIcon(Painter& p, float s) {
    carSide(p, s * 0.3f, s * 0.78f, s * 0.62f);
    // The three speed lines lie at 0.38, 0.52 and 0.66 of the side. `i % 2` moves the start of the
    // middle one from 0.04 to 0.10, making it shorter.
    for (int i = 0; i < 3; ++i) {
        const float y = s * (0.38f + 0.14f * static_cast<float>(i));
        p.line({s * (0.04f + 0.06f * static_cast<float>(i % 2)), y}, {s * 0.24f, y}, s * 0.06f, kWhite);
    }
}

void heartIcon(Painter& p, float s) {
    p.fillCircle({s * 0.32f, s * 0.38f}, s * 0.2f, kWhite);
    p.fillCircle({s * 0.68f, s * 0.38f}, s * 0.2f, kWhite);
    // The triangle's upper corners, 0.13 and 0.87, almost match the outer edges of the two lobes,
    // 0.12 and 0.88, so the three shapes read as one outline.
    p.fillPolygon(
        std::vector<glm::vec2>{{s * 0.13f, s * 0.45f}, {s * 0.87f, s * 0.45f}, {s * 0.5f, s * 0.88f}},
        kWhite);
    p.blend = BlendMode::Erase;
    p.fillEllipse({s * 0.3f, s * 0.34f}, {s * 0.06f, s * 0.045f}, kWhite);
    p.blend = BlendMode::Over;
}

void ticketIcon(Painter& p, float s) {
    p.fillRoundedRect(box(s * 0.08f, s * 0.26f, s * 0.92f, s * 0.74f), s * 0.06f, kWhite);
    // Two circles centred on the short edges bite half-round notches, and four dashes cut the tear
    // line. The dashes start at 0.31, 0.42, 0.53 and 0.64, the last ending at 0.70, before the
    // ticket's edge at 0.74.
    p.blend = BlendMode::Erase;
    p.fillCircle({s * 0.08f, s * 0.5f}, s * 0.09f, kWhite);
    p.fillCircle({s * 0.92f, s * 0.5f}, s * 0.09f, kWhite);
    for (int i = 0; i < 4; ++i) {
        const float y = s * (0.31f + 0.11f * static_cast<float>(i));
        p.fillRect(box(s * 0.66f, y, s * 0.69f, y + s * 0.06f), kWhite);
    }
    p.blend = BlendMode::Over;
}

void moonIcon(Painter& p, float s) {
    p.fillCircle({s * 0.46f, s * 0.54f}, s * 0.34f, kWhite);
    // Erasing a second disc, offset up and to the right, leaves the crescent.
    p.blend = BlendMode::Erase;
    p.fillCircle({s * 0.62f, s * 0.4f}, s * 0.3f, kWhite);
    p.blend = BlendMode::Over;
    auto star = [&](glm::vec2 c, float r) {
        std::vector<glm::vec2> pts;
        for (int i = 0; i < 8; ++i)
            pts.push_back(polar(c, i % 2 == 0 ? r : r * 0.3f, static_cast<float>(i) * kPi / 4.0f));
        p.fillPolygon(pts, kWhite);
    };
    // Both stars are centred inside the area erased above, so they have to come after that step
    // and in Over, or they would be wiped out.
    star({s * 0.76f, s * 0.22f}, s * 0.12f);
    star({s * 0.86f, s * 0.52f}, s * 0.07f);
}

void buntingIcon(Painter& p, float s) {
    std::vector<glm::vec2> rope;
    // Thirteen points follow half a sine wave, so the rope sags from 0.22 of the side at the ends
    // to 0.38 in the middle.
    for (int i = 0; i <= 12; ++i) {
        const float t = static_cast<float>(i) / 12.0f;
        rope.push_back({s * (0.06f + 0.88f * t), s * (0.22f + 0.16f * std::sin(t * kPi))});
    }
    p.strokePolyline(rope, s * 0.04f, kWhite);
    // Flags hang at 1/8, 3/8, 5/8 and 7/8 of the rope. The position repeats the rope's formula, so
    // a change to the sag must be made in both places or the flags come loose.
    for (int f = 0; f < 4; ++f) {
        const float t = (static_cast<float>(f) + 0.5f) / 4.0f;
        const glm::vec2 at{s * (0.06f + 0.88f * t), s * (0.22f + 0.16f * std::sin(t * kPi))};
        p.fillPolygon(
            std::vector<glm::vec2>{at + glm::vec2(-s * 0.1f, -s * 0.01f),
                                   at + glm::vec2(s * 0.1f, -s * 0.01f), at + glm::vec2(0.0f, s * 0.3f)},
            kWhite);
    }
    p.fillRect(box(s * 0.04f, s * 0.12f, s * 0.1f, s * 0.92f), kWhite);
    p.fillRect(box(s * 0.9f, s * 0.12f, s * 0.96f, s * 0.92f), kWhite);
}

void chipIcon(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f);
    p.fillCircle(c, s * 0.42f, kWhite);
    p.blend = BlendMode::Erase;
    p.strokeCircle(c, s * 0.3f, s * 0.04f, kWhite);
    // Six notches, 60 degrees apart, run from 0.36 to 0.44 of the side. They pass the chip's edge
    // at 0.42 and so open its outline.
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * kPi / 3.0f;
        p.line(polar(c, s * 0.36f, a), polar(c, s * 0.44f, a), s * 0.09f, kWhite, engine::LineCap::Butt);
    }
    p.blend = BlendMode::Over;
    std::vector<glm::vec2> star;
    // Ten points, alternating between 0.2 and 0.085 of the side, make a five-pointed star with one
    // tip up. It is cut out of the chip rather than painted, since white on white would not show.
    for (int i = 0; i < 10; ++i)
        star.push_back(
            polar(c, i % 2 == 0 ? s * 0.2f : s * 0.085f, static_cast<float>(i) * kPi / 5.0f - kPi / 2.0f));
    p.blend = BlendMode::Erase;
    p.fillPolygon(star, kWhite);
    p.blend = BlendMode::Over;
}

void diceIcon(Painter& p, float s) {
    p.fillRoundedRect(box(s * 0.14f, s * 0.14f, s * 0.86f, s * 0.86f), s * 0.16f, kWhite);
    p.blend = BlendMode::Erase;
    // Pip centres are fractions of the side, scaled by `s` when drawn.
    for (const glm::vec2 d : {glm::vec2(0.32f, 0.32f), glm::vec2(0.68f, 0.32f), glm::vec2(0.5f, 0.5f),
                              glm::vec2(0.32f, 0.68f), glm::vec2(0.68f, 0.68f)})
        p.fillCircle(d * s, s * 0.075f, kWhite);
    p.blend = BlendMode::Over;
}

void gearIcon(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f);
    // Teeth begin at 0.22 of the side, well under the disc of 0.33 painted next, so their inner
    // ends are hidden and 0.11 sticks out. The hub hole is erased last to go through everything.
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * kPi / 4.0f;
        p.line(polar(c, s * 0.22f, a), polar(c, s * 0.44f, a), s * 0.15f, kWhite, engine::LineCap::Butt);
    }
    p.fillCircle(c, s * 0.33f, kWhite);
    p.blend = BlendMode::Erase;
    p.fillCircle(c, s * 0.14f, kWhite);
    p.blend = BlendMode::Over;
}

void parkIcon(Painter& p, float s) {
    p.strokeRoundedRect(box(s * 0.14f, s * 0.1f, s * 0.86f, s * 0.9f), s * 0.14f, s * 0.07f, kWhite);
    p.fillRect(box(s * 0.34f, s * 0.26f, s * 0.45f, s * 0.76f), kWhite);
    // The bowl of the P starts as a full ring. The erase below removes its left part, x 0.24 to
    // 0.45, and takes most of the stem with it. The two bars then join the remaining arc to the
    // stem, which is filled again at the end.
    p.fillRing({s * 0.5f, s * 0.41f}, s * 0.18f, s * 0.08f, kWhite);
    p.blend = BlendMode::Erase;
    p.fillRect(box(s * 0.24f, s * 0.2f, s * 0.45f, s * 0.62f), kWhite);
    p.blend = BlendMode::Over;
    p.fillRect(box(s * 0.34f, s * 0.23f, s * 0.5f, s * 0.31f), kWhite);
    p.fillRect(box(s * 0.34f, s * 0.51f, s * 0.5f, s * 0.59f), kWhite);
    p.fillRect(box(s * 0.34f, s * 0.23f, s * 0.45f, s * 0.77f), kWhite);
}

void shopIcon(Painter& p, float s) {
    p.fillRect(box(s * 0.16f, s * 0.44f, s * 0.84f, s * 0.88f), kWhite);
    std::vector<glm::vec2> awning = {
        {s * 0.08f, s * 0.44f}, {s * 0.18f, s * 0.16f}, {s * 0.82f, s * 0.16f}, {s * 0.92f, s * 0.44f}};
    p.fillPolygon(awning, kWhite);
    p.blend = BlendMode::Erase;
    // Three bites centred at x 0.28, 0.48 and 0.68 scallop the lower edge of the awning. The door
    // and the window are cut in the same Erase pass.
    for (int i = 0; i < 3; ++i) {
        const float x = s * (0.28f + 0.2f * static_cast<float>(i));
        p.fillCircle({x, s * 0.45f}, s * 0.07f, kWhite);
    }
    p.fillRoundedRect(box(s * 0.42f, s * 0.6f, s * 0.6f, s * 0.88f), s * 0.03f, kWhite);
    p.fillRect(box(s * 0.24f, s * 0.6f, s * 0.36f, s * 0.72f), kWhite);
    p.blend = BlendMode::Over;
}

void globeIcon(Painter& p, float s) {
    const glm::vec2 c(s * 0.5f);
    p.strokeCircle(c, s * 0.38f, s * 0.07f, kWhite);
    // A filled ellipse with a smaller one erased from it leaves a thin meridian. The two straight
    // bars come after the erase, which would otherwise cut their middle away.
    p.fillEllipse(c, {s * 0.16f, s * 0.38f}, kWhite);
    p.blend = BlendMode::Erase;
    p.fillEllipse(c, {s * 0.1f, s * 0.33f}, kWhite);
    p.blend = BlendMode::Over;
    p.fillRect(box(s * 0.12f, s * 0.47f, s * 0.88f, s * 0.53f), kWhite);
    p.fillRect(box(s * 0.47f, s * 0.12f, s * 0.53f, s * 0.88f), kWhite);
}

void stopwatchIcon(Painter& p, float s) {
    // The dial is centred below the middle to make room for the crown. Its ring starts at 0.56 -
    // 0.36 = 0.20, so the stem, from 0.14 to 0.22, overlaps it and leaves no gap.
    const glm::vec2 c(s * 0.5f, s * 0.56f);
    p.fillRing(c, s * 0.36f, s * 0.27f, kWhite);
    p.fillRoundedRect(box(s * 0.42f, s * 0.06f, s * 0.58f, s * 0.16f), s * 0.03f, kWhite);
    p.fillRect(box(s * 0.47f, s * 0.14f, s * 0.53f, s * 0.22f), kWhite);
    p.line(c, c + glm::vec2(s * 0.14f, -s * 0.12f), s * 0.07f, kWhite);
    p.fillCircle(c, s * 0.06f, kWhite);
}

// Gives the painter function an image of its own, so its Erase steps can cut nothing but its own
// strokes.
Image glyph(void (*draw)(Painter&, float), int size) {
    Image img(size, size);
    Painter p(img);
    draw(p, static_cast<float>(size));
    return img;
}
// A row's badge: the glyph on a coloured disc with a darker lip and a gloss.
Image badge(int color, void (*draw)(Painter&, float)) {
    constexpr int Size = 104;
    const float s = static_cast<float>(Size);
    Image img(Size, Size);
    {
        Painter p(img);
        const glm::vec2 c(s * 0.5f, s * 0.48f);
        const glm::vec4 base = hex(color);
        // The lip is the base colour at 60 percent with full alpha; a red channel of 77 becomes
        // about 46.
        p.fillCircle(c + glm::vec2(0.0f, s * 0.03f), s * 0.46f, glm::vec4(glm::vec3(base) * 0.6f, 1.0f));
        p.fillCircle(
            c, s * 0.46f,
            Paint::vertical(glm::vec4(glm::mix(glm::vec3(base), glm::vec3(1.0f), 0.35f), 1.0f), base));
        p.strokeCircle(c, s * 0.45f, s * 0.03f, hex(0xffffff, 0.6f));
        p.fillEllipse(c + glm::vec2(0.0f, -s * 0.25f), {s * 0.26f, s * 0.1f}, hex(0xffffff, 0.25f));
    }
    // The mark is drawn on a separate image and then laid over the disc. Painted straight onto the
    // badge, its Erase steps would punch holes through the disc.
    const Image mark = glyph(draw, 60);
    Painter p(img);
    // Centres the 60-pixel mark on the disc: (104 - 60) / 2 = 22 across, and 0.48 * 104 - 30,
    // about 20, down.
    p.drawImage(mark, {22, 20});
    return img;
}
}  // namespace

void BuildPanelArt() {
    // The 110 covers the 100-pixel band edge and the fade below it. Of the 128 by 208 image, 48
    // pixels remain to stretch on both axes: 128 - 80 and 208 - 160.
    const engine::SpriteBorder header{40.0f, 50.0f, 40.0f, HeaderBottom + 10.0f};
    AddSprite("card_wash", headerCard(0x5cb3ff, 0x1c74d9, 0x1559a8), header);
    AddSprite("card_gas", headerCard(0xffa94d, 0xe8590c, 0xb54708), header);
    AddSprite("card_casino", headerCard(0xb197fc, 0x6741d9, 0x4c2a9e), header);
    AddSprite("card_building", headerCard(0x63e6be, 0x0ca678, 0x087f5b), header);
    AddSprite("card_country", headerCard(0x74c0fc, 0x1971c2, 0x1864ab), header);
    // The 24-pixel border is wider than the 18-pixel corner radius, so the corners keep their
    // shape and the middle 16 pixels stretch.
    AddSprite("row", rowCard(), engine::SpriteBorder::uniform(24.0f));
    AddSprite("country_card", countryCard(0xffffff, 0xd0ebff, 0x74a9d8),
              engine::SpriteBorder::uniform(26.0f));
    AddSprite("country_card_locked", countryCard(0xe9ecef, 0xadb5bd, 0x868e96),
              engine::SpriteBorder::uniform(26.0f));
    AddSprite("close_button", closeButton(84), {});
    AddSprite("red_dot", redDot(40), {});
    AddSprite("badge_alert", alertBadge(44), {});
    AddSprite("glow", glow(128), {});
    AddSprite("sparkle", sparkle(64), {});
    const std::pair<const char*, void (*)(Painter&, float)> glyphs[] = {
        {"queue", queueIcon},  {"traffic", trafficIcon},  {"pop", heartIcon}, {"ticket", ticketIcon},
        {"offline", moonIcon}, {"ornament", buntingIcon}, {"chip", chipIcon}, {"dice", diceIcon},
        {"setting", gearIcon}, {"park", parkIcon},        {"shop", shopIcon}, {"globe", globeIcon}};
    // The prefix keeps plain glyphs apart from badges of the same kind: "queue" is registered here
    // as icon_queue and below as badge_queue.
    for (const auto& [kind, draw] : glyphs) AddSprite(std::string("icon_") + kind, glyph(draw, 72), {});
    // Each badge has its own disc colour. The kinds differ from the table above: speed exists just
    // as a badge, shop and globe just as icons.
    const std::tuple<const char*, int, void (*)(Painter&, float)> badges[] = {
        {"park", 0x4dabf7, parkIcon},        {"queue", 0x22b8cf, queueIcon},
        {"traffic", 0x40c057, trafficIcon},  {"pop", 0xf06595, heartIcon},
        {"ticket", 0xff922b, ticketIcon},    {"chip", 0xf59f00, chipIcon},
        {"speed", 0x15aabf, stopwatchIcon},  {"offline", 0x5c7cfa, moonIcon},
        {"ornament", 0xcc5de8, buntingIcon}, {"dice", 0x7048e8, diceIcon},
        {"setting", 0x339af0, gearIcon}};
    for (const auto& [kind, color, draw] : badges)
        AddSprite(std::string("badge_") + kind, badge(color, draw), {});
}

}  // namespace uiart
