/*
 * Builds the scenery of the four countries, from plants and fences to lamps and landmarks, by
 * adding coloured primitive shapes to the mesh builder passed in. Each prop is modelled around the
 * origin with the ground at y = 0 and y up, so where it stands in the world is the caller's
 * business. Shapes are placed by their centre: a post 4 units high goes at y = 2. One function
 * gives a country's palette, and most plants take their foliage colours as arguments, so the same
 * shape can serve several countries. The only state kept between calls is a constant trunk colour,
 * so the order of calls does not matter.
 */
#include "game/content/art/PropArt.h"

#include <cmath>

#include "game/content/art/ArtKit.h"

using namespace art::kit;

namespace art::props {
namespace {
// Shared by roundTree and pine; the other trees set their own bark colour, so a change here leaves
// them alone.
const glm::vec4 kTrunk = rgb(0x8d5a3b);
}  // namespace

// The values are matched to the members of Look by position alone, so reordering that struct would
// silently swap colours here. The inner braces hold three foliage tones.
Look lookOf(Country c) {
    switch (c) {
        case Country::China:
            return {rgb(0x8fd49a), rgb(0x84cc90),
                    rgb(0x9cdba6), {rgb(0x4caf6a), rgb(0x3e9c5c), rgb(0x69c07f)},
                    rgb(0xd9363e), rgb(0xffffff)};
        case Country::Australia:
            return {rgb(0xdcc882), rgb(0xd4b56e),
                    rgb(0xe3d18f), {rgb(0x8fb996), rgb(0x7aa883), rgb(0xa4c8a0)},
                    rgb(0x9c7350), rgb(0xffd43b)};
        case Country::Japan:
            return {rgb(0xa5da83), rgb(0x9ad279),
                    rgb(0xb2e090), {rgb(0xffb3c7), rgb(0x5fae5a), rgb(0xffc9d6)},
                    rgb(0xc9a46a), rgb(0xffffff)};
        // Shares its palette with default, so a value outside the enum still gets a complete Look.
        case Country::Usa:
        default:
            return {rgb(0x9ed36a), rgb(0x93cb60),
                    rgb(0xaad877), {rgb(0x5cb85c), rgb(0x4aa54e), rgb(0x78c76a)},
                    rgb(0xffffff), rgb(0xffd43b)};
    }
}

void roundTree(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    b.cylinder(0.7f, 4.0f, 6, kTrunk, at({0.0f, 2.0f, 0.0f}));
    // The main crown reaches down to 6.2 - 3.6 = 2.6, below the trunk's top at 4.0, which hides
    // the joint.
    b.sphere(3.6f, 1, a, at({0.0f, 6.2f, 0.0f}));
    b.sphere(2.4f, 1, c, at({1.6f, 7.6f, -1.0f}));
    b.sphere(2.2f, 1, lighten(a, -0.08f), at({-1.7f, 5.6f, 1.2f}));
}

// The three cones overlap, spanning 2.5 to 7.5, 5.4 to 9.8 and 8.2 to 11.8, so no gap shows
// between tiers. The shades go from dark at the bottom to light at the top.
void pine(MeshBuilder& b, const glm::vec4& a) {
    b.cylinder(0.6f, 3.0f, 6, kTrunk, at({0.0f, 1.5f, 0.0f}));
    b.cone(3.8f, 5.0f, 7, lighten(a, -0.12f), at({0.0f, 5.0f, 0.0f}));
    b.cone(3.0f, 4.4f, 7, a, at({0.0f, 7.6f, 0.0f}));
    b.cone(2.1f, 3.6f, 7, lighten(a, 0.1f), at({0.0f, 10.0f, 0.0f}));
}

void bush(MeshBuilder& b, const glm::vec4& a) {
    // Flattened to a half height of 1.44 around y = 1.1, so the underside dips below the ground
    // and the bush does not seem to float.
    b.sphere(1.8f, 0, a, at({0.0f, 1.1f, 0.0f}, glm::vec3(0.0f), {1.0f, 0.8f, 1.0f}));
    b.sphere(1.3f, 0, lighten(a, 0.1f), at({1.4f, 0.9f, 0.4f}));
    b.sphere(1.2f, 0, lighten(a, -0.08f), at({-1.2f, 0.8f, -0.5f}));
}

void flowers(MeshBuilder& b, const glm::vec4& leaf) {
    b.sphere(1.4f, 0, leaf, at({0.0f, 0.6f, 0.0f}, glm::vec3(0.0f), {1.2f, 0.5f, 1.0f}));
    const int colors[4] = {0xff6b8b, 0xffd43b, 0xffffff, 0xcc5de8};
    for (int i = 0; i < 6; ++i) {
        // Steps of 1.05 radians are about 60 degrees, so six blossoms close the ring. The ring is
        // an ellipse that follows the leaf mound, and at y = 1.15 the blossoms sit half sunk in
        // its surface.
        const float a = 1.05f * static_cast<float>(i);
        b.sphere(0.38f, 0, rgb(colors[i % 4]), at({std::cos(a) * 1.0f, 1.15f, std::sin(a) * 0.8f}));
    }
}

void palm(MeshBuilder& b) {
    const glm::vec4 trunk = rgb(0xb08457), frond = rgb(0x52b34f);
    // The running foot of the next trunk segment; after the loop it is the tip, from which the
    // fronds and the ball under them are placed.
    glm::vec3 p(0.0f);
    for (int i = 0; i < 5; ++i) {
        // The lean grows from 5 to 21 degrees over the five segments, which bends the trunk
        // towards +x.
        const float lean = 5.0f + 4.0f * static_cast<float>(i);
        b.frustum(0.65f - 0.06f * static_cast<float>(i), 0.55f - 0.06f * static_cast<float>(i), 2.4f, 6,
                  i % 2 ? trunk : lighten(trunk, -0.1f),
                  at(p + glm::vec3(0.0f, 1.2f, 0.0f), {0.0f, 0.0f, -lean}));
        // Moves 2.3 along the lean although a segment is 2.4 long, so that neighbours overlap at
        // the bend. The tip ends near x = 2.6, y = 11.2; keep this angle the same as the one used
        // to tilt the segment.
        p += glm::vec3(std::sin(glm::radians(lean)) * 2.3f, std::cos(glm::radians(lean)) * 2.3f, 0.0f);
    }
    for (int i = 0; i < 7; ++i) {
        const float yaw = 51.4f * static_cast<float>(i);
        // The right-hand matrix applies first: it pushes the frond outwards along z and tilts it
        // down by 22 degrees, then the left one turns it around the tip. Swapped, the fronds would
        // not fan out from the trunk. Seven steps of 51.4 degrees make a full turn.
        b.taperedBox({1.2f, 0.15f, 5.2f}, {0.2f, 4.6f}, {0.0f, 0.3f}, i % 2 ? frond : lighten(frond, 0.12f),
                     at(p, {0.0f, yaw, 0.0f}) * at({0.0f, -0.6f, 2.4f}, {22.0f, 0.0f, 0.0f}));
    }
    b.sphere(0.6f, 0, rgb(0x7a5230), at(p + glm::vec3(0.0f, -0.4f, 0.0f)));
}

void eucalyptus(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    const glm::vec4 bark = rgb(0xe9e1d4);
    b.frustum(0.7f, 0.4f, 8.0f, 6, bark, at({0.0f, 4.0f, 0.0f}));
    // Tilted by 30 degrees, the branch starts on the trunk's axis at about y = 5.5 and ends inside
    // the second leaf clump; move the two together.
    b.cylinder(0.25f, 3.5f, 5, bark, at({0.8f, 7.0f, 0.0f}, {0.0f, 0.0f, -30.0f}));
    b.sphere(2.6f, 0, a, at({0.0f, 9.4f, 0.0f}, glm::vec3(0.0f), {1.3f, 0.8f, 1.2f}));
    b.sphere(2.0f, 0, c, at({2.2f, 8.6f, 0.8f}, glm::vec3(0.0f), {1.2f, 0.7f, 1.1f}));
    b.sphere(1.8f, 0, lighten(a, -0.1f), at({-1.8f, 8.0f, -0.6f}, glm::vec3(0.0f), {1.2f, 0.7f, 1.1f}));
}

void cherry(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    b.cylinder(0.6f, 3.4f, 6, rgb(0x6e4a3a), at({0.0f, 1.7f, 0.0f}));
    // The two branches lean 35 degrees to opposite sides. Their lower ends stay inside the trunk
    // and their upper ends inside the blossom clumps at x = 1.6 and -1.6.
    b.cylinder(0.3f, 2.8f, 5, rgb(0x6e4a3a), at({1.0f, 4.0f, 0.0f}, {0.0f, 0.0f, -35.0f}));
    b.cylinder(0.3f, 2.8f, 5, rgb(0x6e4a3a), at({-0.9f, 4.0f, 0.3f}, {0.0f, 0.0f, 35.0f}));
    b.sphere(2.6f, 1, a, at({1.6f, 5.8f, 0.0f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
    b.sphere(2.4f, 1, c, at({-1.6f, 5.6f, 0.4f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
    b.sphere(2.2f, 1, lighten(a, 0.1f), at({0.0f, 6.9f, -0.6f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
}

void bamboo(MeshBuilder& b) {
    const glm::vec4 stem = rgb(0x7fb84a), leaf = rgb(0x5da33c);
    for (int i = 0; i < 6; ++i) {
        // The remainder i % 3 drives both radius and height, so outer stems are taller: 0.6 out
        // and 7.0 high, 1.1 and 8.6, then 1.6 and 10.2.
        const float a = 1.1f * static_cast<float>(i), r = 0.6f + 0.5f * static_cast<float>(i % 3);
        const float h = 7.0f + static_cast<float>(i % 3) * 1.6f;
        const glm::vec3 p(std::cos(a) * r, h * 0.5f, std::sin(a) * r);
        b.cylinder(0.22f, h, 5, stem, at(p));
        // p is the middle of the stem, so adding h * 0.4 puts this leaf at 90 percent of the
        // height, and h * 0.3 puts the next at 80. The yaw grows with the stem's angle, so the
        // leaves do not all point the same way.
        b.taperedBox({1.6f, 0.1f, 0.5f}, {1.6f, 0.0f}, {0.0f, 0.0f}, leaf,
                     at(p + glm::vec3(0.6f, h * 0.4f, 0.0f), {0.0f, 60.0f * a, 20.0f}));
        b.taperedBox({1.4f, 0.1f, 0.5f}, {1.4f, 0.0f}, {0.0f, 0.0f}, leaf,
                     at(p + glm::vec3(-0.5f, h * 0.3f, 0.0f), {0.0f, 90.0f * a, -20.0f}));
    }
}

void rock(MeshBuilder& b, const glm::vec4& color) {
    // Partly buried, like the bush, so the rounded underside leaves no gap on the ground.
    b.sphere(1.8f, 0, color, at({0.0f, 0.6f, 0.0f}, {10.0f, 30.0f, 0.0f}, {1.3f, 0.7f, 1.0f}));
    b.sphere(1.1f, 0, lighten(color, 0.1f), at({1.6f, 0.4f, 0.7f}, {0.0f, 70.0f, 15.0f}, {1.2f, 0.7f, 1.0f}));
}

// Street lamps along the roads; China's carry red lanterns, Japan's are stone lanterns.
void streetLamp(MeshBuilder& b, Country c) {
    // The stone lantern is a stack of its own, a little over 5 units high against 9 for the pole,
    // and returns early so that no pole or arm is added.
    if (c == Country::Japan) {
        const glm::vec4 stone = rgb(0xb8b5ad);
        b.box({1.6f, 0.5f, 1.6f}, stone, at({0.0f, 0.25f, 0.0f}));
        b.cylinder(0.45f, 2.4f, 6, stone, at({0.0f, 1.7f, 0.0f}));
        b.box({1.5f, 1.2f, 1.5f}, rgb(0xfff3bf), at({0.0f, 3.5f, 0.0f}));
        b.taperedBox({2.6f, 0.8f, 2.6f}, {0.4f, 0.4f}, {0.0f, 0.0f}, stone, at({0.0f, 4.5f, 0.0f}));
        b.sphere(0.3f, 0, stone, at({0.0f, 5.0f, 0.0f}));
        return;
    }
    const glm::vec4 pole = c == Country::China ? rgb(0x343a40) : rgb(0x6c7a89);
    b.cylinder(0.28f, 9.0f, 6, pole, at({0.0f, 4.5f, 0.0f}));
    // The arm and lamp head reach out towards +z, so the caller has to turn that side to what
    // should be lit.
    b.box({0.25f, 0.25f, 2.6f}, pole, at({0.0f, 8.9f, 1.2f}));
    b.roundedBox({1.0f, 0.5f, 1.4f}, 0.15f, rgb(0xfff3bf), at({0.0f, 8.7f, 2.4f}));
    if (c == Country::China) {
        for (float z : {-0.2f}) {
            // Stretched by 1.2, the lantern spans about 5.84 to 7.76, and the gold caps at 5.8 and
            // 7.8 close its ends. Resizing it means moving both caps.
            b.sphere(0.8f, 1, rgb(0xe03131), at({0.0f, 6.8f, z}, glm::vec3(0.0f), {1.0f, 1.2f, 1.0f}));
            b.cylinder(0.5f, 0.2f, 8, rgb(0xfcc419), at({0.0f, 7.8f, z}));
            b.cylinder(0.5f, 0.2f, 8, rgb(0xfcc419), at({0.0f, 5.8f, z}));
        }
    }
}

void fencePanel(MeshBuilder& b, Country c, const glm::vec4& color) {
    // One panel, 6 units long along x.
    switch (c) {
        case Country::Usa:
            for (int i = 0; i < 6; ++i) {
                // Pickets stand 1 unit apart from -2.5 to 2.5, half a step short of each end, so
                // the spacing carries on unbroken into a panel placed 6 units further along.
                const float x = -2.5f + static_cast<float>(i);
                b.box({0.5f, 1.8f, 0.2f}, color, at({x, 0.9f, 0.0f}));
                b.taperedBox({0.5f, 0.3f, 0.2f}, {0.0f, 0.2f}, {0.0f, 0.0f}, color, at({x, 1.95f, 0.0f}));
            }
            for (float y : {0.6f, 1.4f}) b.box({6.0f, 0.25f, 0.15f}, color, at({0.0f, y, 0.15f}));
            break;
        case Country::China:
            // The only post is at the left end; in a row, the next panel's post finishes the right
            // end of this one. The Australian panel works the same way.
            b.box({0.5f, 2.2f, 0.5f}, color, at({-2.75f, 1.1f, 0.0f}));
            b.box({6.0f, 0.3f, 0.3f}, color, at({0.0f, 1.9f, 0.0f}));
            b.box({6.0f, 0.2f, 0.2f}, rgb(0xfcc419), at({0.0f, 1.2f, 0.0f}));
            b.box({6.0f, 0.3f, 0.3f}, color, at({0.0f, 0.5f, 0.0f}));
            break;
        case Country::Australia:
            b.box({0.35f, 1.8f, 0.35f}, color, at({-2.75f, 0.9f, 0.0f}));
            for (float y : {0.6f, 1.1f, 1.6f})
                b.box({6.0f, 0.06f, 0.06f}, rgb(0xadb5bd), at({0.0f, y, 0.0f}));
            break;
        case Country::Japan:
            // Ten canes at 0.6 apart run from -2.7 to 2.7, leaving half a gap at both ends. The
            // even count also keeps the two shades alternating across panels.
            for (int i = 0; i < 10; ++i)
                b.cylinder(0.17f, 1.9f, 5, i % 2 ? color : lighten(color, 0.1f),
                           at({-2.7f + 0.6f * static_cast<float>(i), 0.95f, 0.0f}));
            for (float y : {0.5f, 1.5f}) b.box({6.0f, 0.15f, 0.35f}, rgb(0x7a5c3a), at({0.0f, y, 0.0f}));
            break;
    }
}

// ---------------------------------------------------------------- landmarks

void waterTower(MeshBuilder& b) {
    const glm::vec4 steel = rgb(0xced4da), tank = rgb(0x74c0fc);
    for (int i = 0; i < 4; ++i) {
        // Quarter turns plus an eighth put the legs on the diagonals, at about 2.8 on x and z.
        // They end at y = 16, where the tank begins.
        const float a = 1.5708f * static_cast<float>(i) + 0.785f;
        b.cylinder(0.35f, 16.0f, 5, steel, at({std::cos(a) * 4.0f, 8.0f, std::sin(a) * 4.0f}));
    }
    b.cylinder(6.0f, 7.0f, 14, tank, at({0.0f, 19.5f, 0.0f}));
    b.cone(6.4f, 3.0f, 14, rgb(0xf1f3f5), at({0.0f, 24.5f, 0.0f}));
    // Slightly wider than the tank, 6.1 against 6.0, so the band shows outside it.
    b.cylinder(6.1f, 1.0f, 14, rgb(0xff6b6b), at({0.0f, 19.5f, 0.0f}));
}

void flagPole(MeshBuilder& b) {
    b.cylinder(0.25f, 18.0f, 6, rgb(0xdee2e6), at({0.0f, 9.0f, 0.0f}));
    b.sphere(0.45f, 0, rgb(0xfcc419), at({0.0f, 18.2f, 0.0f}));
    // Stripes are as high as their spacing, 0.55, so they meet without gaps. Even ones are red,
    // which makes both the first and the seventh red.
    for (int i = 0; i < 7; ++i)
        b.box({7.0f, 0.55f, 0.1f}, i % 2 ? rgb(0xffffff) : rgb(0xe03131),
              at({3.6f, 17.4f - 0.55f * static_cast<float>(i), 0.0f}));
    // Thicker than the stripes, 0.14 against 0.1, so it covers them on both faces of the flag.
    b.box({3.0f, 2.2f, 0.14f}, rgb(0x1c3f94), at({1.6f, 16.5f, 0.0f}));
}

void billboard(MeshBuilder& b) {
    for (float x : {-5.0f, 5.0f}) b.box({0.6f, 9.0f, 0.6f}, rgb(0x868e96), at({x, 4.5f, 0.0f}));
    b.box({16.0f, 7.0f, 0.6f}, rgb(0xffffff), at({0.0f, 11.5f, 0.0f}));
    // The picture faces -z: each layer lies further that way than the one behind it, which keeps
    // the surfaces from coinciding and flickering.
    b.box({15.0f, 6.0f, 0.2f}, rgb(0x4dabf7), at({0.0f, 11.5f, -0.4f}));
    b.sphere(2.2f, 1, rgb(0xffffff), at({-4.0f, 11.5f, -0.5f}, glm::vec3(0.0f), {1.0f, 1.0f, 0.3f}));
    b.box({7.0f, 1.2f, 0.2f}, rgb(0xffd43b), at({2.8f, 12.6f, -0.55f}));
    b.box({5.0f, 0.8f, 0.2f}, rgb(0xffffff), at({2.0f, 10.6f, -0.55f}));
}

// A gate over the road: red posts under a tiled roof.
void paifang(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xd9363e), roofTile = rgb(0x2f9e77), gold = rgb(0xfcc419);
    // The posts stand at z = -8 and 8, so the road must pass along x; the footings leave 13.6
    // units free between them.
    for (float z : {-8.0f, 8.0f}) {
        b.cylinder(0.9f, 13.0f, 8, red, at({0.0f, 6.5f, z}));
        b.box({2.4f, 1.0f, 2.4f}, rgb(0xadb5bd), at({0.0f, 0.5f, z}));
    }
    b.box({1.4f, 1.2f, 20.0f}, red, at({0.0f, 10.6f, 0.0f}));
    b.box({0.6f, 2.0f, 6.0f}, gold, at({-0.5f, 12.2f, 0.0f}));
    b.taperedBox({4.6f, 1.8f, 24.0f}, {1.0f, 20.0f}, {0.0f, 0.0f}, roofTile, at({0.0f, 14.2f, 0.0f}));
    b.box({1.0f, 0.5f, 21.0f}, gold, at({0.0f, 15.2f, 0.0f}));
}

void pavilion(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xd9363e), tile = rgb(0x2f9e77), gold = rgb(0xfcc419);
    b.box({14.0f, 1.0f, 14.0f}, rgb(0xced4da), at({0.0f, 0.5f, 0.0f}));
    for (float x : {-5.0f, 5.0f})
        for (float z : {-5.0f, 5.0f}) b.cylinder(0.6f, 7.0f, 8, red, at({x, 4.5f, z}));
    b.taperedBox({16.0f, 2.5f, 16.0f}, {8.0f, 8.0f}, {0.0f, 0.0f}, tile, at({0.0f, 9.2f, 0.0f}));
    // The upper roof's base is 9 wide on a lower roof that narrows to 8, which gives it a small
    // overhanging eave.
    b.taperedBox({9.0f, 2.5f, 9.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, tile, at({0.0f, 11.6f, 0.0f}));
    b.sphere(0.8f, 0, gold, at({0.0f, 13.3f, 0.0f}));
}

void torii(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xe8453c), black = rgb(0x2b2b2b);
    for (float z : {-7.0f, 7.0f}) {
        b.cylinder(0.75f, 12.0f, 8, red, at({0.0f, 6.0f, z}));
        b.cylinder(0.95f, 1.0f, 8, black, at({0.0f, 0.5f, z}));
    }
    b.box({1.0f, 0.9f, 17.0f}, red, at({0.0f, 9.6f, 0.0f}));
    // Here the top is larger than the base, 22 against 21 long, so the lintel flares outwards
    // under the black cap.
    b.taperedBox({1.6f, 1.1f, 21.0f}, {1.8f, 22.0f}, {0.0f, 0.0f}, red, at({0.0f, 12.0f, 0.0f}));
    b.box({1.9f, 0.5f, 22.4f}, black, at({0.0f, 12.8f, 0.0f}));
    b.box({0.6f, 2.2f, 0.9f}, black, at({0.0f, 10.9f, 0.0f}));
}

void windmill(MeshBuilder& b) {
    const glm::vec4 steel = rgb(0xadb5bd);
    b.frustum(2.4f, 0.4f, 16.0f, 4, steel, at({0.0f, 8.0f, 0.0f}));
    b.frustum(2.5f, 0.5f, 16.0f, 4, rgb(0x868e96), at({0.0f, 8.0f, 0.0f}, {0.0f, 45.0f, 0.0f}));
    // Blades and tail share this frame, so turning or moving it carries the whole wheel along.
    const glm::mat4 hub = at({0.0f, 16.5f, -0.8f}, {0.0f, 45.0f, 0.0f});
    for (int i = 0; i < 12; ++i)
        b.box(
            {0.5f, 3.6f, 0.1f}, rgb(0xf1f3f5),
            hub * at(glm::vec3(0.0f), {0.0f, 0.0f, 30.0f * static_cast<float>(i)}) * at({0.0f, 2.2f, 0.0f}));
    b.box({0.4f, 0.8f, 4.0f}, rgb(0xe03131), hub * at({0.0f, 0.0f, 2.4f}));
    b.cylinder(3.0f, 2.0f, 10, rgb(0x5c7cfa), at({5.0f, 1.0f, 3.0f}));
}

void redRock(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xd9733f);
    b.taperedBox({60.0f, 14.0f, 26.0f}, {46.0f, 16.0f}, {2.0f, 0.0f}, red, at({0.0f, 7.0f, 0.0f}));
    // Shifted by 2 in x to match the offset of the tapered body's top, and half sunk into it.
    b.roundedBox({44.0f, 3.0f, 14.0f}, 1.4f, lighten(red, 0.08f), at({2.0f, 14.0f, 0.0f}));
    // At y = 4 the body has narrowed to 56 long, so this full-width band stands out as a ledge all
    // round.
    b.box({60.5f, 1.0f, 26.5f}, lighten(red, -0.1f), at({0.0f, 4.0f, 0.0f}));
}

void shrine(MeshBuilder& b) {
    const glm::vec4 wood = rgb(0xc49a6c), roofTile = rgb(0x495057);
    b.box({12.0f, 1.2f, 10.0f}, rgb(0xced4da), at({0.0f, 0.6f, 0.0f}));
    b.box({9.0f, 5.0f, 7.0f}, wood, at({0.0f, 3.7f, 0.0f}));
    // Stands 0.15 proud of the wall, whose face is at z = -3.5; this makes -z the front.
    b.box({7.0f, 3.0f, 0.2f}, rgb(0xfff9db), at({0.0f, 3.5f, -3.55f}));
    b.roof({13.0f, 3.6f, 11.0f}, roofTile, at({0.0f, 8.0f, 0.0f}));
    b.box({13.4f, 0.4f, 0.6f}, rgb(0xfcc419), at({0.0f, 9.8f, 0.0f}));
}

void bench(MeshBuilder& b) {
    const glm::vec4 wood = rgb(0xc98b55), iron = rgb(0x495057);
    b.box({4.0f, 0.25f, 1.4f}, wood, at({0.0f, 1.0f, 0.0f}));
    // The backrest is on the +z side, so whoever sits here looks towards -z.
    b.box({4.0f, 0.9f, 0.25f}, wood, at({0.0f, 1.7f, 0.6f}));
    for (float x : {-1.7f, 1.7f}) b.box({0.25f, 1.0f, 1.4f}, iron, at({x, 0.5f, 0.0f}));
}

void fountain(MeshBuilder& b) {
    const glm::vec4 stone = rgb(0xdee2e6), water = rgb(0x74c0fc);
    b.cylinder(6.0f, 1.0f, 16, stone, at({0.0f, 0.5f, 0.0f}));
    // The water rises 0.1 above the stone, since the basin is a solid cylinder and would hide a
    // lower surface. The upper bowl does the same.
    b.cylinder(5.2f, 0.2f, 16, water, at({0.0f, 1.0f, 0.0f}));
    b.cylinder(0.8f, 3.0f, 8, stone, at({0.0f, 2.0f, 0.0f}));
    b.cylinder(2.4f, 0.5f, 12, stone, at({0.0f, 3.4f, 0.0f}));
    b.cylinder(2.0f, 0.2f, 12, water, at({0.0f, 3.65f, 0.0f}));
    b.cone(0.6f, 1.6f, 8, lighten(water, 0.4f), at({0.0f, 4.4f, 0.0f}));
}

}  // namespace art::props
