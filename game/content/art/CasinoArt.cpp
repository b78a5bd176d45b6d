// The casino: a purple and gold palace by its road that gains wings, towers, a dome and giant
// dice, chips and cards as it grows. Lit windows, neon and marquee bulbs are drawn unlit so they
// glow. In the station's frame: the road runs along x at BandZ[2], the front faces it.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "game/content/Art.h"
#include "game/content/StationLayout.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using namespace art::kit;

namespace {
const glm::vec4 kWall = rgb(0x7048e8);
const glm::vec4 kWallDeep = rgb(0x5f3dc4);
const glm::vec4 kWing = rgb(0xe64980);
const glm::vec4 kGold = rgb(0xfcc419);
const glm::vec4 kGoldDeep = rgb(0xf08c00);
const glm::vec4 kStone = rgb(0xf3e6d6);
const glm::vec4 kNight = rgb(0x2b2d42);

// The main block's footprint in the station's frame, shared by building and lights so that panes
// and neon land on the walls. The front is the smaller z, and back() lies depth beyond it.
struct Plan {
    float cx, front, depth, width, height;
    float back() const { return front + depth; }
    float midZ() const { return front + depth * 0.5f; }
};

// The level is clamped for these sizes, but building and lights test the level they were given for
// their extras. Depth stays at 26 while width and height grow: level 1 gives 40 by 14.2, and level
// 3 gives 44 by 16.6.
Plan planOf(int level) {
    const float l = static_cast<float>(std::clamp(level, 1, layout::CasinoLevels));
    Plan p;
    p.cx = layout::CasinoStopX + 6.0f;
    p.front = layout::BandZ[2] + 17.0f;
    p.depth = 26.0f;
    p.width = 38.0f + 2.0f * l;
    p.height = 13.0f + 1.2f * l;
    return p;
}

void dice(MeshBuilder& b, float size, const glm::mat4& m) {
    b.roundedBox(glm::vec3(size), size * 0.16f, rgb(0xffffff), m);
    // Pips are centred 0.02 outside the face and are 0.1 thick, so on a die of size 1 they span
    // 0.47 to 0.57 and stay rooted in the body. Those two lengths are fixed, whereas q and r
    // follow the size.
    const float h = size * 0.5f + 0.02f, q = size * 0.26f, r = size * 0.1f;
    const glm::vec4 pip = rgb(0xe03131), ink = rgb(0x212529);
    // Front (-z): five; left (-x): three; top: one.
    for (const glm::vec2 p :
         {glm::vec2(0, 0), glm::vec2(-q, -q), glm::vec2(q, q), glm::vec2(-q, q), glm::vec2(q, -q)})
        b.cylinder(r, 0.1f, 8, ink, m * at({p.x, p.y, -h}, {90.0f, 0.0f, 0.0f}));
    // On this side face the pattern's x becomes z, and the turn about z lays the cylinder's axis
    // along x.
    for (const glm::vec2 p : {glm::vec2(0, 0), glm::vec2(-q, -q), glm::vec2(q, q)})
        b.cylinder(r, 0.1f, 8, ink, m * at({-h, p.y, p.x}, {0.0f, 0.0f, 90.0f}));
    b.cylinder(r * 1.4f, 0.1f, 8, pip, m * at({0.0f, h, 0.0f}));
}

void chipStack(MeshBuilder& b, int count, const glm::mat4& m) {
    const int colors[3] = {0xe03131, 0x1c7ed6, 0x2f9e44};
    for (int i = 0; i < count; ++i) {
        // Chips are 1.1 thick on a pitch of 1.2, which leaves a visible gap of 0.1. Chip 0 spans
        // 0.05 to 1.15 and chip 1 spans 1.25 to 2.35, so the stack stands on the origin of m.
        const glm::mat4 c = m * at({0.0f, 0.6f + 1.2f * static_cast<float>(i), 0.0f});
        b.cylinder(3.0f, 1.1f, 14, rgb(colors[i % 3]), c);
        // Six white blocks, 60 degrees apart, make the edge marks. Each is turned first and then
        // pushed out to 2.8, so its outer side reaches 3.05, just past the chip's radius of 3, and
        // its height of 1.15 also clears the chip's 1.1.
        for (int k = 0; k < 6; ++k)
            b.box({0.9f, 1.15f, 0.5f}, rgb(0xffffff),
                  c * at(glm::vec3(0.0f), {0.0f, 60.0f * static_cast<float>(k), 0.0f}) *
                      at({0.0f, 0.0f, 2.8f}));
    }
}

void card(MeshBuilder& b, const glm::vec4& suit, bool heart, const glm::mat4& m) {
    b.roundedBox({6.0f, 8.6f, 0.4f}, 0.5f, rgb(0xffffff), m);
    // The card's front is at z = -0.2, so the suit's plane at -0.25 lifts the symbol towards -z
    // and keeps it from sharing a plane with the white.
    const glm::mat4 face = m * at({0.0f, 0.0f, -0.25f});
    // A heart is two discs over a triangle. The discs reach x = ±1.9 and the triangle's upper
    // corners ±1.95, so the lobes run into the point without a step. The other suit is a diamond.
    if (heart) {
        b.cylinder(1.05f, 0.2f, 10, suit, face * at({-0.85f, 0.6f, 0.0f}, {90.0f, 0.0f, 0.0f}));
        b.cylinder(1.05f, 0.2f, 10, suit, face * at({0.85f, 0.6f, 0.0f}, {90.0f, 0.0f, 0.0f}));
        const glm::vec2 tri[3] = {{-1.95f, 0.35f}, {1.95f, 0.35f}, {0.0f, -2.0f}};
        b.extrude(tri, 0.2f, suit, face);
    } else {
        const glm::vec2 diamond[4] = {{0.0f, 2.4f}, {1.6f, 0.0f}, {0.0f, -2.4f}, {-1.6f, 0.0f}};
        b.extrude(diamond, 0.2f, suit, face);
    }
}

void palmTree(MeshBuilder& b, const glm::mat4& m) {
    // Segments are 2.6 tall but stacked every 2.5, so each sinks 0.1 into the next. Their wider
    // foot on a narrower top gives the trunk its rings, and the top ends at 10.1.
    for (int i = 0; i < 4; ++i)
        b.frustum(0.6f, 0.5f, 2.6f, 6, rgb(i % 2 ? 0xb08457 : 0x9c7350),
                  m * at({0.0f, 1.3f + 2.5f * static_cast<float>(i), 0.0f}));
    // The transforms read from right to left: a frond is tipped 20 degrees so its outer end hangs,
    // moved 2 outwards, then turned about the trunk. Its inner end still reaches over the trunk's
    // axis, which closes the crown.
    for (int i = 0; i < 6; ++i)
        b.taperedBox({1.1f, 0.15f, 4.6f}, {0.2f, 4.0f}, {0.0f, 0.3f}, rgb(i % 2 ? 0x40c057 : 0x2f9e44),
                     m * at({0.0f, 10.2f, 0.0f}, {0.0f, 60.0f * static_cast<float>(i), 0.0f}) *
                         at({0.0f, -0.4f, 2.0f}, {20.0f, 0.0f, 0.0f}));
}

// Facing -z (the road and the camera): a cabinet with three sevens and a lever on its -x side.
void slotMachine(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xe03131), white = rgb(0xffffff);
    b.roundedBox({9.0f, 8.0f, 5.0f}, 0.6f, red, at({0.0f, 4.0f, 0.0f}));
    // The radius is half the cabinet's width and the axis sits at the cabinet's top edge, so this
    // cylinder rounds the top off to a height of 12.5.
    b.cylinder(4.5f, 5.0f, 14, red, at({0.0f, 8.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    b.cylinder(4.7f, 0.5f, 14, kGold, at({0.0f, 8.0f, -2.6f}, {90.0f, 0.0f, 0.0f}));
    b.box({9.4f, 0.8f, 5.4f}, kGold, at({0.0f, 0.4f, 0.0f}));
    // The front is built in layers that each come 0.1 nearer to -z: the gold panel ends at -2.75,
    // the white reels at -2.85 and the red sevens at -2.95. Moving one layer means moving those in
    // front of it, or they sink in or flicker.
    b.box({7.6f, 3.2f, 0.4f}, kGold, at({0.0f, 5.0f, -2.55f}));
    for (int i = 0; i < 3; ++i) {
        const float x = -2.4f + 2.4f * static_cast<float>(i);
        b.box({2.1f, 2.6f, 0.3f}, white, at({x, 5.0f, -2.7f}));
        // A seven: its top bar and slanted stem.
        b.box({1.3f, 0.35f, 0.2f}, red, at({x, 5.8f, -2.85f}));
        b.box({0.35f, 1.8f, 0.2f}, red, at({x + 0.15f, 4.9f, -2.85f}, {0.0f, 0.0f, -20.0f}));
    }
    b.box({6.0f, 1.2f, 0.3f}, rgb(0xffd43b), at({0.0f, 9.6f, -2.7f}));
    // The 15 degree tilt carries the lever's upper end to about (-5.5, 7.9), where the knob on the
    // next line is placed by hand. A change of tilt or length has to move the knob too.
    b.cylinder(0.3f, 4.0f, 6, rgb(0xadb5bd), at({-5.0f, 6.0f, 0.0f}, {0.0f, 0.0f, 15.0f}));
    b.sphere(0.8f, 1, red, at({-5.5f, 8.1f, 0.0f}));
}

// Each length is a multiple of radius, so a dome built at radius 1 can be scaled to any size with
// the same shape. The drum fills 0 to 0.5, the flattened sphere tops out at 1.35, and the spire
// starts at 1.25 so that it is rooted in the gold.
void dome(MeshBuilder& b, float radius, const glm::vec3& base) {
    b.cylinder(radius * 0.9f, radius * 0.5f, 12, kWallDeep, at(base + glm::vec3(0.0f, radius * 0.25f, 0.0f)));
    b.sphere(radius, 2, kGold,
             at(base + glm::vec3(0.0f, radius * 0.5f, 0.0f), glm::vec3(0.0f), {1.0f, 0.85f, 1.0f}));
    b.cylinder(radius * 0.12f, radius * 0.9f, 6, kGoldDeep, at(base + glm::vec3(0.0f, radius * 1.7f, 0.0f)));
    b.sphere(radius * 0.22f, 1, rgb(0xff6b9d), at(base + glm::vec3(0.0f, radius * 2.2f, 0.0f)));
}

// Builds the opaque parts from the ground up, then adds extras by level. The tests are cumulative,
// so a higher level keeps what the lower ones added. Positions are written against top, the upper
// edge of the walls, so roof pieces rise with the building.
void building(MeshBuilder& b, int level) {
    const Plan p = planOf(level);
    const float x0 = p.cx - p.width * 0.5f, x1 = p.cx + p.width * 0.5f;
    const float base = 1.0f, top = base + p.height;
    b.box({p.width + 4.0f, base, p.depth + 4.0f}, kStone, at({p.cx, base * 0.5f, p.midZ()}));
    b.box({p.width, p.height, p.depth}, kWall, at({p.cx, base + p.height * 0.5f, p.midZ()}));
    // Cornice and a gold band at the first floor.
    b.box({p.width + 1.6f, 1.4f, p.depth + 1.6f}, kGold, at({p.cx, top + 0.7f, p.midZ()}));
    b.box({p.width + 0.4f, 0.8f, p.depth + 0.4f}, kGoldDeep, at({p.cx, base + 9.0f, p.midZ()}));
    // This slab closes the roof at top + 2.5, the height on which the dice, the central drum and
    // the cards are set.
    b.box({p.width - 2.0f, 1.2f, p.depth - 2.0f}, kWallDeep, at({p.cx, top + 1.9f, p.midZ()}));
    // Columns along the front.
    const int columns = 4 + level / 2;
    // The loop includes both ends, so there is one more position than columns says. At level 1
    // they are 9.4 apart, at -18.8, -9.4, 0, 9.4 and 18.8 from the centre. The middle one is
    // skipped because the entrance frame reaches 7 to each side, which leaves four.
    for (int i = 0; i <= columns; ++i) {
        const float x = x0 + 1.2f + (p.width - 2.4f) * static_cast<float>(i) / static_cast<float>(columns);
        if (std::abs(x - p.cx) < 7.5f) continue;
        b.cylinder(0.75f, p.height - 0.4f, 8, kGold, at({x, base + p.height * 0.5f, p.front - 0.5f}));
    }
    // The entrance: a gold frame around a dark door and a marquee over it.
    b.box({14.0f, 10.0f, 1.0f}, kGold, at({p.cx, base + 5.0f, p.front - 0.3f}));
    // The door stands 1.0 out from the wall, the frame 0.8 and the gold strip down the middle 1.1,
    // so each shows in front of the one behind it.
    b.box({11.0f, 8.0f, 0.6f}, kNight, at({p.cx, base + 4.0f, p.front - 0.7f}));
    b.box({0.3f, 8.0f, 0.7f}, kGold, at({p.cx, base + 4.0f, p.front - 0.75f}));
    b.box({17.0f, 1.0f, 7.0f}, rgb(0xc92a2a), at({p.cx, base + 9.6f, p.front - 3.0f}));
    b.box({17.4f, 0.4f, 7.4f}, kGold, at({p.cx, base + 9.0f, p.front - 3.0f}));
    for (float x : {-8.0f, 8.0f})
        b.cylinder(0.35f, 9.0f, 6, kGold, at({p.cx + x, base + 4.5f, p.front - 6.2f}));
    // The side facing the camera has columns too.
    for (float z = p.front + 4.0f; z < p.back() - 2.0f; z += 6.0f)
        b.cylinder(0.7f, p.height - 0.4f, 8, kGold, at({x0 - 0.4f, base + p.height * 0.5f, z}));

    // A giant slot machine on the roof, and gold tiles down the roof's middle.
    b.append(*mesh("casino/slot", slotMachine)->get(), at({x1 - 8.0f, top + 1.0f, p.front + 15.5f}));
    for (float x = x0 + 5.0f; x < x1 - 14.0f; x += 5.0f)
        b.box({2.2f, 0.2f, 2.2f}, kGold, at({x, top + 2.55f, p.midZ() - 5.0f}, {0.0f, 45.0f, 0.0f}));
    if (level >= 3) {
        // A unit die is built once here and scaled on placing. The height has to follow the scale:
        // edge 5 centred at top + 5 puts the underside at top + 2.5, on the roof, and edge 4 goes
        // with top + 4.5. The second one's tilt dips a corner slightly below that.
        const auto die = mesh("casino/dice", [](MeshBuilder& d) { dice(d, 1.0f, glm::mat4(1.0f)); });
        b.append(*die->get(),
                 at({x0 + 6.0f, top + 5.0f, p.front + 6.0f}, {0.0f, 20.0f, 0.0f}, glm::vec3(5.0f)));
        b.append(*die->get(),
                 at({x0 + 11.5f, top + 4.5f, p.front + 5.0f}, {15.0f, -30.0f, 10.0f}, glm::vec3(4.0f)));
    }
    if (level >= 4)
        for (float side : {-1.0f, 1.0f}) {
            // Half the wing's width of 10 is added to half the main width, so the wing's inner
            // side meets the main wall. Its front lies at p.front + 5. The lights function repeats
            // this formula for the wing's windows and neon, so the two must change together.
            const float wx = p.cx + side * (p.width * 0.5f + 5.0f);
            b.box({10.0f, p.height * 0.6f, p.depth - 6.0f}, kWing,
                  at({wx, base + p.height * 0.3f, p.midZ() + 2.0f}));
            b.box({10.8f, 0.8f, p.depth - 5.2f}, kGold,
                  at({wx, base + p.height * 0.6f + 0.4f, p.midZ() + 2.0f}));
        }
    if (level >= 5) {
        const auto chips = mesh("casino/chips", [](MeshBuilder& c) { chipStack(c, 3, glm::mat4(1.0f)); });
        b.append(*chips->get(), at({x1 - 6.0f, top + 0.8f, p.front + 5.0f}));
        if (level >= 7)
            b.append(*chips->get(), at({x1 - 13.0f, top + 0.8f, p.front + 5.0f}, {0.0f, 30.0f, 0.0f}));
    }
    if (level >= 6)
        for (float x : {x0, x1}) {
            // The towers are centred on the front corners and swallow the wall's edges. They end
            // at top + 8, the gold slab fills the next 1.0, and the dome starts at top + 9.
            b.box({7.0f, p.height + 8.0f, 7.0f}, kWallDeep,
                  at({x, base + (p.height + 8.0f) * 0.5f, p.front + 2.0f}));
            b.box({7.8f, 1.0f, 7.8f}, kGold, at({x, top + 8.5f, p.front + 2.0f}));
            b.append(*mesh("casino/dome", [](MeshBuilder& d) { dome(d, 1.0f, glm::vec3(0.0f)); })->get(),
                     at({x, top + 9.0f, p.front + 2.0f}, glm::vec3(0.0f), glm::vec3(3.2f)));
        }
    if (level >= 7)
        for (float x : {-11.0f, 11.0f})
            b.append(*mesh("casino/palm", [](MeshBuilder& t) { palmTree(t, glm::mat4(1.0f)); })->get(),
                     at({p.cx + x, 0.0f, p.front - 4.0f}, {0.0f, x * 4.0f, 0.0f}));
    if (level >= 8) {
        // The point c lies on the roof's surface, and the drum, its gold ring and the dome are
        // stacked from it. The dome begins at 8.8, inside the ring that ends at 8.9, so no gap
        // shows.
        const glm::vec3 c(p.cx, top + 2.5f, p.midZ() + 4.0f);
        b.cylinder(8.0f, 8.0f, 14, kWall, at(c + glm::vec3(0.0f, 4.0f, 0.0f)));
        b.cylinder(8.6f, 1.0f, 14, kGold, at(c + glm::vec3(0.0f, 8.4f, 0.0f)));
        b.append(*mesh("casino/dome", [](MeshBuilder& d) { dome(d, 1.0f, glm::vec3(0.0f)); })->get(),
                 at(c + glm::vec3(0.0f, 8.8f, 0.0f), glm::vec3(0.0f), glm::vec3(7.0f)));
    }
    if (level >= 9) {
        card(b, rgb(0xe03131), true, at({x0 + 6.0f, top + 6.8f, p.back() - 3.5f}, {0.0f, 30.0f, 8.0f}));
        card(b, rgb(0xe03131), false, at({x0 + 10.0f, top + 6.6f, p.back() - 2.5f}, {0.0f, 50.0f, -10.0f}));
    }
    // The height is tied to the level 8 dome: its pink ball is centred at top + 2.5 + 8.8 + 2.2 *
    // 7 = top + 26.7, and the crown's band starts right there and closes round the upper half.
    // Resizing the drum or the dome means moving the crown.
    if (level >= 10)
        b.append(
            *mesh(
                 "casino/crown",
                 [](MeshBuilder& c) {
                     c.frustum(2.4f, 2.8f, 1.6f, 10, kGold);
                     for (int i = 0; i < 5; ++i) {
                         const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
                         c.cone(0.8f, 2.4f, 5, kGold, at({std::cos(a) * 2.5f, 2.0f, std::sin(a) * 2.5f}));
                         c.sphere(0.4f, 0, rgb(0xff2e63), at({std::cos(a) * 2.5f, 3.3f, std::sin(a) * 2.5f}));
                     }
                 })
                 ->get(),
            at({p.cx, top + 27.5f, p.midZ() + 4.0f}));
}

// What glows: windows, neon edges and the marquee's bulbs.
void lights(MeshBuilder& b, int level) {
    const Plan p = planOf(level);
    const float x0 = p.cx - p.width * 0.5f, base = 1.0f, top = base + p.height;
    const glm::vec4 window = rgb(0xffe8a3), pink = rgb(0xff5cc8), cyan = rgb(0x4de8ff), bulb = rgb(0xfff3bf);
    // Rows of windows on the front and the side: flat panes facing the camera's side of the walls.
    for (float y = base + 11.0f; y < top - 1.5f; y += 3.6f) {
        // The lowest row, at base + 11, leaves a gap above the entrance, while rows above base +
        // 12 run right across. Level 1 has room for one row; at level 3 the limit rises to base +
        // 15.1 and a second fits at base + 14.6.
        for (float x = x0 + 3.0f; x < x0 + p.width - 2.0f; x += 4.0f)
            if (std::abs(x - p.cx) > 7.0f || y > base + 12.0f)
                b.quad({1.8f, 2.0f}, window, at({x, y, p.front - 0.05f}));
        // The quarter turn about y swings a pane from facing -z to facing -x, the side wall that
        // has the columns.
        for (float z = p.front + 2.5f; z < p.back() - 1.0f; z += 4.0f)
            b.quad({1.8f, 2.0f}, window, at({x0 - 0.05f, y, z}, {0.0f, 90.0f, 0.0f}));
    }
    for (float x = x0 + 3.0f; x < x0 + p.width - 2.0f; x += 4.0f)
        if (std::abs(x - p.cx) > 8.0f) b.quad({2.0f, 4.0f}, window, at({x, base + 4.0f, p.front - 0.05f}));
    if (level >= 4)
        for (float side : {-1.0f, 1.0f}) {
            // The 3.01 in the loop below gives rounding some slack, so that the third window at wx
            // + 3 is not lost when the steps add up to a hair more.
            const float wx = p.cx + side * (p.width * 0.5f + 5.0f);
            for (float x = wx - 3.0f; x <= wx + 3.01f; x += 3.0f)
                b.quad({1.6f, 2.4f}, window, at({x, base + p.height * 0.3f, p.front + 4.95f}));
            b.box({10.2f, 0.3f, 0.2f}, pink, at({wx, base + p.height * 0.6f - 0.2f, p.front + 4.85f}));
        }
    // Neon along the cornice and down the corners.
    b.box({p.width + 1.7f, 0.35f, 0.2f}, pink, at({p.cx, top + 0.15f, p.front - 0.85f}));
    // Like the strip along the front, this is centred 0.85 out from the wall. The cornice sticks
    // out 0.8, so the tube is half sunk and still shows.
    b.box({0.2f, 0.35f, p.depth + 1.7f}, pink, at({x0 - 0.85f, top + 0.15f, p.midZ()}));
    b.box({0.3f, p.height - 1.0f, 0.3f}, cyan, at({x0 - 0.1f, base + p.height * 0.5f, p.front - 0.1f}));
    b.box({0.3f, p.height - 1.0f, 0.3f}, cyan,
          at({x0 + p.width + 0.1f, base + p.height * 0.5f, p.front - 0.1f}));
    b.box({14.4f, 0.3f, 0.2f}, cyan, at({p.cx, base + 10.1f, p.front - 0.85f}));
    // Bulbs round the marquee.
    for (float x = -8.0f; x <= 8.01f; x += 1.6f)
        b.box({0.45f, 0.45f, 0.45f}, bulb, at({p.cx + x, base + 10.2f, p.front - 6.55f}));
    // Five bulbs run back along each side of the marquee. The first pair stands 0.05 in front of
    // the front row's line over nearly the same corner, which carries the chain round.
    for (float z = -6.0f; z <= 0.01f; z += 1.5f)
        for (float side : {-1.0f, 1.0f})
            b.box({0.45f, 0.45f, 0.45f}, bulb, at({p.cx + side * 8.6f, base + 10.2f, p.front - 0.5f + z}));
}

// The sign's board in the sign's own frame: text lies in the x/y plane and is read from -z.
void signBoard(MeshBuilder& b) {
    // The three plates shrink as they come forward, so each leaves a rim of the one behind: gold
    // from z = 1.0, then dark purple from 0.5, then the lighter panel from 0.35. All stay at
    // positive z, which leaves the plane z = 0 in front of them free for text.
    b.roundedBox({52.0f, 15.0f, 1.0f}, 1.6f, rgb(0x3b1f7a), at({0.0f, 0.0f, 1.0f}));
    b.roundedBox({54.0f, 17.0f, 0.8f}, 2.0f, kGold, at({0.0f, 0.0f, 1.4f}));
    b.roundedBox({49.0f, 12.0f, 0.3f}, 1.2f, rgb(0x5a2ea6), at({0.0f, 0.0f, 0.5f}));
}

void signBulbs(MeshBuilder& b) {
    const glm::vec4 bulb = rgb(0xfff3bf), pink = rgb(0xff5cc8);
    // One counter runs through both loops so that colours alternate along each edge, and opposite
    // edges take opposite colours. The first loop uses 0 to 20, so the side bulbs start at 21. At
    // z = 0.8 and 0.4 deep, the bulbs' backs touch the front of the gold rim.
    int i = 0;
    for (float x = -25.0f; x <= 25.01f; x += 2.5f, ++i) {
        b.box({0.7f, 0.7f, 0.4f}, i % 2 ? bulb : pink, at({x, 7.7f, 0.8f}));
        b.box({0.7f, 0.7f, 0.4f}, i % 2 ? pink : bulb, at({x, -7.7f, 0.8f}));
    }
    for (float y = -5.0f; y <= 5.01f; y += 2.5f, ++i) {
        b.box({0.7f, 0.7f, 0.4f}, i % 2 ? bulb : pink, at({-26.2f, y, 0.8f}));
        b.box({0.7f, 0.7f, 0.4f}, i % 2 ? pink : bulb, at({26.2f, y, 0.8f}));
    }
}

// Two posts from the ground behind the building up to the sign.
void signPosts(MeshBuilder& b, int level) {
    // The posts grow 1.5 a level, from 35.5 at level 1, and start at the ground because each box
    // is centred at half its height. The level is used as given, without the clamp of planOf.
    const float y = 34.0f + 1.5f * static_cast<float>(level);
    const glm::vec3 centre(layout::CasinoSignX, 0.0f, layout::BandZ[2] + layout::CasinoSignZ);
    // A unit vector along the diagonal of x and z, so the two feet stand 32 apart on a slanted
    // line, moved 4 towards +z from the sign's centre.
    const glm::vec3 along(0.7071f, 0.0f, -0.7071f);
    for (float s : {-16.0f, 16.0f}) {
        const glm::vec3 foot = centre + along * s + glm::vec3(0.0f, 0.0f, 4.0f);
        b.box({1.2f, y, 1.2f}, rgb(0x495057), at(foot + glm::vec3(0.0f, y * 0.5f, 0.0f)));
    }
}
}  // namespace

namespace art {

// Assembles the casino under the layout's root. The level is part of the building's and lights'
// mesh names because their shapes depend on it, while the sign's board and bulbs are the same at
// each level and need one name. The builders capture level by value, so they do not depend on this
// call's variables.
void Casino(GameObject& layoutRoot, int level) {
    const std::string l = std::to_string(level);
    part(layoutRoot, "Art", mesh("casino/building/" + l, [level](MeshBuilder& b) {
             building(b, level);
             signPosts(b, level);
         }));
    part(layoutRoot, "Lights", mesh("casino/lights/" + l, [level](MeshBuilder& b) { lights(b, level); }),
         unlit(), false);
    // A layout without a "Sign" child gets no board or bulbs, but its posts still stand, since
    // they belong to the building's mesh. The board and bulbs are built in the sign's own frame
    // and follow it wherever it is placed or turned.
    if (GameObject* sign = layoutRoot.find("Sign")) {
        part(*sign, "Board", mesh("casino/sign", signBoard), glowing(glm::vec3(0.08f, 0.0f, 0.12f)), false);
        part(*sign, "Bulbs", mesh("casino/signbulbs", signBulbs), unlit(), false);
    }
}

}  // namespace art
