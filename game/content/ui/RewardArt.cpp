/*
 * Paints the reward interface's sprites in code and registers them in the atlas under fixed names.
 * A builder makes a blank Image, draws into it through a Painter and returns it; AddRewardArt then
 * hands the results to the atlas. Coordinates are pixels with y growing downward, and shapes are
 * painted back to front: shadow, body, then highlights. Helpers such as uprightCoin and medallion
 * are shared by several sprites. The painter's blend mode lasts between calls, so code that
 * switches to Erase must return to Over before it paints normally again.
 */
#include "game/content/ui/RewardArt.h"

#include <cmath>
#include <vector>

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"
#include "game/content/ui/UiArt.h"

using engine::Image;
using engine::Paint;
using engine::Painter;
using engine::Rect2D;
using uiart::Hex;

namespace {
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite{1.0f};

// Takes two corners, not a corner and a size: rect(68, 8, 102, 30) is 34 wide and 22 high.
Rect2D rect(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y1}};
}

// Angles are in radians, with zero pointing right; as y grows downward, a growing angle turns
// clockwise on the image.
glm::vec2 polar(glm::vec2 c, float radius, float angle) {
    return c + radius * glm::vec2(std::cos(angle), std::sin(angle));
}

// ---------------------------------------------------------------- white glyphs (tinted by images)

void videoGlyph(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.06f, s * 0.2f, s * 0.94f, s * 0.8f), s * 0.16f, kWhite);
    // Erase cuts the triangle out as a hole, so whatever lies behind the icon shows through it and
    // a tint colours just the surrounding plate.
    p.blend = engine::BlendMode::Erase;
    p.fillPolygon(std::vector<glm::vec2>{{s * 0.4f, s * 0.34f}, {s * 0.68f, s * 0.5f}, {s * 0.4f, s * 0.66f}},
                  kWhite);
    p.blend = engine::BlendMode::Over;
}

void closeGlyph(Painter& p, float s) {
    p.line({s * 0.24f, s * 0.24f}, {s * 0.76f, s * 0.76f}, s * 0.15f, kWhite);
    p.line({s * 0.76f, s * 0.24f}, {s * 0.24f, s * 0.76f}, s * 0.15f, kWhite);
}

// The order matters: the page is filled, its window erased, and the two tabs and the star are
// added after that in Over mode, so the cut does not remove them. At 72 px the window is about 30
// px high and the star, with an outer radius of about 12 px, stands free inside it.
void calendarGlyph(Painter& p, float s) {
    p.fillRoundedRect(rect(s * 0.1f, s * 0.18f, s * 0.9f, s * 0.9f), s * 0.12f, kWhite);
    p.blend = engine::BlendMode::Erase;
    p.fillRoundedRect(rect(s * 0.18f, s * 0.4f, s * 0.82f, s * 0.82f), s * 0.06f, kWhite);
    p.blend = engine::BlendMode::Over;
    for (float x : {0.32f, 0.68f})
        p.fillRoundedRect(rect(s * (x - 0.05f), s * 0.08f, s * (x + 0.05f), s * 0.3f), s * 0.04f, kWhite);
    p.fillPolygon(uiart::StarPoints({s * 0.5f, s * 0.62f}, s * 0.17f, s * 0.075f), kWhite);
}

// The glyph functions work in fractions of the side, so one size sets both the image and the
// drawing scale: at 72, a coordinate of 0.5 lands on pixel 36.
Image glyph(void (*draw)(Painter&, float), int size) {
    Image img(size, size);
    Painter p(img);
    draw(p, static_cast<float>(size));
    return img;
}

// ---------------------------------------------------------------- coins and rewards

// A coin lying flat, seen from above and a little from the side: its rim and its face.
void flatCoin(Painter& p, glm::vec2 c, float rx, float ry) {
    // The rim is the same ellipse moved down by 0.45 ry and painted first, so just its lower edge
    // shows. With ry 14 it hangs 6.3 px below the face; in coinPile's 13 px steps this still
    // leaves a 6.7 px crescent of the coin underneath visible.
    p.fillEllipse(c + glm::vec2(0.0f, ry * 0.45f), {rx, ry}, Hex(0xb86b00));
    p.fillEllipse(c, {rx, ry}, Paint::vertical(Hex(0xffe680), Hex(0xf5a300)));
    p.fillEllipse(c, {rx * 0.72f, ry * 0.72f}, Paint::vertical(Hex(0xf7a800), Hex(0xffd54a)));
}

// A coin standing up, face on, with the star of the game's coin.
void uprightCoin(Painter& p, glm::vec2 c, float r) {
    // Measures are shares of r, so one drawing serves the radii from 26 to 34 used here. The dark
    // disc is shifted down by 0.07 r, about 2.4 px at r = 34, and leaves a thin lower edge under
    // the face.
    p.fillCircle(c + glm::vec2(0.0f, r * 0.07f), r, Hex(0xb86b00));
    p.fillCircle(c, r, Paint::vertical(Hex(0xffe680), Hex(0xf59f00)));
    p.fillCircle(c, r * 0.77f, Paint::vertical(Hex(0xf7a800), Hex(0xffd54a)));
    p.strokeCircle(c, r * 0.77f, r * 0.06f, Hex(0xd98200));
    const auto emblem = uiart::StarPoints(c, r * 0.48f, r * 0.2f);
    p.fillPolygon(emblem, Paint::vertical(Hex(0xfff6c4), Hex(0xffd43b)));
    p.fillEllipse(c + glm::vec2(-r * 0.38f, -r * 0.55f), {r * 0.27f, r * 0.13f}, Hex(0xffffff, 0.6f));
}

Image coinPile() {
    Image img(220, 170);
    Painter p(img);
    p.fillEllipse({110, 150}, {96, 16}, Hex(0x0e2a52, 0.22f));
    struct Stack {
        float x;
        int coins;
    };
    // The tall middle stack comes last because it overlaps its neighbours: it spans x 70 to 150,
    // while the left one reaches 92 and the right one starts at 128. Within a stack the coins go
    // from the bottom up, so each covers the one below it.
    for (const Stack st : {Stack{52, 4}, Stack{168, 3}, Stack{110, 6}})
        for (int k = 0; k < st.coins; ++k)
            flatCoin(p, {st.x, 140.0f - static_cast<float>(k) * 13.0f}, 40, 14);
    uprightCoin(p, {78, 112}, 34);
    uprightCoin(p, {150, 118}, 28);
    return img;
}

// Sunburst rays behind a reward, white and soft (tinted and turned by the panel).
Image rays() {
    Image img(256, 256);
    Painter p(img);
    const glm::vec2 c(128.0f);
    for (int i = 0; i < 14; ++i) {
        // The 14 wedges are about 0.449 rad apart and 0.2 rad wide, which leaves gaps slightly
        // wider than the rays. Even spacing lets the sprite turn without a visible seam.
        const float a = static_cast<float>(i) * 2.0f * kPi / 14.0f;
        p.fillPolygon(std::vector<glm::vec2>{c, polar(c, 127.0f, a - 0.1f), polar(c, 127.0f, a + 0.1f)},
                      Hex(0xffffff, 0.22f));
    }
    p.blend = engine::BlendMode::Erase;
    // Softens the tips: eight rings, 6 px wide and 6 px apart, run inward from radius 127 to 85.
    // The erasing strength falls from 0.35 at the rim to 0.07 at the innermost, so the fade has no
    // hard inner edge.
    for (int r = 0; r < 8; ++r)
        p.strokeCircle(c, 127.0f - static_cast<float>(r) * 6.0f, 6.0f,
                       Hex(0xffffff, 0.35f - 0.04f * static_cast<float>(r)));
    p.blend = engine::BlendMode::Over;
    return img;
}

// ---------------------------------------------------------------- ribbons, frames, badges

// A title ribbon with folded tails; sliced, so it stretches along the middle.
Image ribbon() {
    Image img(160, 80);
    Painter p(img);
    for (float sx : {1.0f, -1.0f}) {
        // One set of points draws both tails: the left measures x from 0, the right mirrors it
        // from 160, so at(36, 22) is x 36 on one side and 124 on the other.
        const float x0 = sx > 0 ? 0.0f : 160.0f;
        const auto at = [&](float x, float y) { return glm::vec2(x0 + sx * x, y); };
        p.fillPolygon(std::vector<glm::vec2>{at(2, 22), at(36, 22), at(36, 70), at(2, 70), at(16, 46)},
                      Hex(0xc2410c));
        p.fillPolygon(std::vector<glm::vec2>{at(26, 60), at(36, 70), at(36, 60)}, Hex(0x7c2d12));
    }
    // The band goes over the tails' inner ends, from x 22 to 36, so that they seem to come out
    // from behind it.
    p.dropShadow(rect(22, 10, 138, 62), 10.0f, 3.0f, Hex(0x0e2a52, 0.3f));
    p.fillRoundedRect(rect(22, 8, 138, 60), 10.0f, Paint::vertical(Hex(0xff9d4d), Hex(0xe85d0c)));
    p.fillRoundedRect(rect(28, 12, 132, 26), 6.0f, Hex(0xffffff, 0.28f));
    p.strokeRoundedRect(rect(22, 8, 138, 60), 10.0f, 2.0f, Hex(0xffd0a8, 0.8f));
    return img;
}

// Today's day: a gold frame with a soft outer glow.
Image selectFrame() {
    Image img(72, 72);
    Painter p(img);
    // Nothing fills the middle, so the card under the frame stays visible.
    p.strokeRoundedRect(rect(0, 0, 72, 72), 22.0f, 6.0f, Hex(0xffd54a, 0.35f));
    p.strokeRoundedRect(rect(3, 3, 69, 69), 19.0f, 5.0f, Paint::vertical(Hex(0xffe680), Hex(0xf59f00)));
    return img;
}

Image check() {
    Image img(80, 80);
    Painter p(img);
    const glm::vec2 c(40.0f);
    p.fillCircle(c + glm::vec2(0, 2), 36.0f, Hex(0x0e4d24, 0.35f));
    p.fillCircle(c, 36.0f, Paint::vertical(Hex(0x7ae582), Hex(0x22a844)));
    p.strokeCircle(c, 34.5f, 3.0f, kWhite);
    p.strokePolyline(std::vector<glm::vec2>{{22, 41}, {35, 54}, {58, 28}}, 9.0f, kWhite);
    return img;
}

// The car's bonus: an arrow going up out of a coin.
Image bonus() {
    Image img(72, 72);
    Painter p(img);
    // The coin reaches x 56 and the arrow starts at x 38, so the coin must be painted first for
    // the arrow to stand in front.
    uprightCoin(p, {30, 42}, 26);
    const std::vector<glm::vec2> arrow = {{54, 6},  {70, 28}, {60, 28}, {60, 50},
                                          {48, 50}, {48, 28}, {38, 28}};
    p.fillPolygon(arrow, Paint::vertical(Hex(0x9cf08c), Hex(0x1f9e46)));
    p.strokePolyline(arrow, 2.0f, Hex(0x0e5d24), true);
    return img;
}

// ---------------------------------------------------------------- boost medallions

void medallion(Painter& p, float s, int top, int bottom) {
    // The centre sits slightly above the middle to leave room for the shadow. At s = 112 the
    // disc's centre is at y 54.88 and its radius is 52.64; the shadow, 3.36 lower, ends at 110.88,
    // just inside the image.
    const glm::vec2 c(s * 0.5f, s * 0.49f);
    p.fillCircle(c + glm::vec2(0.0f, s * 0.03f), s * 0.47f, Hex(0x0a1a33, 0.35f));
    p.fillCircle(c, s * 0.47f, Paint::vertical(Hex(top), Hex(bottom)));
    p.strokeCircle(c, s * 0.455f, s * 0.03f, Hex(0xffffff, 0.55f));
    p.fillEllipse(c + glm::vec2(0.0f, -s * 0.25f), {s * 0.28f, s * 0.12f}, Hex(0xffffff, 0.22f));
}

Image boostEarning() {
    Image img(112, 112);
    Painter p(img);
    medallion(p, 112, 0x5fe07a, 0x168a3c);
    uprightCoin(p, {56, 56}, 30);
    return img;
}

Image boostExp() {
    Image img(112, 112);
    Painter p(img);
    medallion(p, 112, 0x6fb8ff, 0x1f5fd1);
    const auto star = uiart::StarPoints({56, 58}, 34, 15);
    // The dark copy, 3 px lower, has to come before the star, or it would cover it.
    p.fillPolygon(uiart::StarPoints({56, 61}, 34, 15), Hex(0x12357a, 0.6f));
    p.fillPolygon(star, Paint::vertical(Hex(0xfff6c4), Hex(0xffc21a)));
    return img;
}

Image boostSpeed() {
    Image img(112, 112);
    Painter p(img);
    medallion(p, 112, 0xffb347, 0xe8590c);
    const std::vector<glm::vec2> bolt = {{62, 14}, {30, 62}, {52, 62}, {44, 98},
                                         {82, 46}, {60, 46}, {70, 14}};
    // Deriving the shadow from the bolt keeps the two in step when the points change. The points
    // run round the outline in order.
    std::vector<glm::vec2> shadow = bolt;
    for (glm::vec2& q : shadow) q += glm::vec2(0, 3);
    p.fillPolygon(shadow, Hex(0x7a2e00, 0.5f));
    p.fillPolygon(bolt, Paint::vertical(Hex(0xfffbe0), Hex(0xffd43b)));
    return img;
}

Image boostVip() {
    Image img(112, 112);
    Painter p(img);
    medallion(p, 112, 0xc084fc, 0x6d28d9);
    const std::vector<glm::vec2> crown = {{24, 40}, {40, 58}, {56, 30}, {72, 58},
                                          {88, 40}, {82, 80}, {30, 80}};
    std::vector<glm::vec2> shadow = crown;
    for (glm::vec2& q : shadow) q += glm::vec2(0, 3);
    p.fillPolygon(shadow, Hex(0x3b0764, 0.5f));
    p.fillPolygon(crown, Paint::vertical(Hex(0xfff3a0), Hex(0xf59f00)));
    // The band hides the crown's straight lower edge at y 80. The gems follow, centred 2 px above
    // the three tips, so they cap the points.
    p.fillRoundedRect(rect(30, 78, 82, 88), 3.0f, Hex(0xd98200));
    for (glm::vec2 gem : {glm::vec2(24, 38), glm::vec2(56, 28), glm::vec2(88, 38)})
        p.fillCircle(gem, 6.0f, Hex(0xff5d8f));
    return img;
}

// ---------------------------------------------------------------- bubble, gift, sponsor

Image bubble() {
    Image img(160, 160);
    Painter p(img);
    const glm::vec2 c(80.0f);
    // These layers are translucent, so whatever the bubble is placed over shows through it. The
    // pink ring is shifted by (3, 4), which makes the inner edge look uneven, as on a soap film.
    p.fillCircle(c, 76.0f, Hex(0xbfe9ff, 0.28f));
    p.fillRing(c, 77.0f, 70.0f, Paint::vertical(Hex(0xffffff, 0.85f), Hex(0x9ad8ff, 0.65f)));
    p.fillRing(c + glm::vec2(3, 4), 70.0f, 65.0f, Hex(0xff9ad5, 0.28f));
    p.fillEllipse(c + glm::vec2(-30, -38), {22, 11}, Hex(0xffffff, 0.8f));
    p.fillCircle(c + glm::vec2(-48, -12), 5.0f, Hex(0xffffff, 0.7f));
    return img;
}

Image gift() {
    Image img(112, 112);
    Painter p(img);
    p.fillEllipse({56, 100}, {40, 7}, Hex(0x0e2a52, 0.25f));
    p.fillRoundedRect(rect(18, 48, 94, 98), 8.0f, Paint::vertical(Hex(0xff6b6b), Hex(0xc92a2a)));
    p.fillRoundedRect(rect(12, 36, 100, 54), 7.0f, Paint::vertical(Hex(0xff8787), Hex(0xe03131)));
    // Painted after the lid and the box, so one strip runs unbroken from the lid's top at y 36 to
    // the box's bottom at 98.
    p.fillRect(rect(49, 36, 63, 98), Paint::vertical(Hex(0xffe066), Hex(0xf59f00)));
    p.fillRect(rect(12, 44, 100, 50), Hex(0xffffff, 0.18f));
    for (float sx : {-1.0f, 1.0f}) {
        p.fillEllipse({56.0f + sx * 16.0f, 26.0f}, {17, 11}, Hex(0xf08c00));
        p.fillEllipse({56.0f + sx * 16.0f, 25.0f}, {11, 6}, Hex(0xc2410c, 0.55f));
    }
    // The knot comes last to hide where the two loops meet: they end at x 57 and 55, well within
    // the knot's span of 47 to 65.
    p.fillCircle({56, 32}, 9.0f, Paint::vertical(Hex(0xffe066), Hex(0xf59f00)));
    p.fillEllipse({38, 62}, {9, 4}, Hex(0xffffff, 0.35f));
    return img;
}

Image sponsorBack() {
    Image img(16, 256);
    Painter p(img);
    // The colour changes just from top to bottom, so 16 px of width is enough however far the
    // sprite is stretched sideways.
    p.fillRect(rect(0, 0, 16, 256), Paint::vertical(Hex(0x3b2a8f), Hex(0x0c5fb8)));
    return img;
}

// The sponsor's product: a bottle of car shampoo with a bubble on its label.
Image soapBottle() {
    Image img(170, 250);
    Painter p(img);
    p.fillEllipse({85, 238}, {60, 9}, Hex(0x000000, 0.25f));
    p.fillRoundedRect(rect(68, 8, 102, 30), 6.0f, Hex(0xf1f5f9));
    p.fillRoundedRect(rect(96, 12, 146, 24), 5.0f, Hex(0xe2e8f0));
    p.fillRoundedRect(rect(60, 28, 110, 62), 8.0f, Paint::vertical(Hex(0xffffff), Hex(0xcbd5e1)));
    // The body starts at y 56 and is painted over the neck, which runs down to 62, so no gap shows
    // at the shoulder.
    p.fillRoundedRect(rect(26, 56, 144, 236), 34.0f, Paint::vertical(Hex(0x5eead4), Hex(0x0e7490)));
    p.fillRoundedRect(rect(36, 64, 60, 220), 12.0f, Hex(0xffffff, 0.25f));
    p.fillRoundedRect(rect(40, 112, 130, 196), 14.0f, kWhite);
    p.fillCircle({85, 146}, 22.0f, Hex(0x7dd3fc));
    p.fillCircle({85, 146}, 22.0f, Hex(0xbae6fd, 0.5f));
    p.strokeCircle({85, 146}, 21.0f, 3.0f, Hex(0x0ea5e9));
    p.fillEllipse({77, 137}, {7, 4}, kWhite);
    for (float x : {58.0f, 112.0f}) p.fillCircle({x, 180.0f}, 6.0f, Hex(0x38bdf8, 0.8f));
    return img;
}

// The border is the margin that keeps its size when a sprite is sliced; zero leaves no such
// margin.
void add(engine::SpriteAtlas& atlas, const char* name, const Image& image, float border = 0.0f) {
    atlas.add(name, image, engine::SpriteBorder::uniform(border));
}
}  // namespace

// The interface builders ask for sprites by these names, for example "coin_pile" and
// "select_frame" in the reward panels, so a renamed entry must be renamed there too.
void AddRewardArt(engine::SpriteAtlas& atlas) {
    add(atlas, "icon_video", glyph(videoGlyph, 72));
    add(atlas, "icon_close", glyph(closeGlyph, 72));
    add(atlas, "icon_calendar", glyph(calendarGlyph, 72));
    add(atlas, "coin_pile", coinPile());
    add(atlas, "rays", rays());
    // The 40 px side borders hold the tails, which end 36 px in, and the band's rounded corners,
    // so widening the ribbon stretches plain band alone. Unequal margins are why this one bypasses
    // add().
    atlas.add("ribbon", ribbon(), engine::SpriteBorder{40.0f, 20.0f, 40.0f, 20.0f});
    // 26 px covers the corner radius of 22 and leaves a 20 px middle to stretch.
    add(atlas, "select_frame", selectFrame(), 26.0f);
    add(atlas, "check", check());
    add(atlas, "bonus", bonus());
    add(atlas, "boost_earning", boostEarning());
    add(atlas, "boost_exp", boostExp());
    add(atlas, "boost_speed", boostSpeed());
    add(atlas, "boost_vip", boostVip());
    add(atlas, "bubble", bubble());
    add(atlas, "gift", gift());
    atlas.add("sponsor_back", sponsorBack());
    add(atlas, "soap_bottle", soapBottle());
}
