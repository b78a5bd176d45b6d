// Ornaments: thirteen groups per country, bought one after another from the building panel. Each
// group stands where one of the station's views shows it (most round the wash, where the player
// looks most, then by the casino and the pumps), grows from small touches to a monument, and is
// made of pieces that each get their own sparkle when the group appears.
//
// The pool's sparkle comes on at scale 20 on each piece (StationBehaviour), so a piece stands at
// 1/20 and its mesh is built twenty times larger: the sparkle shows at its own size.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "game/content/Art.h"
#include "game/content/art/ArtKit.h"
#include "game/content/art/PropArt.h"
#include "game/scene/StationBehaviour.h"

using engine::GameObject;
using namespace art::kit;
using art::props::Country;

namespace {
constexpr float kPi = 3.14159265f;
const glm::vec4 kWhite = rgb(0xf8f9fa);
const glm::vec4 kGold = rgb(0xfcc419);
const glm::vec4 kStone = rgb(0xced4da);
const glm::vec4 kWood = rgb(0xa9714b);
const glm::vec4 kRed = rgb(0xe03131);
const glm::vec4 kNavy = rgb(0x1c3f94);
const glm::vec4 kLeaf = rgb(0x51a84a);
const glm::vec4 kPlinth = rgb(0xe9ecef);

using Builder = void (*)(MeshBuilder&);

// One piece of a group: which mesh it shows and where it stands in the group. Two pieces of one
// country with the same key get the same mesh name, so they must also have the same builder; a
// different look needs a different key. Position and yaw belong to the piece and not to the mesh,
// so one mesh can stand at several angles.
struct Piece {
    const char* key;  // names the mesh, shared by every piece that uses it
    // A plain function pointer, so a builder takes nothing but the mesh builder. Colours or a
    // country have to be fixed in a small wrapper or in a lambda that captures nothing.
    Builder build;
    // The second component is the z offset. It is in natural units; OrnamentGroup multiplies it by
    // kPieceSize together with the piece, so the spacing keeps its proportion to the size.
    glm::vec2 at;  // on the ground, from the group's centre
    // Degrees about the vertical axis, applied to the piece alone. Turning the row of a group does
    // not turn its pieces.
    float yaw = 0.0f;
};

// ---------------------------------------------------------------- shared shapes

void plinth(MeshBuilder& b, float w, float h) {
    b.box({w + 0.8f, 0.5f, w + 0.8f}, rgb(0xadb5bd), at({0, 0.25f, 0}));
    b.box({w, h, w}, kPlinth, at({0, h * 0.5f + 0.5f, 0}));
    b.box({w + 0.4f, 0.4f, w + 0.4f}, rgb(0xdee2e6), at({0, h + 0.7f, 0}));
}

// The shaft runs from the ground to h and the ball sits on its end. Code that hangs something on
// the pole has to use the same h, as flagOf does by passing 16 to both calls.
void pole(MeshBuilder& b, float h) {
    b.box({1.6f, 0.5f, 1.6f}, kStone, at({0, 0.25f, 0}));
    b.cylinder(0.22f, h, 6, rgb(0xdee2e6), at({0, h * 0.5f, 0}));
    b.sphere(0.4f, 0, kGold, at({0, h + 0.2f, 0}));
}

// A flag on its pole, facing -z (the camera's side), waving in three bands.
void flagCloth(MeshBuilder& b, Country c, float h) {
    // The cloth is 6 wide and 4 high and hangs 0.4 below the pole's top. On a pole of 16 it
    // reaches from 11.6 to 15.6.
    const float w = 6.0f, t = 4.0f, top = h - 0.4f;
    // Draws one flat rectangle of cloth. x runs outward from the pole and y upward from the
    // cloth's lower edge; z moves the rectangle off the wave, negative towards the viewer.
    auto band = [&](float x0, float x1, float y0, float y1, const glm::vec4& color, float z = 0.0f) {
        // The whole rectangle is shifted by a sine of its middle, so bands with the same x range
        // stay level with each other. The three thirds of the cloth get 2, 6 and 10 for x0 + x1,
        // which gives shifts of about 0.27, 0.15 and -0.34.
        const float wave = std::sin((x0 + x1) * 0.45f) * 0.35f;
        b.box({x1 - x0, y1 - y0, 0.12f}, color, at({(x0 + x1) * 0.5f, top - t + (y0 + y1) * 0.5f, wave + z}));
    };
    switch (c) {
        case Country::Usa:
            // Seven stripes, each cut into the same three thirds so that the stripes bend
            // together. Stripe 0 is the lowest; even ones are red, so both the bottom and the top
            // stripe are red.
            for (int i = 0; i < 7; ++i)
                for (int k = 0; k < 3; ++k)
                    band(w * k / 3.0f, w * (k + 1) / 3.0f, t * i / 7.0f, t * (i + 1) / 7.0f,
                         i % 2 ? kWhite : kRed);
            band(0.0f, w * 0.42f, t * 0.46f, t, kNavy, -0.1f);
            break;
        case Country::China:
            for (int k = 0; k < 3; ++k) band(w * k / 3.0f, w * (k + 1) / 3.0f, 0.0f, t, rgb(0xde2910));
            star(b, 0.7f, 0.3f, 0.2f, rgb(0xffde00), at({1.2f, top - 1.1f, -0.2f}));
            break;
        case Country::Australia:
            for (int k = 0; k < 3; ++k) band(w * k / 3.0f, w * (k + 1) / 3.0f, 0.0f, t, rgb(0x012169));
            band(0.0f, w * 0.45f, t * 0.5f, t, rgb(0x1c3f94), -0.1f);
            b.box({w * 0.45f, 0.3f, 0.1f}, kRed, at({w * 0.225f, top - t * 0.25f, -0.25f}));
            b.box({0.3f, t * 0.5f, 0.1f}, kRed, at({w * 0.225f, top - t * 0.25f, -0.25f}));
            for (const glm::vec2 s :
                 {glm::vec2(4.2f, 1.2f), glm::vec2(5.0f, 2.4f), glm::vec2(4.4f, 3.2f), glm::vec2(1.3f, 0.9f)})
                star(b, 0.35f, 0.15f, 0.1f, kWhite, at({s.x, top - t + s.y, -0.2f}));
            break;
        case Country::Japan:
            for (int k = 0; k < 3; ++k) band(w * k / 3.0f, w * (k + 1) / 3.0f, 0.0f, t, kWhite);
            // A cylinder stands along y, so the quarter turn about x makes its round face look
            // along z, as a disc on the cloth.
            b.cylinder(1.15f, 0.1f, 16, rgb(0xbc002d), at({w * 0.5f, top - t * 0.5f, -0.2f}, {90.0f, 0, 0}));
            break;
    }
}

// The flag functions below each fix a country, because the table of groups can hold a function but
// no argument for it.
void flagOf(MeshBuilder& b, Country c) {
    pole(b, 16.0f);
    flagCloth(b, c, 16.0f);
}
void flagUsa(MeshBuilder& b) {
    flagOf(b, Country::Usa);
}
void flagChina(MeshBuilder& b) {
    flagOf(b, Country::China);
}
void flagAustralia(MeshBuilder& b) {
    flagOf(b, Country::Australia);
}
void flagJapan(MeshBuilder& b) {
    flagOf(b, Country::Japan);
}

// Tub, bush and a ring of blooms, shared by the three coloured planters below.
void planter(MeshBuilder& b, const glm::vec4& bloom) {
    b.frustum(1.8f, 2.3f, 1.8f, 8, rgb(0xd9a066), at({0, 0.9f, 0}));
    b.sphere(2.0f, 1, kLeaf, at({0, 2.4f, 0}, {}, {1.0f, 0.7f, 1.0f}));
    for (int i = 0; i < 6; ++i) {
        // 1.047 is close to a sixth of a full turn in radians, so six blooms close the ring
        // evenly. A different count needs a different step.
        const float a = 1.047f * static_cast<float>(i);
        b.sphere(0.5f, 0, bloom, at({std::cos(a) * 1.3f, 3.0f, std::sin(a) * 1.3f}));
    }
}
void planterRed(MeshBuilder& b) {
    planter(b, rgb(0xff6b6b));
}
void planterPink(MeshBuilder& b) {
    planter(b, rgb(0xffa8c5));
}
void planterYellow(MeshBuilder& b) {
    planter(b, rgb(0xffd43b));
}

void benchPiece(MeshBuilder& b) {
    art::props::bench(b);
}

// Lights on a string between two posts, along x.
void stringLights(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    for (float x : {-10.0f, 10.0f}) b.cylinder(0.25f, 9.0f, 6, rgb(0x495057), at({x, 4.5f, 0}));
    for (int i = 0; i <= 10; ++i) {
        const float t = static_cast<float>(i) / 10.0f, x = -10.0f + 20.0f * t;
        // Half a sine wave makes the sag: the string is at 8.6 by the posts (t = 0 and 1) and at
        // 7.0 in the middle (t = 0.5).
        const float y = 8.6f - 1.6f * std::sin(t * kPi);
        // Even bulbs take c and odd ones a, so both end bulbs have colour c.
        b.sphere(0.45f, 0, i % 2 ? a : c, at({x, y, 0}));
        // Each wire piece starts at its bulb and runs 2 to the right, level at that bulb's height.
        // The last bulb gets none, or the wire would stick out beyond the right post.
        if (i < 10) b.box({2.0f, 0.08f, 0.08f}, rgb(0x343a40), at({x + 1.0f, y - 0.1f, 0}));
    }
}

// ---------------------------------------------------------------- USA

void hydrant(MeshBuilder& b) {
    b.cylinder(0.8f, 2.4f, 8, kRed, at({0, 1.2f, 0}));
    b.sphere(0.8f, 1, kRed, at({0, 2.5f, 0}));
    // Turned onto its side, this cylinder becomes the two nozzles: it is 2.4 long against a body
    // 1.6 across, so 0.4 shows on either side.
    b.cylinder(0.35f, 2.4f, 6, rgb(0xc92a2a), at({0, 1.6f, 0}, {0, 0, 90.0f}));
    b.cylinder(0.95f, 0.3f, 8, rgb(0xc92a2a), at({0, 0.15f, 0}));
}

void mailbox(MeshBuilder& b) {
    b.box({0.4f, 3.0f, 0.4f}, kWood, at({0, 1.5f, 0}));
    b.roundedBox({1.6f, 1.5f, 3.0f}, 0.6f, rgb(0x1971c2), at({0, 3.6f, 0}));
    b.box({0.15f, 1.2f, 0.3f}, kRed, at({0.85f, 4.1f, 0.8f}));
}

void hayBale(MeshBuilder& b) {
    b.cylinder(2.0f, 2.6f, 12, rgb(0xf2c14e), at({0, 2.0f, 0}, {0, 0, 90.0f}));
    // The inner cylinder is narrower but 0.1 longer than the bale, so it shows just at the two
    // ends, by 0.05 each. With equal lengths the end faces would coincide and flicker.
    b.cylinder(1.4f, 2.7f, 12, rgb(0xe0a83a), at({0, 2.0f, 0}, {0, 0, 90.0f}));
}

void cactus(MeshBuilder& b) {
    const glm::vec4 g = rgb(0x2f9e44);
    b.cylinder(1.1f, 8.0f, 8, g, at({0, 4.0f, 0}));
    b.sphere(1.1f, 1, g, at({0, 8.0f, 0}));
    for (float s : {-1.0f, 1.0f}) {
        // s sets both the side and the height. The left arm leaves the trunk at 3 and the right
        // one at 5, so the cactus is not symmetrical; the upright part and its cap carry the same
        // + s and must keep it to stay joined.
        b.cylinder(0.6f, 2.2f, 8, g, at({s * 1.7f, 4.0f + s, 0}, {0, 0, 90.0f}));
        b.cylinder(0.6f, 3.0f, 8, g, at({s * 2.6f, 5.4f + s, 0}));
        b.sphere(0.6f, 0, g, at({s * 2.6f, 6.9f + s, 0}));
    }
}

// A classic two-tone car on a turning plinth.
void classicCar(MeshBuilder& b) {
    plinth(b, 10.0f, 1.4f);
    const glm::vec4 body = rgb(0x4dabf7), roof = kWhite;
    // The car's own frame: lifted just above the plinth's top at 2.3 and turned 45 degrees. The
    // parts of the car are placed in this frame, so the car can be moved or turned here in one
    // place while the plinth stays square.
    const glm::mat4 m = at({0, 2.4f, 0}, {0, 45.0f, 0});
    b.roundedBox({9.0f, 1.6f, 4.0f}, 0.5f, body, m * at({0, 1.4f, 0}));
    b.taperedBox({4.6f, 1.4f, 3.6f}, {3.4f, 3.2f}, {0.2f, 0}, roof, m * at({-0.3f, 2.9f, 0}));
    for (float x : {-3.0f, 3.0f})
        for (float z : {-1.9f, 1.9f})
            b.cylinder(0.8f, 0.6f, 10, rgb(0x212529), m * at({x, 0.8f, z}, {90.0f, 0, 0}));
    b.box({0.3f, 0.6f, 3.4f}, rgb(0xdee2e6), m * at({4.6f, 1.2f, 0}));
    for (float x : {-4.5f, 4.5f})
        b.box({0.8f, 1.0f, 0.3f}, rgb(0xff8787), m * at({x, 2.2f, 2.0f}, {0, 0, x * 4.0f}));
}

void eagle(MeshBuilder& b) {
    plinth(b, 5.0f, 5.0f);
    const glm::vec4 brown = rgb(0x6b4423), head = kWhite;
    b.sphere(1.6f, 1, brown, at({0, 7.6f, 0}, {}, {1.0f, 1.3f, 1.0f}));
    b.sphere(0.9f, 1, head, at({0, 9.7f, -0.4f}));
    b.cone(0.35f, 1.0f, 6, kGold, at({0, 9.6f, -1.4f}, {-90.0f, 0, 0}));
    // The sign of s mirrors the wing: its place, the shift of its narrow end and its tilt all
    // change sides together.
    for (float s : {-1.0f, 1.0f})
        b.taperedBox({5.0f, 0.4f, 2.2f}, {1.0f, 1.0f}, {s * 2.0f, 0}, brown,
                     at({s * 3.0f, 8.8f, 0}, {0, 0, s * -25.0f}));
}

void rocket(MeshBuilder& b) {
    b.box({9.0f, 1.0f, 9.0f}, rgb(0xadb5bd), at({0, 0.5f, 0}));
    // The body stands on the pad, from 1 to 17, and the nose cone fills 17 to 22. A change to the
    // body's height has to move the cone by the same step.
    b.cylinder(2.4f, 16.0f, 12, kWhite, at({0, 9.0f, 0}));
    b.cone(2.4f, 5.0f, 12, kRed, at({0, 19.5f, 0}));
    b.cylinder(2.45f, 1.2f, 12, kNavy, at({0, 13.0f, 0}));
    b.cylinder(0.9f, 0.3f, 12, rgb(0x74c0fc), at({0, 14.8f, -2.3f}, {90.0f, 0, 0}));
    // The left matrix turns about the rocket's axis and the right one then pushes the fin 3
    // outward in the turned frame. In the opposite order the three fins would turn on one spot
    // instead of standing round the body.
    for (int i = 0; i < 3; ++i)
        b.taperedBox({0.4f, 5.0f, 3.0f}, {0.4f, 0.8f}, {0, 1.0f}, kRed,
                     at({0, 3.5f, 0}, {0, 120.0f * static_cast<float>(i), 0}) * at({0, 0, 3.0f}));
}

void torchStatue(MeshBuilder& b) {
    const glm::vec4 copper = rgb(0x63c5a8);
    b.box({10.0f, 4.0f, 10.0f}, rgb(0xc9b18a), at({0, 2.0f, 0}));
    b.box({7.0f, 5.0f, 7.0f}, rgb(0xd8c3a0), at({0, 6.5f, 0}));
    b.frustum(2.6f, 1.6f, 11.0f, 10, copper, at({0, 14.5f, 0}));
    b.sphere(1.4f, 1, copper, at({0, 21.0f, 0}));
    // Seven spikes at 51.4 degrees, about a seventh of a full turn. As with the rocket's fins, the
    // turn comes first and the push outward second; the tilt of 60 degrees then leans each spike
    // away from the head.
    for (int i = 0; i < 7; ++i)
        b.cone(0.3f, 1.6f, 4, copper,
               at({0, 22.0f, 0}, {0, 51.4f * static_cast<float>(i), 0}) * at({0, 0, 1.2f}, {60.0f, 0, 0}));
    b.cylinder(0.5f, 7.0f, 6, copper, at({1.6f, 23.0f, 0}, {0, 0, -10.0f}));
    b.frustum(0.5f, 1.0f, 1.2f, 8, kGold, at({2.2f, 27.0f, 0}));
    b.sphere(0.8f, 1, rgb(0xffa94d), at({2.2f, 28.2f, 0}, {}, {1.0f, 1.4f, 1.0f}));
    b.box({2.0f, 3.0f, 0.6f}, copper, at({-1.4f, 16.0f, -1.6f}, {0, 0, 20.0f}));
}

void dinerSign(MeshBuilder& b) {
    b.box({0.8f, 12.0f, 0.8f}, rgb(0x868e96), at({0, 6.0f, 0}));
    // The sign's own frame, turned 45 degrees about the post. The panels, the bars and the arrow
    // are placed in it and turn as one.
    const glm::mat4 m = at({0, 14.0f, 0}, {0, 45.0f, 0});
    b.roundedBox({10.0f, 5.0f, 1.0f}, 1.2f, rgb(0xe64980), m);
    // The light panel is smaller but 0.1 thicker than the pink one, so it stands out of both faces
    // and leaves the pink as a border.
    b.roundedBox({8.6f, 3.6f, 1.1f}, 0.9f, rgb(0xfff0f6), m);
    for (int i = 0; i < 5; ++i)
        b.box({1.0f, 2.0f, 0.3f}, rgb(0xd6336c), m * at({-3.2f + 1.6f * static_cast<float>(i), 0, -0.6f}));
    b.cone(1.3f, 3.0f, 4, rgb(0xffd43b), m * at({0, 4.0f, 0}, {180.0f, 0, 0}));
}

void star3d(MeshBuilder& b) {
    b.cylinder(0.3f, 8.0f, 6, rgb(0x868e96), at({0, 4.0f, 0}));
    star(b, 3.0f, 1.3f, 1.0f, kGold, at({0, 11.0f, 0}, {0, 45.0f, 0}));
    star(b, 2.3f, 1.0f, 1.2f, rgb(0xffe066), at({0, 11.0f, 0}, {0, 45.0f, 0}));
}

// ---------------------------------------------------------------- China

void lantern(MeshBuilder& b) {
    b.cylinder(0.3f, 7.0f, 6, rgb(0x5c3d2e), at({0, 3.5f, 0}));
    b.box({2.6f, 0.3f, 0.3f}, rgb(0x5c3d2e), at({1.1f, 7.0f, 0}));
    b.sphere(1.3f, 1, rgb(0xe03131), at({2.2f, 5.0f, 0}, {}, {1.0f, 1.2f, 1.0f}));
    b.cylinder(0.8f, 0.3f, 8, kGold, at({2.2f, 6.4f, 0}));
    b.cylinder(0.8f, 0.3f, 8, kGold, at({2.2f, 3.6f, 0}));
    b.box({0.15f, 1.2f, 0.15f}, kGold, at({2.2f, 2.8f, 0}));
}

void stoneLion(MeshBuilder& b) {
    const glm::vec4 s = rgb(0xc9c2b5);
    plinth(b, 3.6f, 2.0f);
    b.roundedBox({2.4f, 2.6f, 3.4f}, 0.6f, s, at({0, 4.3f, 0.4f}));
    b.sphere(1.7f, 1, s, at({0, 6.4f, -0.8f}));
    b.sphere(1.0f, 0, lighten(s, -0.1f), at({0, 5.9f, -2.2f}));
    b.sphere(0.9f, 0, rgb(0x2f9e44), at({1.0f, 4.0f, -1.4f}));
}

void drum(MeshBuilder& b) {
    for (float x : {-2.0f, 2.0f}) b.box({0.5f, 4.0f, 0.5f}, kWood, at({x, 2.0f, 0}));
    b.cylinder(2.2f, 2.6f, 14, rgb(0xc92a2a), at({0, 4.2f, 0}, {90.0f, 0, 0}));
    // Narrower and 0.2 longer than the red shell, so the skins show 0.1 beyond each end and the
    // shell stays visible round the side.
    b.cylinder(2.0f, 2.8f, 14, rgb(0xfff3bf), at({0, 4.2f, 0}, {90.0f, 0, 0}));
}

void panda(MeshBuilder& b) {
    plinth(b, 5.0f, 1.5f);
    const glm::vec4 w = kWhite, k = rgb(0x212529);
    b.sphere(2.2f, 1, w, at({0, 4.6f, 0}, {}, {1.0f, 1.1f, 0.9f}));
    b.sphere(1.7f, 1, w, at({0, 7.5f, -0.3f}));
    for (float s : {-1.0f, 1.0f}) {
        b.sphere(0.6f, 0, k, at({s * 1.2f, 8.9f, -0.3f}));
        b.sphere(0.45f, 0, k, at({s * 0.6f, 7.7f, -1.5f}));
        b.sphere(0.8f, 0, k, at({s * 1.8f, 5.0f, -0.8f}));
        b.sphere(0.9f, 0, k, at({s * 1.2f, 2.7f, -1.2f}));
    }
    b.cylinder(0.25f, 4.0f, 5, rgb(0x82c91e), at({1.8f, 6.0f, -1.2f}, {0, 0, -15.0f}));
}

// A chain of nine balls along x with the head joined on at the +x end. The head has fixed
// coordinates, chosen to meet the last ball at x = 10, y = 4; changing the wave or the length
// means moving the head too.
void dragon(MeshBuilder& b) {
    const glm::vec4 body = rgb(0xe03131), belly = kGold;
    for (int i = 0; i < 9; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // One full sine wave over the body: the height peaks at 6.2 for i = 2, falls to 1.8 for i
        // = 6 and is back at 4.0 at both ends.
        const float x = -10.0f + 20.0f * t, y = 4.0f + 2.2f * std::sin(t * kPi * 2.0f);
        b.sphere(1.5f - 0.06f * static_cast<float>(i), 1, i % 2 ? body : lighten(body, -0.12f),
                 at({x, y, 0}));
        b.cone(0.4f, 1.2f, 4, belly, at({x, y + 1.4f, 0}));
        // Balls 0, 3 and 6 get a post. Its length is the ball's height and its middle is at half
        // of that, so it always reaches from the ground to the ball's centre whatever the wave
        // does there.
        if (i % 3 == 0) b.cylinder(0.2f, y, 5, rgb(0x8d5a3b), at({x, y * 0.5f, 0}));
    }
    b.roundedBox({3.4f, 2.4f, 2.4f}, 0.6f, body, at({12.0f, 5.0f, 0}));
    b.box({1.6f, 0.5f, 2.2f}, belly, at({13.6f, 4.4f, 0}));
    for (float z : {-0.8f, 0.8f}) {
        b.cone(0.3f, 2.0f, 4, belly, at({11.4f, 7.0f, z}, {0, 0, 30.0f}));
        b.sphere(0.35f, 0, kWhite, at({13.0f, 5.8f, z * 1.3f}));
    }
}

void miniPagoda(MeshBuilder& b) {
    const glm::vec4 wall = rgb(0xfff4e6), roof = rgb(0x2f9e77), red = rgb(0xd9363e);
    b.box({9.0f, 1.0f, 9.0f}, kStone, at({0, 0.5f, 0}));
    // y is the floor of the current tier and w its width. Each tier is 3.0 of wall and 1.2 of
    // roof, so y grows by 4.2 and the next tier stands on the roof before it. After four tiers y
    // is 17.8, where the spire starts; tiers can be added without touching the spire.
    float y = 1.0f, w = 7.0f;
    for (int i = 0; i < 4; ++i) {
        b.box({w * 0.7f, 3.0f, w * 0.7f}, i % 2 ? wall : red, at({0, y + 1.5f, 0}));
        b.taperedBox({w + 1.6f, 1.2f, w + 1.6f}, {w * 0.6f, w * 0.6f}, {0, 0}, roof, at({0, y + 3.6f, 0}));
        y += 4.2f;
        w *= 0.82f;
    }
    b.cylinder(0.3f, 3.0f, 6, kGold, at({0, y + 1.5f, 0}));
}

// The opening between the walls is really a rectangle, 8 wide and 8.5 high. The ring set in front
// of it, at z = -0.8, gives it the look of a round gate.
void moonGate(MeshBuilder& b) {
    const glm::vec4 wall = rgb(0xfff4e6), roof = rgb(0x2f9e77);
    b.box({4.0f, 10.0f, 1.4f}, wall, at({-6.0f, 5.0f, 0}));
    b.box({4.0f, 10.0f, 1.4f}, wall, at({6.0f, 5.0f, 0}));
    b.box({16.0f, 3.0f, 1.4f}, wall, at({0, 10.0f, 0}));
    b.torus(4.5f, 0.5f, 20, 4, rgb(0xd9363e), at({0, 5.2f, -0.8f}, {90.0f, 0, 0}));
    b.taperedBox({18.0f, 1.2f, 3.0f}, {15.0f, 1.0f}, {0, 0}, roof, at({0, 12.1f, 0}));
}

void koiPond(MeshBuilder& b) {
    b.cylinder(7.0f, 0.6f, 18, kStone, at({0, 0.3f, 0}, {}, {1.3f, 1.0f, 1.0f}));
    b.cylinder(6.2f, 0.2f, 18, rgb(0x4dabf7), at({0, 0.62f, 0}, {}, {1.3f, 1.0f, 1.0f}));
    for (const glm::vec3 f : {glm::vec3(-2, 0, 1), glm::vec3(3, 0, -2), glm::vec3(1, 0, 3)})
        b.roundedBox({1.6f, 0.3f, 0.6f}, 0.15f, f.x > 0 ? rgb(0xff922b) : kWhite,
                     at(f + glm::vec3(0, 0.8f, 0), {0, f.z * 30.0f, 0}));
    b.cylinder(1.0f, 0.2f, 8, rgb(0x69db7c), at({-4.0f, 0.8f, -2.0f}));
    b.cylinder(0.8f, 0.2f, 8, rgb(0x69db7c), at({5.0f, 0.8f, 2.0f}));
    // An arched bridge across.
    for (int i = 0; i < 7; ++i) {
        // Seven planks from x = -3.6 to 3.6. Their height follows half a sine, from 1.2 at the
        // ends to 2.8 in the middle, and the tilt goes from 25 to -25 degrees so that each plank
        // roughly follows the slope of the arch.
        const float t = static_cast<float>(i) / 6.0f, x = -3.6f + 7.2f * t;
        b.box({1.3f, 0.4f, 3.0f}, rgb(0xd9363e),
              at({x, 1.2f + 1.6f * std::sin(t * kPi), 0}, {0, 0, (0.5f - t) * 50.0f}));
    }
}

// ---------------------------------------------------------------- Australia

void kangaroo(MeshBuilder& b) {
    const glm::vec4 f = rgb(0xc0803f);
    plinth(b, 4.0f, 1.5f);
    b.sphere(1.6f, 1, f, at({0, 4.6f, 0.4f}, {-20.0f, 0, 0}, {0.9f, 1.4f, 0.9f}));
    b.sphere(0.9f, 1, f, at({0, 7.4f, -0.6f}));
    b.cone(0.5f, 1.4f, 6, f, at({0, 7.3f, -1.8f}, {-80.0f, 0, 0}));
    for (float s : {-0.4f, 0.4f}) b.cone(0.3f, 1.3f, 4, f, at({s, 8.6f, -0.4f}));
    b.frustum(0.7f, 0.2f, 5.0f, 6, f, at({0, 3.0f, 3.0f}, {70.0f, 0, 0}));
    for (float s : {-1.0f, 1.0f})
        b.roundedBox({0.9f, 1.0f, 2.6f}, 0.3f, lighten(f, -0.1f), at({s * 0.9f, 2.6f, -0.2f}));
}

void surfboards(MeshBuilder& b) {
    const int colors[4] = {0xff6b6b, 0x4dabf7, 0xffd43b, 0x63e6be};
    b.box({10.0f, 0.6f, 2.0f}, kWood, at({0, 0.3f, 1.2f}));
    for (int i = 0; i < 4; ++i) {
        const float x = -3.6f + 2.4f * static_cast<float>(i);
        // The boards lean back by 12 degrees and fan out: the roll is twice x, from -7.2 degrees
        // on the left to 7.2 on the right. The stripe below repeats both angles, and they have to
        // stay equal or it would cut across its board.
        b.roundedBox({1.8f, 8.0f, 0.4f}, 0.8f, rgb(colors[i]), at({x, 4.4f, 0.6f}, {-12.0f, 0, (x)*2.0f}));
        // Slightly deeper than the board and moved 0.05 forward, so the stripe breaks through the
        // front face and stays inside at the back.
        b.box({0.2f, 6.5f, 0.45f}, kWhite, at({x, 4.4f, 0.55f}, {-12.0f, 0, (x)*2.0f}));
    }
}

void lifeguardTower(MeshBuilder& b) {
    for (float x : {-2.0f, 2.0f})
        for (float z : {-2.0f, 2.0f}) b.box({0.4f, 7.0f, 0.4f}, kWhite, at({x, 3.5f, z}));
    b.box({6.0f, 0.5f, 6.0f}, kWood, at({0, 7.2f, 0}));
    b.box({5.0f, 3.5f, 5.0f}, rgb(0xffd43b), at({0, 9.2f, 0}));
    // Wider than the cabin by 0.1 on each side, which makes it a painted band round the lower wall
    // rather than a surface that fights with it.
    b.box({5.2f, 1.4f, 5.2f}, kRed, at({0, 8.2f, 0}));
    b.roof({6.4f, 1.8f, 6.4f}, kRed, at({0, 11.8f, 0}));
    b.wedge({1.6f, 7.0f, 5.0f}, kWood, at({0, 3.5f, -4.5f}));
}

void beachUmbrella(MeshBuilder& b) {
    b.cylinder(0.2f, 7.0f, 6, kWhite, at({0, 3.5f, 0}));
    // Eight panels, 45 degrees apart. Each is turned and tipped about the top of the pole first
    // and then pushed out by half its length of 3.2, so its inner edge stays at the pole.
    for (int i = 0; i < 8; ++i)
        b.taperedBox({3.2f, 0.2f, 2.6f}, {0.1f, 0.1f}, {-1.5f, 0}, i % 2 ? kWhite : rgb(0xf76707),
                     at({0, 6.9f, 0}, {0, 45.0f * static_cast<float>(i), -14.0f}) * at({1.6f, 0, 0}));
    b.box({4.0f, 0.1f, 2.0f}, rgb(0x74c0fc), at({2.0f, 0.1f, 1.5f}, {0, 30.0f, 0}));
}

void koalaTree(MeshBuilder& b) {
    // The koala below is placed by hand against this tree's trunk. Its numbers depend on the shape
    // eucalyptus builds, so a change there has to be checked here.
    art::props::eucalyptus(b, rgb(0x8fb996), rgb(0xa4c8a0));
    const glm::vec4 g = rgb(0x9aa0a6);
    b.sphere(1.0f, 1, g, at({0.6f, 6.2f, -0.7f}, {}, {1.0f, 1.2f, 1.0f}));
    b.sphere(0.75f, 1, g, at({0.6f, 7.5f, -1.0f}));
    for (float s : {-0.6f, 0.6f}) b.sphere(0.4f, 0, lighten(g, 0.25f), at({0.6f + s, 8.0f, -1.0f}));
    b.sphere(0.25f, 0, rgb(0x212529), at({0.6f, 7.4f, -1.7f}));
}

void crossingSign(MeshBuilder& b) {
    b.box({0.4f, 7.0f, 0.4f}, rgb(0x868e96), at({0, 3.5f, 0}));
    // Yaw and roll of 45 degrees: the square plate stands on its corner and is turned about the
    // post.
    const glm::mat4 m = at({0, 8.5f, 0}, {0, 45.0f, 45.0f});
    b.box({3.6f, 3.6f, 0.3f}, rgb(0x212529), m);
    b.box({3.2f, 3.2f, 0.35f}, rgb(0xffd43b), m);
    // The same yaw without the roll, so the figure stays upright on the tilted plate, and slightly
    // forward so it shows on the front.
    const glm::mat4 f = at({0, 8.5f, -0.25f}, {0, 45.0f, 0});
    b.sphere(0.5f, 0, rgb(0x212529), f * at({0.1f, 0.1f, 0}, {}, {0.9f, 1.3f, 0.3f}));
    b.box({0.2f, 1.0f, 0.2f}, rgb(0x212529), f * at({0.6f, -0.5f, 0}, {0, 0, 50.0f}));
    b.sphere(0.3f, 0, rgb(0x212529), f * at({-0.3f, 0.8f, 0}, {}, {1.0f, 1.0f, 0.3f}));
}

void barbecue(MeshBuilder& b) {
    for (float x : {-1.6f, 1.6f}) b.box({0.3f, 3.0f, 0.3f}, rgb(0x495057), at({x, 1.5f, 0}));
    b.box({4.4f, 1.2f, 2.6f}, rgb(0x343a40), at({0, 3.4f, 0}));
    for (int i = 0; i < 3; ++i)
        b.roundedBox({1.0f, 0.4f, 0.6f}, 0.15f, rgb(0xa0522d), at({-1.2f + 1.2f * i, 4.2f, 0}));
    b.box({6.0f, 0.3f, 4.0f}, kWood, at({4.0f, 2.4f, 3.0f}));
}

void sailShells(MeshBuilder& b) {
    b.box({26.0f, 2.0f, 14.0f}, rgb(0xd8c3a0), at({0, 1.0f, 0}));
    for (int i = 0; i < 4; ++i) {
        const float x = -8.0f + 5.5f * static_cast<float>(i),
                    h = 9.0f + 3.0f * static_cast<float>(i % 2 ? 1 : 2);
        b.taperedBox({5.0f, h, 9.0f}, {0.4f, 0.6f}, {2.2f, 0}, kWhite,
                     at({x, 2.0f + h * 0.5f, 0}, {0, 0, -8.0f}));
        // A greyer, smaller shell moved 0.8 along x. At the foot it reaches 0.4 beyond the white
        // one on that side and lies inside it on the other.
        b.taperedBox({4.2f, h - 1.2f, 8.0f}, {0.3f, 0.4f}, {2.0f, 0}, rgb(0xe9ecef),
                     at({x + 0.8f, 1.6f + h * 0.5f, 0}, {0, 0, -8.0f}));
    }
}

void bigPrawn(MeshBuilder& b) {
    plinth(b, 6.0f, 1.2f);
    const glm::vec4 p = rgb(0xff8a65);
    // The body curls along an arc of radius 3.5 in steps of 0.45 radians. Ball 0 is the thickest,
    // with radius 2.2, and lies low on the right by the eyes and feelers; ball 6 is the tail end,
    // with radius 1.12.
    for (int i = 0; i < 7; ++i) {
        const float a = 0.45f * static_cast<float>(i);
        b.sphere(2.2f - 0.18f * static_cast<float>(i), 1, i % 2 ? p : lighten(p, 0.12f),
                 at({std::cos(a) * 3.5f - 1.0f, 4.0f + std::sin(a) * 3.5f, 0}));
    }
    for (float z : {-0.7f, 0.7f}) {
        b.sphere(0.4f, 0, rgb(0x212529), at({2.6f, 5.0f, z}));
        b.cylinder(0.1f, 6.0f, 4, p, at({4.5f, 6.0f, z}, {0, 0, -60.0f}));
    }
}

void waterTank(MeshBuilder& b) {
    for (int i = 0; i < 8; ++i)
        b.cylinder(3.0f, 0.9f, 16, i % 2 ? rgb(0xadb5bd) : rgb(0xced4da),
                   at({0, 2.0f + 0.9f * static_cast<float>(i), 0}));
    b.cone(3.2f, 1.4f, 16, rgb(0x868e96), at({0, 9.6f, 0}));
    b.box({7.0f, 1.0f, 7.0f}, kWood, at({0, 0.5f, 0}));
}

// ---------------------------------------------------------------- Japan

void stoneLantern(MeshBuilder& b) {
    art::props::streetLamp(b, Country::Japan);
}

void koinobori(MeshBuilder& b) {
    pole(b, 18.0f);
    const int colors[3] = {0x1c7ed6, 0xe03131, 0xf783ac};
    for (int i = 0; i < 3; ++i) {
        const float y = 16.0f - 3.2f * static_cast<float>(i), len = 6.0f - 0.8f * static_cast<float>(i);
        // The middle of a streamer is half its length plus 0.3 from the pole, so its mouth stays
        // by the pole for each of the lengths 6.0, 5.2 and 4.4.
        const glm::mat4 m = at({len * 0.5f + 0.3f, y, 0}, {0, 0, -6.0f});
        // The quarter turn about z lays the frustum along x, with its wide end at the pole and its
        // narrow end pointing away.
        b.frustum(1.1f, 0.6f, len, 8, rgb(colors[i]), m * at({0, 0, 0}, {0, 0, -90.0f}));
        b.cylinder(1.15f, 0.3f, 8, kWhite, at({0.4f, y, 0}, {0, 0, 90.0f}));
        b.sphere(0.35f, 0, kWhite, at({1.2f, y + 0.5f, -0.9f}));
    }
}

void luckyCat(MeshBuilder& b) {
    plinth(b, 5.0f, 1.5f);
    const glm::vec4 w = kWhite;
    b.roundedBox({3.6f, 3.6f, 3.0f}, 1.2f, w, at({0, 4.2f, 0}));
    b.roundedBox({3.4f, 2.8f, 2.8f}, 1.0f, w, at({0, 7.2f, 0}));
    for (float s : {-1.0f, 1.0f}) b.cone(0.6f, 1.2f, 4, w, at({s * 1.1f, 9.0f, 0}));
    b.roundedBox({0.9f, 2.6f, 0.9f}, 0.4f, w, at({1.8f, 8.0f, -0.4f}, {0, 0, -10.0f}));
    b.box({2.6f, 0.4f, 0.2f}, kRed, at({0, 5.8f, -1.4f}));
    b.cylinder(0.5f, 0.2f, 10, kGold, at({0, 5.3f, -1.5f}, {90.0f, 0, 0}));
    b.roundedBox({2.0f, 1.2f, 0.3f}, 0.3f, kGold, at({0, 4.0f, -1.6f}));
    for (float s : {-0.7f, 0.7f}) b.sphere(0.22f, 0, rgb(0x212529), at({s, 7.6f, -1.4f}));
}

void vendingMachine(MeshBuilder& b) {
    b.box({3.6f, 6.4f, 2.6f}, rgb(0xe64980), at({0, 3.2f, 0}));
    b.box({3.0f, 3.0f, 0.2f}, rgb(0xe7f5ff), at({0, 4.2f, -1.35f}));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            b.box({0.5f, 0.7f, 0.2f}, rgb(c % 2 ? 0x4dabf7 : 0xffd43b),
                  at({-1.05f + 0.7f * c, 3.2f + 0.9f * r, -1.45f}));
    b.box({2.0f, 0.6f, 0.3f}, rgb(0x343a40), at({0, 1.2f, -1.4f}));
}

void bonsai(MeshBuilder& b) {
    b.box({3.6f, 0.9f, 2.4f}, rgb(0x5c3d2e), at({0, 1.5f, 0}));
    b.box({3.0f, 1.2f, 2.0f}, rgb(0x343a40), at({0, 0.6f, 0}));
    b.cylinder(0.35f, 2.4f, 6, rgb(0x6e4a3a), at({0.2f, 3.0f, 0}, {0, 0, -20.0f}));
    b.sphere(1.4f, 1, rgb(0x2b8a3e), at({1.0f, 4.3f, 0}, {}, {1.4f, 0.6f, 1.0f}));
    b.sphere(1.0f, 1, rgb(0x37b24d), at({-0.8f, 3.9f, 0.3f}, {}, {1.4f, 0.6f, 1.0f}));
}

void sakura(MeshBuilder& b) {
    art::props::cherry(b, rgb(0xffb3c7), rgb(0xffc9d6));
}

void taiko(MeshBuilder& b) {
    b.box({5.0f, 1.0f, 3.0f}, kWood, at({0, 0.5f, 0}));
    for (float x : {-1.6f, 1.6f}) b.box({0.4f, 3.0f, 0.4f}, kWood, at({x, 2.0f, 0}));
    b.cylinder(2.4f, 3.0f, 14, rgb(0x8d5a3b), at({0, 4.4f, 0}, {90.0f, 0, 0}));
    b.cylinder(2.2f, 3.2f, 14, rgb(0xfff3bf), at({0, 4.4f, 0}, {90.0f, 0, 0}));
    // Each cylinder is narrower and longer than the one before: 3.0, 3.2 and 3.3. That order lets
    // the skin show on the drum's ends and the red spot on the skin.
    b.cylinder(0.6f, 3.3f, 10, rgb(0xe03131), at({0, 4.4f, 0}, {90.0f, 0, 0}));
}

void daruma(MeshBuilder& b) {
    b.sphere(2.4f, 1, kRed, at({0, 2.6f, 0}, {}, {1.0f, 1.15f, 1.0f}));
    b.sphere(1.4f, 1, rgb(0xfff3e6), at({0, 3.4f, -1.2f}, {}, {1.0f, 0.9f, 0.5f}));
    for (float s : {-0.5f, 0.5f}) b.sphere(0.3f, 0, rgb(0x212529), at({s, 3.6f, -1.85f}));
    b.box({2.0f, 0.3f, 0.2f}, kGold, at({0, 1.7f, -2.2f}));
}

// A smaller garden than art::props::zenGarden, 18 by 10 against 28 by 18, with code of its own; a
// change to one does not reach the other.
void zenGarden(MeshBuilder& b) {
    b.box({18.0f, 0.5f, 10.0f}, rgb(0x868e96), at({0, 0.25f, 0}));
    b.box({17.0f, 0.55f, 9.0f}, rgb(0xf1ede4), at({0, 0.3f, 0}));
    // Seven raked lines from -3.6 to 3.6. The limit has 0.01 to spare because adding 1.2 in floats
    // can end slightly above 3.6, and the last line would then be dropped.
    for (float z = -3.6f; z <= 3.61f; z += 1.2f) b.box({16.0f, 0.6f, 0.2f}, rgb(0xdcd5c6), at({0, 0.32f, z}));
    b.sphere(2.0f, 0, rgb(0x6c757d), at({-4.0f, 0.8f, 0.5f}, {}, {1.3f, 0.8f, 1.0f}));
    b.sphere(1.3f, 0, rgb(0x868e96), at({3.0f, 0.7f, -1.5f}, {}, {1.2f, 0.8f, 1.0f}));
    b.sphere(1.1f, 0, rgb(0x2f9e44), at({6.0f, 0.9f, 2.5f}, {}, {1.3f, 0.6f, 1.0f}));
}

void redBridge(MeshBuilder& b) {
    for (int i = 0; i < 9; ++i) {
        // The same arch as on the koi pond, with nine planks over 16: the height goes from 1 at
        // the ends to 4 in the middle and the tilt from 30 to -30 degrees. The railing posts take
        // their plank's height but not its tilt, so they stay upright.
        const float t = static_cast<float>(i) / 8.0f, x = -8.0f + 16.0f * t,
                    y = 1.0f + 3.0f * std::sin(t * kPi);
        b.box({2.0f, 0.5f, 4.0f}, rgb(0xe8453c), at({x, y, 0}, {0, 0, (0.5f - t) * 60.0f}));
        for (float z : {-1.9f, 1.9f}) b.box({0.3f, 1.8f, 0.3f}, rgb(0xc92a2a), at({x, y + 0.9f, z}));
    }
    b.cylinder(6.0f, 0.2f, 16, rgb(0x4dabf7), at({0, 0.05f, 0}, {}, {1.6f, 1.0f, 0.8f}));
}

void bigTorii(MeshBuilder& b) {
    art::props::torii(b);
}

// ---------------------------------------------------------------- the groups

// Where the groups of every country stand (station frame, ground), and whether their pieces line
// up across the screen (else along the station's own axes): 0, 1, 3-6 and 12 in the wash's view
// (round its parking lot, by its booth, left of its lanes, below its road), 2, 7, 8 and 11 by the
// casino, 9 and 10 by the pumps.
struct Slot {
    // Where the group's centre stands; the second component is z.
    glm::vec2 at;
    // Read by OrnamentGroup as a turn of 45 degrees, or of none, for the offsets of the pieces.
    bool across;
};
// Slot i belongs to group i of each list in groupsOf, so the two must keep the same order and the
// lists must not grow beyond 13 groups: the index is limited by the list's length, not by this
// table's.
constexpr std::array<Slot, 13> kSlots = {{
    {{-96.0f, 22.0f}, false},    // 0: between the parking lot and the lanes (a row up the lot's side)
    {{-70.0f, -22.0f}, true},    // 1: by the ticket booth
    {{10.0f, -92.0f}, true},     // 2: across the casino's road
    {{-104.0f, 46.0f}, true},    // 3: behind the parking lot
    {{-72.0f, -44.0f}, true},    // 4: below the road, by the casino's plaza
    {{-104.0f, 74.0f}, true},    // 5: left of the lanes
    {{-90.0f, -48.0f}, true},    // 6: below the road
    {{40.0f, -40.0f}, true},     // 7: right of the casino
    {{-20.0f, -104.0f}, true},   // 8: across the casino's road
    {{-130.0f, 158.0f}, false},  // 9: below the pumps' road, by their fans
    {{-96.0f, 212.0f}, false},   // 10: between the pumps' parking lot and their lanes
    {{50.0f, -15.0f}, true},     // 11: on the casino's plaza
    {{-136.0f, -38.0f}, true},   // 12: the square below the wash's road, behind its fans
}};
// Pieces are built half as large again as life: an ornament is a purchase to be seen.
constexpr float kPieceSize = 1.5f;

using Group = std::vector<Piece>;

// Gives the thirteen groups of a country, in the order of kSlots; moving a group in a list also
// moves it to another place on the map. The lists are built afresh on each call, so a reference
// into one does not outlive the caller's copy.
std::vector<Group> groupsOf(Country c) {
    switch (c) {
        case Country::China:
            // Group 0 lines its pieces up along z because its slot has no turn, while groups in
            // turned slots mostly spread along x. The lanterns here and those of group 9 share a
            // key, and so one mesh, at different yaws.
            return {
                {{"lantern", lantern, {0, -6}, 90.0f},
                 {"lantern", lantern, {0, 0}, 90.0f},
                 {"lantern", lantern, {0, 6}, 90.0f}},
                {{"lion", stoneLion, {-6, 0}, 20.0f}, {"lion", stoneLion, {6, 0}, 70.0f}},
                {{"planterRed", planterRed, {-8, 0}},
                 {"bench", benchPiece, {0, 0}, 180.0f},
                 {"planterRed", planterRed, {8, 0}}},
                {{"flagChina", flagChina, {-14, 0}},
                 {"flagChina", flagChina, {0, 0}},
                 {"flagChina", flagChina, {14, 0}}},
                {{"drum", drum, {0, 0}, 45.0f}},
                {{"panda", panda, {0, 0}, 30.0f}},
                {{"bamboo", art::props::bamboo, {-5, 0}},
                 {"bamboo", art::props::bamboo, {0, 4}},
                 {"bamboo", art::props::bamboo, {5, -2}}},
                {{"moongate", moonGate, {0, 0}, 45.0f}},
                {{"pond", koiPond, {0, 0}, 45.0f}},
                {{"lantern", lantern, {-10, 0}}, {"lantern", lantern, {0, 0}}, {"lantern", lantern, {10, 0}}},
                {{"pagoda", miniPagoda, {0, 0}, 45.0f}},
                {{"lights", [](MeshBuilder& b) { stringLights(b, rgb(0xe03131), kGold); }, {0, 0}, -45.0f}},
                {{"dragon", dragon, {0, 0}, 45.0f}},
            };
        case Country::Australia:
            return {
                {{"flagAustralia", flagAustralia, {0, -6}}, {"flagAustralia", flagAustralia, {0, 6}}},
                {{"kangaroo", kangaroo, {0, 0}, 30.0f}},
                {{"umbrella", beachUmbrella, {-6, 0}}, {"umbrella", beachUmbrella, {6, 2}}},
                {{"crossing", crossingSign, {-10, 0}},
                 {"planterYellow", planterYellow, {0, 0}},
                 {"crossing", crossingSign, {10, 0}}},
                {{"bbq", barbecue, {0, 0}, 45.0f}},
                {{"surf", surfboards, {0, 0}, 45.0f}},
                {{"koala", koalaTree, {-4, 0}}, {"koala", koalaTree, {5, 3}, 90.0f}},
                {{"tower", lifeguardTower, {0, 0}, 45.0f}},
                {{"prawn", bigPrawn, {0, 0}, 40.0f}},
                {{"tank", waterTank, {-6, 0}}, {"windmill", art::props::windmill, {6, 0}}},
                {{"kangaroo", kangaroo, {-5, 0}, 60.0f}, {"kangaroo", kangaroo, {5, 0}, 10.0f}},
                {{"lights",
                  [](MeshBuilder& b) { stringLights(b, rgb(0xffd43b), rgb(0x63e6be)); },
                  {0, 0},
                  -45.0f}},
                {{"sails", sailShells, {0, 0}, 45.0f}},
            };
        case Country::Japan:
            return {
                {{"stonelantern", stoneLantern, {0, -6}},
                 {"stonelantern", stoneLantern, {0, 0}},
                 {"stonelantern", stoneLantern, {0, 6}}},
                {{"bonsai", bonsai, {-5, 0}}, {"bonsai", bonsai, {5, 0}, 40.0f}},
                {{"vending", vendingMachine, {-3, 0}, 45.0f}, {"vending", vendingMachine, {2, 2}, 45.0f}},
                {{"flagJapan", flagJapan, {-10, 0}}, {"flagJapan", flagJapan, {10, 0}}},
                {{"daruma", daruma, {-3, 0}, 45.0f}, {"daruma", daruma, {3, 1}, 30.0f}},
                {{"koinobori", koinobori, {0, 0}, 45.0f}},
                {{"sakura", sakura, {-6, 0}},
                 {"planterPink", planterPink, {0, -3}},
                 {"sakura", sakura, {5, 4}, 120.0f}},
                {{"luckycat", luckyCat, {0, 0}, 45.0f}},
                {{"zen", zenGarden, {0, 0}, 45.0f}},
                {{"taiko", taiko, {0, 0}, 45.0f}, {"stonelantern", stoneLantern, {8, 0}}},
                {{"bridge", redBridge, {0, 0}, 45.0f}},
                {{"lights",
                  [](MeshBuilder& b) { stringLights(b, rgb(0xffe3e3), rgb(0xff8787)); },
                  {0, 0},
                  -45.0f}},
                {{"torii", bigTorii, {0, 0}, -45.0f}},
            };
        case Country::Usa:
        // A value outside the enumerators gets this list too, so the result is never empty and the
        // caller can take size() - 1.
        default:
            return {
                {{"hydrant", hydrant, {0, -6}},
                 {"mailbox", mailbox, {0, 0}, 90.0f},
                 {"hydrant", hydrant, {0, 6}}},
                {{"flagUsa", flagUsa, {0, 0}}},
                {{"planterRed", planterRed, {-8, 0}},
                 {"bench", benchPiece, {0, 0}, 180.0f},
                 {"planterRed", planterRed, {8, 0}}},
                {{"flagUsa", flagUsa, {-14, 0}}, {"flagUsa", flagUsa, {0, 0}}, {"flagUsa", flagUsa, {14, 0}}},
                {{"hay", hayBale, {-4, 0}, 30.0f}, {"hay", hayBale, {3, 2}, 80.0f}},
                {{"classiccar", classicCar, {0, 0}}},
                {{"cactus", cactus, {-4, 0}}, {"cactus", cactus, {4, 3}, 60.0f}},
                {{"eagle", eagle, {0, 0}, 45.0f}},
                {{"rocket", rocket, {0, 0}}},
                {{"star", star3d, {-8, 0}}, {"star", star3d, {8, 0}}},
                {{"diner", dinerSign, {0, 0}}},
                {{"lights",
                  [](MeshBuilder& b) { stringLights(b, rgb(0xff6b6b), rgb(0x74c0fc)); },
                  {0, 0},
                  -45.0f}},
                {{"torch", torchStatue, {0, 0}, 45.0f}},
            };
    }
}

// Gets the mesh for one piece, enlarged to undo the small scale OrnamentGroup gives it. The
// country is part of the name because keys repeat between countries: "lights" stands in four
// lists, each with its own colours.
MeshRef pieceMesh(Country c, const Piece& p) {
    // With a sparkle scale of 20 this is 30. A flagpole of 16 becomes 480 in the mesh and stands
    // at 24 in the world, 1.5 times its natural height.
    const float grow = StationBehaviour::OrnamentSparkleScale * kPieceSize;
    return mesh("orn/" + std::to_string(static_cast<int>(c)) + "/" + p.key,
                [build = p.build, grow](MeshBuilder& b) {
                    // The piece is first built at its natural size in a mesh of its own and then
                    // copied over enlarged. The builders can so work in plain units and know
                    // nothing of the scale.
                    engine::Mesh natural;
                    MeshBuilder n(natural);
                    build(n);
                    b.append(natural, at(glm::vec3(0.0f), glm::vec3(0.0f), glm::vec3(grow)));
                });
}
}  // namespace

namespace art {

// Places the group at its slot and adds one child for each of its pieces. The group itself is not
// turned or scaled here; the turn of the row goes into the children's positions.
void OrnamentGroup(GameObject& group, int stationIndex, int groupIndex) {
    // An index below 0 becomes 0 and one above 3 becomes 3. The number is used directly as a
    // Country, so the order of the stations has to match the order of that enumeration.
    const Country c = static_cast<Country>(std::clamp(stationIndex, 0, 3));
    const std::vector<Group> groups = groupsOf(c);
    // Limited to the list as well: -1 gives the first group and 20 the last, number 12. The size
    // is made an int before 1 is taken off so that the comparison stays signed.
    const std::size_t g =
        static_cast<std::size_t>(std::clamp(groupIndex, 0, static_cast<int>(groups.size()) - 1));
    const Slot& slot = kSlots[g];
    group.transform().setLocalPosition({slot.at.x, 0.0f, slot.at.y});
    // Rows across the screen: the group's x is the screen's right.
    const glm::quat across = glm::angleAxis(glm::radians(slot.across ? 45.0f : 0.0f), glm::vec3(0, 1, 0));
    int n = 0;
    for (const Piece& p : groups[g]) {
        // The running number keeps the names apart when a group repeats a key, as in lantern0,
        // lantern1 and lantern2.
        GameObject* piece = part(group, std::string(p.key) + std::to_string(n++), pieceMesh(c, p));
        // The offset is turned first and then enlarged. In a turned slot the flag at (14, 0) is 21
        // from the centre and ends up at about x = 14.8, z = -14.8.
        piece->transform().setLocalPosition(across * glm::vec3(p.at.x, 0.0f, p.at.y) * kPieceSize);
        piece->transform().setLocalEulerAngles({0.0f, p.yaw, 0.0f});
        // Together with the enlarged mesh this leaves a net size of kPieceSize. Both sides use the
        // same constant, so a new sparkle scale changes the two at once and the piece looks as
        // large as before.
        piece->transform().setLocalScale(glm::vec3(1.0f / StationBehaviour::OrnamentSparkleScale));
    }
}

}  // namespace art
