// Cars: toy-like bodies with chunky wheels, a glass band under the roof, lights and trim, one
// silhouette per shape, badges for the special cars and the dirt they bring in.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Art.h"
#include "game/content/CarLook.h"
#include "game/content/StationLayout.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using namespace art::kit;

namespace {
// The hull is 0.15 narrower than the car on each side, while the tyres reach the full width, so
// the wheels stand out from the body by that much.
constexpr float kBodyWidth = layout::CarWidth - 0.3f;
constexpr float kWheelWidth = 0.75f;

// A face-bearing box of the body that dirt can stick to.
struct DirtBox {
    glm::vec3 centre;
    glm::vec3 size;
    // Kept clear of blots along every edge, so it has to cover any bevel or taper of the part.
    float inset;  // the bevel of its edges
};

// What the rest of the car needs to know of a built body.
struct Frame {
    // The defaults are replaced while a shape is built: cabin() writes the roof fields, and hull()
    // or the shape itself writes bodyTop. Ribbon, badges and dirt then read the result.
    float roofTop = 3.5f;
    float roofCentreZ = 0.0f;
    float roofWidth = 3.4f;
    float bodyTop = 2.0f;
    std::vector<DirtBox> dirt;
};

// Used in two roles: with markers while a shape is built, and with the real paint when a look is
// coloured.
struct Colors {
    glm::vec4 body, accent, glass, dark, trim, head, tail, tyre, rim;
};

// Shapes are built once with marker colours in the painted slots; each look copies the shape and
// paints the markers, which is far cheaper than building every template from scratch.
const glm::vec4 kBodyMark{0.1234f, 0.5678f, 0.9012f, 1.0f};
// Markers are found again by exact comparison, so each must differ from the others and from every
// fixed colour below, and a shape must pass them on unaltered. A lightened marker would match
// nothing and stay in the finished car.
const glm::vec4 kAccentMark{0.3456f, 0.7890f, 0.1234f, 1.0f};
const glm::vec4 kTrimMark{0.5678f, 0.9012f, 0.3456f, 1.0f};
const glm::vec4 kRimMark{0.7890f, 0.1234f, 0.5678f, 1.0f};

// Glass, dark, tyre and lamp colours are final here: they are baked into the shared shape, and
// painting doesn't touch them.
Colors markers() {
    Colors c;
    c.body = kBodyMark;
    c.accent = kAccentMark;
    c.trim = kTrimMark;
    c.rim = kRimMark;
    c.glass = rgb(0x30466a);
    c.dark = rgb(0x3a3f4b);
    c.tyre = rgb(0x2a2c33);
    c.head = rgb(0xfff4c2);
    c.tail = rgb(0xff4757);
    return c;
}

// Starts from the marker set to get the fixed colours, then overwrites all four painted slots. A
// slot left out here would keep its marker colour on the car.
Colors paintOf(const CarLook& look) {
    Colors c = markers();
    c.body = rgb(look.body);
    c.accent = rgb(look.accent);
    const bool vip = look.badge == CarBadge::Vip;
    c.trim = vip ? rgb(0xffc93c) : lighten(c.dark, 0.15f);
    c.rim = vip ? rgb(0xffd43b) : rgb(0xdfe4ea);
    return c;
}

// The glass band under the roof: a tapered block, the roof slab over it and the pillars across.
struct Cabin {
    // centreZ places the foot of the glass and topShift moves its top relative to that. The sedan
    // at standard length has -0.45 and -0.3, so its roof is centred at z -0.75.
    float bottom, top;
    float lengthBottom, lengthTop;
    float centreZ, topShift;
    float widthBottom, widthTop;
    int pillars;
};

// Also writes the roof fields of the frame, so anything placed by the roof has to be built after
// this call.
void cabin(MeshBuilder& b, const Cabin& c, const Colors& k, const glm::vec4& roofColor, Frame& f) {
    const float h = c.top - c.bottom;
    b.taperedBox({c.widthBottom, h, c.lengthBottom}, {c.widthTop, c.lengthTop}, {0.0f, c.topShift}, k.glass,
                 at({0.0f, c.bottom + h * 0.5f, c.centreZ}));
    const float roofZ = c.centreZ + c.topShift;
    // The slab is 0.34 thick and centred 0.17 above the glass, so it rests on the glass and its
    // upper face is the roofTop stored below.
    b.taperedBox({c.widthTop + 0.24f, 0.34f, c.lengthTop + 0.3f}, {c.widthTop - 0.2f, c.lengthTop - 0.3f},
                 {0.0f, 0.0f}, roofColor, at({0.0f, c.top + 0.17f, roofZ}));
    // Pillars follow the band's slope: each is a thin slice of the same taper.
    for (int i = 1; i <= c.pillars; ++i) {
        // Spaces the pillars evenly without touching the ends: one pillar gives t = 0.5, three
        // give 0.25, 0.5 and 0.75, and zero skips the loop.
        const float t = static_cast<float>(i) / static_cast<float>(c.pillars + 1);
        const float zBottom = c.centreZ + (t - 0.5f) * c.lengthBottom * 0.82f;
        const float zTop = roofZ + (t - 0.5f) * c.lengthTop * 0.82f;
        // The pillar is 0.08 wider than the glass, so 0.04 shows on each side. Its top is shifted
        // by the difference between the two z values, which makes it lean with the band.
        b.taperedBox({c.widthBottom + 0.08f, h, 0.42f}, {c.widthTop + 0.08f, 0.42f}, {0.0f, zTop - zBottom},
                     roofColor, at({0.0f, c.bottom + h * 0.5f, zBottom}));
    }
    // Mirrors at the foot of the windscreen, inside the footprint.
    const float mirrorZ = c.centreZ + c.lengthBottom * 0.5f - 0.5f;
    // Half a mirror is 0.18 wide, so the limit of 0.2 inside the car's edge keeps its outer side
    // within the car's width even on a wide cabin.
    const float mirrorX = std::min(c.widthBottom * 0.5f + 0.12f, layout::CarWidth * 0.5f - 0.2f);
    for (float side : {-1.0f, 1.0f})
        b.box({0.36f, 0.32f, 0.5f}, roofColor, at({side * mirrorX, c.bottom + 0.3f, mirrorZ}));
    f.roofTop = c.top + 0.34f;
    f.roofCentreZ = roofZ;
    f.roofWidth = c.widthTop;
    // With an inset of 0.3 the slab's 0.17 half height leaves no room on its edges, so blots land
    // only on the top. The inset also covers the slab's taper of 0.22 across and 0.3 along.
    f.dirt.push_back({{0.0f, c.top + 0.17f, roofZ}, {c.widthTop + 0.24f, 0.34f, c.lengthTop + 0.3f}, 0.3f});
}

// Builds the left and right wheel of one axle. The centre is one radius up, so every size of tyre
// touches y 0, and the quarter turn lays the cylinder's axis across the car.
void wheel(MeshBuilder& b, float radius, float z, const Colors& k) {
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (layout::CarWidth * 0.5f - kWheelWidth * 0.5f);
        b.cylinder(radius, kWheelWidth, 12, k.tyre, at({x, radius, z}, {0.0f, 0.0f, 90.0f}));
        // Rim and hub are each a little wider than the part around them, 0.03 and 0.05 beyond the
        // tyre per side, so their end faces don't share a plane with it.
        b.cylinder(radius * 0.52f, kWheelWidth + 0.06f, 8, k.rim, at({x, radius, z}, {0.0f, 0.0f, 90.0f}));
        b.cylinder(radius * 0.18f, kWheelWidth + 0.1f, 6, k.dark, at({x, radius, z}, {0.0f, 0.0f, 90.0f}));
    }
}

// The lower body: the painted hull, bumpers, lights, grille and a side stripe.
void hull(MeshBuilder& b, float bottom, float top, float back, float front, float bevel, const Colors& k,
          Frame& f, bool stripe = true) {
    const float h = top - bottom, len = front - back, mid = (front + back) * 0.5f;
    b.roundedBox({kBodyWidth, h, len}, bevel, k.body, at({0.0f, bottom + h * 0.5f, mid}));
    f.dirt.push_back({{0.0f, bottom + h * 0.5f, mid}, {kBodyWidth, h, len}, bevel});
    f.bodyTop = top;
    // Lamps and grille sit at 62 percent of the hull's height: for the sedan, from 0.55 to 2.1,
    // that is y 1.51.
    const float lampY = bottom + h * 0.62f;
    for (float side : {-1.0f, 1.0f}) {
        // The lamp is 0.3 deep and centred 0.08 inside the nose, so it sticks out 0.07. Shapes end
        // the hull at least 0.1 short of the car's length to leave room for this.
        b.roundedBox({0.95f, 0.42f, 0.3f}, 0.1f, k.head, at({side * 1.35f, lampY, front - 0.08f}));
        b.roundedBox({0.85f, 0.36f, 0.3f}, 0.1f, k.tail, at({side * 1.4f, lampY, back + 0.08f}));
    }
    b.box({1.5f, 0.34f, 0.22f}, k.dark, at({0.0f, lampY, front - 0.04f}));
    b.roundedBox({kBodyWidth + 0.1f, 0.45f, 0.5f}, 0.15f, k.trim, at({0.0f, bottom + 0.2f, front - 0.2f}));
    b.roundedBox({kBodyWidth + 0.1f, 0.45f, 0.5f}, 0.15f, k.trim, at({0.0f, bottom + 0.2f, back + 0.2f}));
    // The stripe stops 0.3 before the bevel at each end, since past that the side curves away and
    // the strip would hang in the air. Pickup and truck turn it off because their hull is only the
    // cab.
    if (stripe)
        for (float side : {-1.0f, 1.0f})
            b.box({0.06f, 0.26f, len - 2.0f * bevel - 0.6f}, k.accent,
                  at({side * (kBodyWidth * 0.5f + 0.03f), bottom + h * 0.55f, mid}));
}

float s(float length) {
    return length / layout::CarLength;
}

void sedan(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    wheel(b, 0.95f, 2.85f * s(L), k);
    wheel(b, 0.95f, -2.75f * s(L), k);
    hull(b, 0.55f, 2.1f, -hl + 0.15f, hl - 0.15f, 0.5f, k, f);
    // The glass begins at 2.1, the same height as the hull's top. Keep the two equal when changing
    // either, or the cabin floats or sinks.
    cabin(b, {2.1f, 3.45f, 4.6f * s(L), 2.8f * s(L), -0.45f * s(L), -0.3f * s(L), 4.0f, 3.4f, 1}, k, k.body,
          f);
}

void hatchback(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f - 0.3f;
    wheel(b, 0.95f, 2.6f * s(L), k);
    wheel(b, 0.95f, -2.6f * s(L), k);
    hull(b, 0.55f, 2.05f, -hl, hl, 0.55f, k, f);
    cabin(b, {2.05f, 3.6f, 5.6f * s(L), 3.7f * s(L), -0.75f * s(L), -0.8f * s(L), 4.0f, 3.5f, 1}, k, k.body,
          f);
    // A little spoiler over the hatch.
    b.box({3.4f, 0.16f, 0.7f}, k.accent, at({0.0f, 3.88f, -0.75f * s(L) - 0.8f * s(L) - 1.7f * s(L)}));
}

void van(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    wheel(b, 0.95f, 2.9f * s(L), k);
    wheel(b, 0.95f, -2.8f * s(L), k);
    hull(b, 0.6f, 2.6f, -hl + 0.1f, hl - 0.1f, 0.45f, k, f);
    // Length goes in as fixed margins instead of a scale, so a longer van gains all its extra
    // length in the cabin. The glass always starts 1.1 behind the hull's nose.
    cabin(b, {2.6f, 4.25f, L - 1.4f, L - 2.7f, -0.5f, -0.55f, 4.3f, 4.0f, 2}, k, k.body, f);
    // The sliding door's rail.
    for (float side : {-1.0f, 1.0f})
        b.box({0.05f, 0.12f, 3.2f * s(L)}, k.dark, at({side * (kBodyWidth * 0.5f + 0.04f), 2.45f, -0.6f}));
}

void pickup(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    const float bedFront = -0.9f * s(L), back = -hl + 0.15f;
    wheel(b, 1.05f, 2.9f * s(L), k);
    wheel(b, 1.05f, -2.8f * s(L), k);
    // Only the cab is a hull. It reaches 0.1 past the front of the bed so that no gap opens
    // between the two boxes.
    hull(b, 0.65f, 2.35f, bedFront - 0.1f, hl - 0.1f, 0.45f, k, f, false);
    cabin(b, {2.35f, 3.75f, 2.9f * s(L), 2.1f * s(L), 0.75f * s(L), -0.25f * s(L), 4.0f, 3.5f, 0}, k, k.body,
          f);
    // The bed: a floor and three low walls, dark inside.
    const float len = bedFront - back, mid = (bedFront + back) * 0.5f;
    b.roundedBox({kBodyWidth, 0.9f, len}, 0.3f, k.body, at({0.0f, 1.1f, mid}));
    b.box({kBodyWidth - 0.6f, 0.05f, len - 0.4f}, k.dark, at({0.0f, 1.57f, mid}));
    for (float side : {-1.0f, 1.0f}) {
        b.box({0.3f, 0.85f, len}, k.body, at({side * (kBodyWidth * 0.5f - 0.15f), 1.95f, mid}));
        b.box({0.34f, 0.1f, len}, k.accent, at({side * (kBodyWidth * 0.5f - 0.15f), 2.42f, mid}));
        // The tail lamps made by hull() are at the back of the cab, so the bed needs a pair of its
        // own, and likewise its own bumper below.
        b.roundedBox({0.85f, 0.36f, 0.3f}, 0.1f, k.tail, at({side * 1.4f, 1.75f, back - 0.05f}));
    }
    b.box({kBodyWidth, 0.85f, 0.3f}, k.body, at({0.0f, 1.95f, back + 0.15f}));
    b.roundedBox({kBodyWidth + 0.1f, 0.45f, 0.5f}, 0.15f, k.trim, at({0.0f, 0.85f, back + 0.2f}));
    f.dirt.push_back({{0.0f, 1.1f, mid}, {kBodyWidth, 0.9f, len}, 0.3f});
}

void sports(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    wheel(b, 0.85f, 2.85f * s(L), k);
    wheel(b, 0.9f, -2.75f * s(L), k);
    // A wedge of a body: the nose is lower than the tail.
    b.taperedBox({kBodyWidth + 0.1f, 1.2f, L - 0.2f}, {kBodyWidth - 0.3f, L - 1.5f}, {0.0f, -0.25f}, k.body,
                 at({0.0f, 1.1f, 0.0f}));
    b.box({kBodyWidth + 0.14f, 0.3f, L - 0.6f}, k.trim, at({0.0f, 0.62f, 0.0f}));
    for (float side : {-1.0f, 1.0f}) {
        b.roundedBox({1.0f, 0.3f, 0.5f}, 0.1f, k.head,
                     at({side * 1.3f, 1.05f, hl - 0.35f}, {-25.0f, 0.0f, 0.0f}));
        b.roundedBox({1.0f, 0.3f, 0.3f}, 0.1f, k.tail, at({side * 1.35f, 1.3f, -hl + 0.12f}));
    }
    // There is no hull() call here, so the body's top and its dirt boxes have to be set by hand:
    // the wedge is 1.2 high around y 1.1 and ends at 1.7.
    f.bodyTop = 1.7f;
    f.dirt.push_back({{0.0f, 0.8f, 0.0f}, {kBodyWidth + 0.06f, 0.5f, L - 0.5f}, 0.1f});
    // Matches the wedge's upper face, with the same width, length and shift of -0.25, so blots on
    // its top lie just over the paint.
    f.dirt.push_back({{0.0f, 1.45f, -0.25f}, {kBodyWidth - 0.3f, 0.5f, L - 1.5f}, 0.2f});
    cabin(b, {1.7f, 2.65f, 3.9f * s(L), 2.0f * s(L), -0.7f * s(L), -0.5f * s(L), 3.8f, 3.0f, 0}, k, k.body,
          f);
    // Racing stripes over the hood, the roof and the tail, and a wing.
    for (float x : {-0.45f, 0.45f}) {
        b.box({0.42f, 0.05f, 2.3f * s(L)}, k.accent, at({x, 1.72f, 2.4f * s(L)}));
        // Reads the roof values that cabin() has just written; before that call they would still
        // be the frame's defaults.
        b.box({0.42f, 0.05f, 2.0f * s(L) + 0.2f}, k.accent, at({x, f.roofTop + 0.02f, f.roofCentreZ}));
        b.box({0.42f, 0.05f, 1.2f * s(L)}, k.accent, at({x, 1.72f, -3.4f * s(L)}));
    }
    // The struts run from y 1.65 to 2.45, a little into the body below and the wing above, so
    // neither joint shows a gap.
    for (float x : {-1.3f, 1.3f}) b.box({0.2f, 0.8f, 0.3f}, k.dark, at({x, 2.05f, -hl + 0.6f}));
    b.roundedBox({kBodyWidth, 0.2f, 1.0f}, 0.08f, k.accent, at({0.0f, 2.5f, -hl + 0.65f}));
}

void suv(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    wheel(b, 1.1f, 2.8f * s(L), k);
    wheel(b, 1.1f, -2.8f * s(L), k);
    hull(b, 0.75f, 2.75f, -hl + 0.15f, hl - 0.15f, 0.5f, k, f);
    cabin(b, {2.75f, 4.15f, 6.4f * s(L), 5.5f * s(L), -0.55f * s(L), -0.35f * s(L), 4.1f, 3.7f, 1}, k, k.body,
          f);
    // Roof rails and a skid plate.
    for (float side : {-1.0f, 1.0f})
        b.box({0.2f, 0.3f, 4.6f * s(L)}, k.dark, at({side * 1.6f, f.roofTop + 0.15f, f.roofCentreZ}));
    b.box({2.4f, 0.3f, 0.3f}, k.accent, at({0.0f, 0.85f, hl - 0.1f}));
}

void limousine(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    wheel(b, 0.88f, 3.2f * s(L), k);
    wheel(b, 0.88f, -3.1f * s(L), k);
    hull(b, 0.5f, 1.95f, -hl + 0.1f, hl - 0.1f, 0.45f, k, f);
    // Fixed margins again: extra length goes into the passenger cabin, while the hood and tail
    // keep their proportions.
    cabin(b, {1.95f, 3.1f, L - 3.4f, L - 4.4f, -0.35f, -0.1f, 4.0f, 3.5f, 3}, k, k.body, f);
    // A chrome line under the windows and a hood ornament.
    for (float side : {-1.0f, 1.0f})
        b.box({0.06f, 0.12f, L - 1.2f}, k.rim, at({side * (kBodyWidth * 0.5f + 0.04f), 1.85f, 0.0f}));
    b.box({0.2f, 0.35f, 0.2f}, k.rim, at({0.0f, 2.1f, hl - 0.6f}));
}

void truck(MeshBuilder& b, float L, const Colors& k, Frame& f) {
    const float hl = L * 0.5f;
    const float cabBack = 1.45f * s(L);
    wheel(b, 1.0f, 2.95f * s(L), k);
    wheel(b, 1.0f, -2.1f * s(L), k);
    wheel(b, 1.0f, -3.35f * s(L), k);
    // The chassis beam runs under both cab and cargo box and fills the space between them, which
    // is 0.25 long.
    b.box({kBodyWidth - 0.6f, 0.5f, L - 0.6f}, k.dark, at({0.0f, 1.05f, -0.1f}));
    hull(b, 0.7f, 2.95f, cabBack, hl - 0.1f, 0.45f, k, f, false);
    const float cabLength = hl - 0.1f - cabBack;
    const float cabMid = (hl - 0.1f + cabBack) * 0.5f;
    cabin(b, {2.95f, 4.25f, cabLength, cabLength - 0.6f, cabMid, -0.25f, 4.2f, 3.9f, 0}, k, k.body, f);
    // The cargo box: in the accent colour with a band of the body's.
    const float boxFront = cabBack - 0.25f, boxBack = -hl + 0.1f;
    const float boxLen = boxFront - boxBack, boxMid = (boxFront + boxBack) * 0.5f;
    b.roundedBox({kBodyWidth + 0.1f, 3.7f, boxLen}, 0.25f, k.accent, at({0.0f, 3.2f, boxMid}));
    for (float side : {-1.0f, 1.0f})
        b.box({0.06f, 0.9f, boxLen - 0.8f}, k.body, at({side * (kBodyWidth * 0.5f + 0.08f), 3.3f, boxMid}));
    b.box({kBodyWidth - 0.4f, 0.9f, 0.06f}, k.body, at({0.0f, 3.3f, boxBack - 0.02f}));
    // Replaces what cabin() stored for the cab, so it must come after that call. Badges and ribbon
    // then go over the cargo box, whose top is 3.2 + 1.85 = 5.05; bodyTop stays the cab's.
    f.roofTop = 5.05f;
    f.roofCentreZ = boxMid;
    f.roofWidth = kBodyWidth;
    f.dirt.push_back({{0.0f, 3.2f, boxMid}, {kBodyWidth + 0.1f, 3.7f, boxLen}, 0.25f});
}

void crown(MeshBuilder& b) {
    const glm::vec4 gold = rgb(0xffc933), deep = rgb(0xf08c00), ruby = rgb(0xff2e63), pearl = rgb(0xfff9db);
    b.frustum(1.25f, 1.45f, 0.9f, 10, gold, at({0.0f, 0.45f, 0.0f}));
    b.torus(1.3f, 0.16f, 14, 5, deep, at({0.0f, 0.1f, 0.0f}));
    for (int i = 0; i < 5; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 5.0f;
        const glm::vec3 rim(std::cos(a) * 1.3f, 0.9f, std::sin(a) * 1.3f);
        b.cone(0.45f, 1.2f, 5, gold, at(rim + glm::vec3(0.0f, 0.6f, 0.0f)));
        b.sphere(0.2f, 0, pearl, at(rim + glm::vec3(0.0f, 1.25f, 0.0f)));
        // The points are 72 degrees apart, and 0.63 radians is about half of that, so each ruby
        // falls between two points.
        b.sphere(0.22f, 0, ruby, at({std::cos(a + 0.63f) * 1.42f, 0.45f, std::sin(a + 0.63f) * 1.42f}));
    }
}

void offerIcon(MeshBuilder& b, CarBadge badge) {
    const glm::mat4 upright(1.0f);
    switch (badge) {
        case CarBadge::BoostEarning:
            coin(b, 1.9f, 0.55f, upright);
            break;
        case CarBadge::BoostExp:
            star(b, 2.5f, 1.05f, 0.5f, rgb(0xf76707), upright);
            star(b, 2.1f, 0.88f, 0.75f, rgb(0xffd43b), upright);
            break;
        case CarBadge::BoostSpeed: {
            const std::vector<glm::vec2> bolt = {{-0.2f, 2.2f},   {1.25f, 2.2f},   {0.35f, 0.45f},
                                                 {1.3f, 0.45f},   {-0.65f, -2.4f}, {-0.05f, -0.25f},
                                                 {-1.05f, -0.25f}};
            std::vector<glm::vec2> rim;
            // The outline grows by 18 percent about the origin and keeps its point order. The
            // larger blue shape is also thinner, 0.5 against 0.75, so it shows as a border around
            // the yellow bolt without covering it.
            for (const glm::vec2& p : bolt) rim.push_back(p * 1.18f + glm::vec2(0.0f, 0.05f));
            b.extrude(rim, 0.5f, rgb(0x1971c2), upright);
            b.extrude(bolt, 0.75f, rgb(0xffe066), upright);
            break;
        }
        default:
            break;
    }
}

// The daily car comes gift-wrapped: a ribbon across the roof and a bow on top.
void ribbon(MeshBuilder& b, const Frame& f, const glm::vec4& color) {
    const float z = f.roofCentreZ;
    b.box({f.roofWidth + 0.3f, 0.08f, 0.8f}, color, at({0.0f, f.roofTop + 0.02f, z}));
    // Each side band hangs from bodyTop down to y 0.7: on the sedan, with a top of 2.1, it is 1.4
    // high and centred at 1.4.
    for (float side : {-1.0f, 1.0f})
        b.box({0.06f, f.bodyTop - 0.7f, 0.8f}, color,
              at({side * (kBodyWidth * 0.5f + 0.05f), (f.bodyTop + 0.7f) * 0.5f, z}));
    const float y = f.roofTop + 0.55f;
    for (float side : {-1.0f, 1.0f}) {
        b.torus(0.5f, 0.2f, 10, 5, color,
                at({side * 0.6f, y, z}, {90.0f, 0.0f, side * 25.0f}, {1.0f, 1.0f, 1.4f}));
        b.box({0.3f, 0.05f, 1.0f}, color,
              at({side * 0.35f, f.roofTop + 0.1f, z - 0.7f}, {0.0f, side * 25.0f, 0.0f}));
    }
    b.sphere(0.32f, 1, lighten(color, -0.15f), at({0.0f, y - 0.15f, z}));
}

// Gives an axis that is never parallel to a box face's normal; a parallel one would make the cross
// product in splotch() zero. On upright faces it points up.
glm::vec3 tangentOf(const glm::vec3& n) {
    return std::abs(n.y) > 0.5f ? glm::vec3(1.0f, 0.0f, 0.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
}

// One flat, lumpy blot lying on a face with outward normal n, wound to face out.
void splotch(MeshBuilder& b, const glm::vec3& p, const glm::vec3& n, float radius, float turn,
             const glm::vec4& tone) {
    // t1, t2 and n form a right-handed set, so growing angles run counter-clockwise as seen from
    // outside the face. Swapping the cross product would turn the blot inwards.
    const glm::vec3 t1 = tangentOf(n), t2 = glm::cross(n, t1);
    glm::vec3 loop[7];
    for (int i = 0; i < 7; ++i) {
        // The step is a seventh of a full turn. Every second corner is pulled in to 0.8, and no
        // corner passes the radius, which the spacing in dirt() relies on.
        const float a = turn + 0.8975979f * static_cast<float>(i);
        const float r = radius * (i % 2 ? 0.8f : 1.0f);
        loop[i] = p + (t1 * std::cos(a) + t2 * std::sin(a)) * r;
    }
    b.polygon(loop, tone);
}

// Dirt: flat splotches just outside the body's faces, thicker low down where the wheels throw mud.
void dirt(MeshBuilder& b, const Frame& f, std::uint32_t seed) {
    Scatter r(seed);
    const glm::vec4 tones[3] = {glm::vec4(1.0f), glm::vec4(0.82f, 0.8f, 0.78f, 1.0f),
                                glm::vec4(0.68f, 0.64f, 0.6f, 1.0f)};
    for (const DirtBox& box : f.dirt) {
        const glm::vec3 h = box.size * 0.5f;
        // Longer parts get more blots, with at least three tries each: a box 6 long gets int(9.6)
        // = 9. Some tries are dropped further down.
        const int count = std::max(3, static_cast<int>(box.size.z * 1.6f));
        for (int i = 0; i < count; ++i) {
            const int face = r.pick(5);  // 0, 1 sides; 2 top; 3 front; 4 back
            // A blot never reaches past its face's flat part.
            const glm::vec2 extent = face < 2    ? glm::vec2(h.y, h.z)
                                     : face == 2 ? glm::vec2(h.x, h.z)
                                                 : glm::vec2(h.x, h.y);
            // The largest radius that fits between the face's centre and its flat edge. It goes
            // negative on thin faces, such as the rim of the sedan's roof slab, 0.17 - 0.3, and
            // the check below then drops the blot.
            const float room = std::min(extent.x, extent.y) - box.inset;
            const float radius = std::min(r.range(0.3f, 0.75f), room);
            const glm::vec4& tone = tones[r.pick(3)];
            // The power pushes heights down: a draw of 0.5 becomes 0.33, about a third of the way
            // up the usable span. All draws share one sequence, so adding or moving one changes
            // every later blot.
            const float uz = r.range(-1.0f, 1.0f), uy = std::pow(r.next(), 1.6f);
            if (radius < 0.25f) continue;
            // How far the blot's centre may move from the middle while its edge stays off the
            // bevel; zero pins it to the middle.
            const float spanZ = std::max(h.z - box.inset - radius, 0.0f);
            const float spanY = std::max(h.y - box.inset - radius, 0.0f);
            const float spanX = std::max(h.x - box.inset - radius, 0.0f);
            glm::vec3 p = box.centre, n(0.0f);
            switch (face) {
                case 0:
                case 1:
                    n = {face == 0 ? 1.0f : -1.0f, 0.0f, 0.0f};
                    // Blots lie 0.04 outside the face, because in the same plane they would
                    // flicker against the paint.
                    p += glm::vec3(n.x * (h.x + 0.04f), -spanY + 2.0f * spanY * uy, uz * spanZ);
                    break;
                case 2:
                    n = {0.0f, 1.0f, 0.0f};
                    p += glm::vec3(r.range(-1.0f, 1.0f) * spanX, h.y + 0.04f, uz * spanZ);
                    break;
                default:
                    n = {0.0f, 0.0f, face == 3 ? 1.0f : -1.0f};
                    p += glm::vec3(r.range(-1.0f, 1.0f) * spanX, -spanY + 2.0f * spanY * uy,
                                   n.z * (h.z + 0.04f));
                    break;
            }
            splotch(b, p, n, radius, r.range(0.0f, 6.28f), tone);
            // The smaller blot is moved by 0.45 of the radius and is 0.55 of it in size, so
            // together they reach exactly one radius and stay within the room worked out above.
            // Sharing one tone hides their overlap.
            splotch(b, p + tangentOf(n) * radius * 0.45f, n, radius * 0.55f, r.range(0.0f, 6.28f), tone);
        }
    }
}

using ShapeBuild = void (*)(MeshBuilder&, float, const Colors&, Frame&);
ShapeBuild shapeBuild(CarShape shape) {
    switch (shape) {
        case CarShape::Sedan:
            return sedan;
        case CarShape::Hatchback:
            return hatchback;
        case CarShape::Van:
            return van;
        case CarShape::Pickup:
            return pickup;
        case CarShape::Sports:
            return sports;
        case CarShape::Suv:
            return suv;
        case CarShape::Limousine:
            return limousine;
        case CarShape::Truck:
            return truck;
    }
    // Reached only for a value outside the enum. A new shape needs its own case above, or it is
    // drawn as a sedan.
    return sedan;
}

// Must hold every part of the look that the painted build reads, or two different cars would share
// one mesh. Colours are cut to whole steps, so 0.5 becomes 127 and looks less than a step apart
// can share.
std::string keyOf(const CarLook& look) {
    auto c = [](const glm::vec3& v) {
        return std::to_string(static_cast<int>(v.r * 255.0f)) + "," +
               std::to_string(static_cast<int>(v.g * 255.0f)) + "," +
               std::to_string(static_cast<int>(v.b * 255.0f));
    };
    return "car/" + std::to_string(static_cast<int>(look.shape)) + "/" + c(look.body) + "/" + c(look.accent) +
           "/" + std::to_string(static_cast<int>(look.badge)) + "/" + std::to_string(look.length);
}

struct Shape {
    engine::Mesh marked;
    Frame frame;
};

// Returns a reference that stays valid for the whole run: map entries don't move when others are
// added, and nothing is erased. The delayed builds in built() depend on this.
const Shape& shapeOf(CarShape shape, float length) {
    static std::map<std::pair<int, float>, Shape> cache;
    auto& slot = cache[{static_cast<int>(shape), length}];
    // An empty mesh means the slot has just been created, so mesh and frame are filled together,
    // once per shape and exact length.
    if (slot.marked.empty()) {
        MeshBuilder b(slot.marked);
        shapeBuild(shape)(b, length, markers(), slot.frame);
    }
    return slot;
}

struct Built {
    MeshRef body;
    Frame frame;
};

// The shape (and so the frame the parts are placed by) is known at once; the painted body is
// made when a car of that look is first drawn.
const Built& built(const CarLook& look) {
    static std::map<std::string, Built> cache;
    const std::string key = keyOf(look);
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    const Shape& shape = shapeOf(look.shape, look.length);
    Built made;
    made.frame = shape.frame;
    // The build runs later, so it holds its own copy of the look. The shape is held by reference,
    // which is fine only because shapeOf() keeps it in a static cache.
    made.body = mesh(key, [look, &shape](MeshBuilder& b) {
        const Colors k = paintOf(look);
        b.append(shape.marked);
        const std::pair<glm::vec4, glm::vec4> slots[4] = {
            {kBodyMark, k.body}, {kAccentMark, k.accent}, {kTrimMark, k.trim}, {kRimMark, k.rim}};
        // Works on this look's appended copy, leaving the marked shape as it is for other looks.
        // Ribbon and strips are added afterwards because they already carry their final colours.
        for (glm::vec4& c : b.mesh().colors)
            for (const auto& [mark, paint] : slots)
                if (c == mark) c = paint;
        // A very pale accent, with a luma above 0.8, is swapped for pink so that the ribbon stands
        // out.
        if (look.badge == CarBadge::Daily)
            ribbon(b, shape.frame, luma(k.accent) > 0.8f ? rgb(0xff4d6d) : k.accent);
        if (look.badge == CarBadge::Vip)
            for (float side : {-1.0f, 1.0f})
                b.box({0.08f, 0.18f, look.length - 1.4f}, k.trim,
                      at({side * (kBodyWidth * 0.5f + 0.05f), shape.frame.bodyTop - 0.15f, 0.0f}));
    });
    return cache.emplace(key, std::move(made)).first->second;
}

// Two nested objects keep the motions apart: the holder bobs over the roof while its child turns
// about its own axis.
void floatOver(GameObject& render, const char* name, const Frame& f, MeshRef icon, float lift) {
    GameObject* holder = render.createChild(name);
    holder->transform().setLocalPosition({0.0f, f.roofTop + lift, f.roofCentreZ});
    bob(*holder, 0.7f, 0.9f);
    GameObject* turning = part(*holder, "Icon", std::move(icon), glowing(glm::vec3(0.22f)), false);
    spin(*turning, 2.6f);
}
}  // namespace

namespace art {

void CarBody(GameObject& render, const CarLook& look) {
    const Built& car = built(look);
    part(render, "Body", car.body);

    if (GameObject* dirty = render.find("Dirty"))
        if (auto* overlay = dirty->getComponent<engine::MeshRenderer>()) {
            // The seed comes from the shape alone, and the frame from shape and length, so those
            // two are enough for the mesh key. Equal shapes of equal length share their dirt
            // whatever their colours.
            const std::uint32_t seed = static_cast<std::uint32_t>(look.shape) * 977u + 13u;
            overlay->setMeshSource(mesh(
                "dirt/" + std::to_string(static_cast<int>(look.shape)) + "/" + std::to_string(look.length),
                [=](MeshBuilder& b) { dirt(b, car.frame, seed); }));
            // The blots lie almost on the body, which already casts the car's shadow.
            overlay->castShadow = false;
        }

    // The daily car has no case here because its ribbon is part of the painted body mesh.
    switch (look.badge) {
        case CarBadge::Vip:
            floatOver(render, "Crown", car.frame, mesh("badge/crown", crown), 2.4f);
            break;
        case CarBadge::BoostEarning:
        case CarBadge::BoostExp:
        case CarBadge::BoostSpeed: {
            const CarBadge badge = look.badge;
            // Offers need more lift than the crown since they extend below their own centre: the
            // bolt's border reaches 2.78 down, so 3.6 leaves 0.82 above the roof before bobbing.
            floatOver(render, "Offer", car.frame,
                      mesh("badge/offer" + std::to_string(static_cast<int>(badge)),
                           [badge](MeshBuilder& b) { offerIcon(b, badge); }),
                      3.6f);
            break;
        }
        default:
            break;
    }
}

}  // namespace art
