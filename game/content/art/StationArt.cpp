// The station's ground: grass, the entrance roads, the yards the bays and the casino stand on,
// trees and street furniture in each country's flavour; the parking places and the cover over a
// locked object.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "game/content/Art.h"
#include "game/content/StationLayout.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using namespace art::kit;

namespace {
constexpr float kRoadWidth = 9.0f;
constexpr float kGroundLeft = -800.0f, kGroundRight = 800.0f, kGroundNear = -420.0f, kGroundFar = 860.0f;

const glm::vec4 kAsphalt = rgb(0x5d6472);
const glm::vec4 kSidewalk = rgb(0xe4e8ee);
const glm::vec4 kKerb = rgb(0xf8f9fb);
const glm::vec4 kPaint = rgb(0xffffff);
const glm::vec4 kTrunk = rgb(0x8d5a3b);

enum class Country { Usa, China, Australia, Japan };

struct Look {
    glm::vec4 grass, grassDark, grassLight;
    glm::vec4 leaves[3];
    glm::vec4 fence;
    glm::vec4 centreLine;
};

Look lookOf(Country c) {
    switch (c) {
        case Country::China:
            return {rgb(0x8fd49a), rgb(0x74c286), rgb(0xaee3b2), {rgb(0x4caf6a), rgb(0x3e9c5c), rgb(0x69c07f)},
                    rgb(0xd9363e), rgb(0xffffff)};
        case Country::Australia:
            return {rgb(0xdcc882), rgb(0xcfae66), rgb(0xe8d9a0), {rgb(0x8fb996), rgb(0x7aa883), rgb(0xa4c8a0)},
                    rgb(0x9c7350), rgb(0xffd43b)};
        case Country::Japan:
            return {rgb(0xa5da83), rgb(0x8ccc6c), rgb(0xc0e6a2), {rgb(0xffb3c7), rgb(0xff99b4), rgb(0xffc9d6)},
                    rgb(0xc9a46a), rgb(0xffffff)};
        case Country::Usa:
        default:
            return {rgb(0x9ed36a), rgb(0x86c455), rgb(0xb5de85), {rgb(0x5cb85c), rgb(0x4aa54e), rgb(0x78c76a)},
                    rgb(0xffffff), rgb(0xffd43b)};
    }
}

// ---------------------------------------------------------------- where props may not stand

struct Area {
    float x0, z0, x1, z1;
    bool contains(float x, float z, float margin) const {
        return x > x0 - margin && x < x1 + margin && z > z0 - margin && z < z1 + margin;
    }
};

// Roads, yards and buildings, with room behind them (up the screen) for what tall props would hide.
std::vector<Area> keepClear() {
    std::vector<Area> areas;
    for (int o = 0; o < 3; ++o) {
        const float z = layout::BandZ[o];
        areas.push_back({kGroundLeft, z - 16.0f, o == 2 ? kGroundRight : -70.0f, z + 10.0f});
        if (o < 2) {
            areas.push_back({-96.0f, z + 12.0f, kGroundRight, z + layout::laneZ(5) + 16.0f});
            areas.push_back({-176.0f, z, -92.0f, z + 36.0f});
        } else {
            areas.push_back({-70.0f, z + 8.0f, 44.0f, z + 110.0f});
        }
    }
    return areas;
}

bool clear(const std::vector<Area>& areas, float x, float z, float margin) {
    for (const Area& a : areas)
        if (a.contains(x, z, margin)) return false;
    return true;
}

// ---------------------------------------------------------------- props, each built once

void roundTree(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    b.cylinder(0.7f, 4.0f, 6, kTrunk, at({0.0f, 2.0f, 0.0f}));
    b.sphere(3.6f, 1, a, at({0.0f, 6.2f, 0.0f}));
    b.sphere(2.4f, 1, c, at({1.6f, 7.6f, -1.0f}));
    b.sphere(2.2f, 1, lighten(a, -0.08f), at({-1.7f, 5.6f, 1.2f}));
}

void pine(MeshBuilder& b, const glm::vec4& a) {
    b.cylinder(0.6f, 3.0f, 6, kTrunk, at({0.0f, 1.5f, 0.0f}));
    b.cone(3.8f, 5.0f, 7, lighten(a, -0.12f), at({0.0f, 5.0f, 0.0f}));
    b.cone(3.0f, 4.4f, 7, a, at({0.0f, 7.6f, 0.0f}));
    b.cone(2.1f, 3.6f, 7, lighten(a, 0.1f), at({0.0f, 10.0f, 0.0f}));
}

void bush(MeshBuilder& b, const glm::vec4& a) {
    b.sphere(1.8f, 0, a, at({0.0f, 1.1f, 0.0f}, glm::vec3(0.0f), {1.0f, 0.8f, 1.0f}));
    b.sphere(1.3f, 0, lighten(a, 0.1f), at({1.4f, 0.9f, 0.4f}));
    b.sphere(1.2f, 0, lighten(a, -0.08f), at({-1.2f, 0.8f, -0.5f}));
}

void flowers(MeshBuilder& b, const glm::vec4& leaf) {
    b.sphere(1.4f, 0, leaf, at({0.0f, 0.6f, 0.0f}, glm::vec3(0.0f), {1.2f, 0.5f, 1.0f}));
    const int colors[4] = {0xff6b8b, 0xffd43b, 0xffffff, 0xcc5de8};
    for (int i = 0; i < 6; ++i) {
        const float a = 1.05f * static_cast<float>(i);
        b.sphere(0.38f, 0, rgb(colors[i % 4]), at({std::cos(a) * 1.0f, 1.15f, std::sin(a) * 0.8f}));
    }
}

void palm(MeshBuilder& b) {
    const glm::vec4 trunk = rgb(0xb08457), frond = rgb(0x52b34f);
    glm::vec3 p(0.0f);
    for (int i = 0; i < 5; ++i) {
        const float lean = 5.0f + 4.0f * static_cast<float>(i);
        b.frustum(0.65f - 0.06f * static_cast<float>(i), 0.55f - 0.06f * static_cast<float>(i), 2.4f, 6,
                  i % 2 ? trunk : lighten(trunk, -0.1f), at(p + glm::vec3(0.0f, 1.2f, 0.0f), {0.0f, 0.0f, -lean}));
        p += glm::vec3(std::sin(glm::radians(lean)) * 2.3f, std::cos(glm::radians(lean)) * 2.3f, 0.0f);
    }
    for (int i = 0; i < 7; ++i) {
        const float yaw = 51.4f * static_cast<float>(i);
        b.taperedBox({1.2f, 0.15f, 5.2f}, {0.2f, 4.6f}, {0.0f, 0.3f}, i % 2 ? frond : lighten(frond, 0.12f),
                     at(p, {0.0f, yaw, 0.0f}) * at({0.0f, -0.6f, 2.4f}, {22.0f, 0.0f, 0.0f}));
    }
    b.sphere(0.6f, 0, rgb(0x7a5230), at(p + glm::vec3(0.0f, -0.4f, 0.0f)));
}

void eucalyptus(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    const glm::vec4 bark = rgb(0xe9e1d4);
    b.frustum(0.7f, 0.4f, 8.0f, 6, bark, at({0.0f, 4.0f, 0.0f}));
    b.cylinder(0.25f, 3.5f, 5, bark, at({0.8f, 7.0f, 0.0f}, {0.0f, 0.0f, -30.0f}));
    b.sphere(2.6f, 0, a, at({0.0f, 9.4f, 0.0f}, glm::vec3(0.0f), {1.3f, 0.8f, 1.2f}));
    b.sphere(2.0f, 0, c, at({2.2f, 8.6f, 0.8f}, glm::vec3(0.0f), {1.2f, 0.7f, 1.1f}));
    b.sphere(1.8f, 0, lighten(a, -0.1f), at({-1.8f, 8.0f, -0.6f}, glm::vec3(0.0f), {1.2f, 0.7f, 1.1f}));
}

void cherry(MeshBuilder& b, const glm::vec4& a, const glm::vec4& c) {
    b.cylinder(0.6f, 3.4f, 6, rgb(0x6e4a3a), at({0.0f, 1.7f, 0.0f}));
    b.cylinder(0.3f, 2.8f, 5, rgb(0x6e4a3a), at({1.0f, 4.0f, 0.0f}, {0.0f, 0.0f, -35.0f}));
    b.cylinder(0.3f, 2.8f, 5, rgb(0x6e4a3a), at({-0.9f, 4.0f, 0.3f}, {0.0f, 0.0f, 35.0f}));
    b.sphere(2.6f, 1, a, at({1.6f, 5.8f, 0.0f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
    b.sphere(2.4f, 1, c, at({-1.6f, 5.6f, 0.4f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
    b.sphere(2.2f, 1, lighten(a, 0.1f), at({0.0f, 6.9f, -0.6f}, glm::vec3(0.0f), {1.1f, 0.8f, 1.0f}));
}

void bamboo(MeshBuilder& b) {
    const glm::vec4 stem = rgb(0x7fb84a), leaf = rgb(0x5da33c);
    for (int i = 0; i < 6; ++i) {
        const float a = 1.1f * static_cast<float>(i), r = 0.6f + 0.5f * static_cast<float>(i % 3);
        const float h = 7.0f + static_cast<float>(i % 3) * 1.6f;
        const glm::vec3 p(std::cos(a) * r, h * 0.5f, std::sin(a) * r);
        b.cylinder(0.22f, h, 5, stem, at(p));
        b.taperedBox({1.6f, 0.1f, 0.5f}, {1.6f, 0.0f}, {0.0f, 0.0f}, leaf, at(p + glm::vec3(0.6f, h * 0.4f, 0.0f), {0.0f, 60.0f * a, 20.0f}));
        b.taperedBox({1.4f, 0.1f, 0.5f}, {1.4f, 0.0f}, {0.0f, 0.0f}, leaf, at(p + glm::vec3(-0.5f, h * 0.3f, 0.0f), {0.0f, 90.0f * a, -20.0f}));
    }
}

void rock(MeshBuilder& b, const glm::vec4& color) {
    b.sphere(1.8f, 0, color, at({0.0f, 0.6f, 0.0f}, {10.0f, 30.0f, 0.0f}, {1.3f, 0.7f, 1.0f}));
    b.sphere(1.1f, 0, lighten(color, 0.1f), at({1.6f, 0.4f, 0.7f}, {0.0f, 70.0f, 15.0f}, {1.2f, 0.7f, 1.0f}));
}

// Street lamps along the roads; China's carry red lanterns, Japan's are stone lanterns.
void streetLamp(MeshBuilder& b, Country c) {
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
    b.box({0.25f, 0.25f, 2.6f}, pole, at({0.0f, 8.9f, 1.2f}));
    b.roundedBox({1.0f, 0.5f, 1.4f}, 0.15f, rgb(0xfff3bf), at({0.0f, 8.7f, 2.4f}));
    if (c == Country::China) {
        for (float z : {-0.2f}) {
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
                const float x = -2.5f + static_cast<float>(i);
                b.box({0.5f, 1.8f, 0.2f}, color, at({x, 0.9f, 0.0f}));
                b.taperedBox({0.5f, 0.3f, 0.2f}, {0.0f, 0.2f}, {0.0f, 0.0f}, color, at({x, 1.95f, 0.0f}));
            }
            for (float y : {0.6f, 1.4f}) b.box({6.0f, 0.25f, 0.15f}, color, at({0.0f, y, 0.15f}));
            break;
        case Country::China:
            b.box({0.5f, 2.2f, 0.5f}, color, at({-2.75f, 1.1f, 0.0f}));
            b.box({6.0f, 0.3f, 0.3f}, color, at({0.0f, 1.9f, 0.0f}));
            b.box({6.0f, 0.2f, 0.2f}, rgb(0xfcc419), at({0.0f, 1.2f, 0.0f}));
            b.box({6.0f, 0.3f, 0.3f}, color, at({0.0f, 0.5f, 0.0f}));
            break;
        case Country::Australia:
            b.box({0.35f, 1.8f, 0.35f}, color, at({-2.75f, 0.9f, 0.0f}));
            for (float y : {0.6f, 1.1f, 1.6f}) b.box({6.0f, 0.06f, 0.06f}, rgb(0xadb5bd), at({0.0f, y, 0.0f}));
            break;
        case Country::Japan:
            for (int i = 0; i < 10; ++i)
                b.cylinder(0.17f, 1.9f, 5, i % 2 ? color : lighten(color, 0.1f), at({-2.7f + 0.6f * static_cast<float>(i), 0.95f, 0.0f}));
            for (float y : {0.5f, 1.5f}) b.box({6.0f, 0.15f, 0.35f}, rgb(0x7a5c3a), at({0.0f, y, 0.0f}));
            break;
    }
}

// ---------------------------------------------------------------- landmarks

void waterTower(MeshBuilder& b) {
    const glm::vec4 steel = rgb(0xced4da), tank = rgb(0x74c0fc);
    for (int i = 0; i < 4; ++i) {
        const float a = 1.5708f * static_cast<float>(i) + 0.785f;
        b.cylinder(0.35f, 16.0f, 5, steel, at({std::cos(a) * 4.0f, 8.0f, std::sin(a) * 4.0f}));
    }
    b.cylinder(6.0f, 7.0f, 14, tank, at({0.0f, 19.5f, 0.0f}));
    b.cone(6.4f, 3.0f, 14, rgb(0xf1f3f5), at({0.0f, 24.5f, 0.0f}));
    b.cylinder(6.1f, 1.0f, 14, rgb(0xff6b6b), at({0.0f, 19.5f, 0.0f}));
}

void flagPole(MeshBuilder& b) {
    b.cylinder(0.25f, 18.0f, 6, rgb(0xdee2e6), at({0.0f, 9.0f, 0.0f}));
    b.sphere(0.45f, 0, rgb(0xfcc419), at({0.0f, 18.2f, 0.0f}));
    for (int i = 0; i < 7; ++i)
        b.box({7.0f, 0.55f, 0.1f}, i % 2 ? rgb(0xffffff) : rgb(0xe03131), at({3.6f, 17.4f - 0.55f * static_cast<float>(i), 0.0f}));
    b.box({3.0f, 2.2f, 0.14f}, rgb(0x1c3f94), at({1.6f, 16.5f, 0.0f}));
}

void billboard(MeshBuilder& b) {
    for (float x : {-5.0f, 5.0f}) b.box({0.6f, 9.0f, 0.6f}, rgb(0x868e96), at({x, 4.5f, 0.0f}));
    b.box({16.0f, 7.0f, 0.6f}, rgb(0xffffff), at({0.0f, 11.5f, 0.0f}));
    b.box({15.0f, 6.0f, 0.2f}, rgb(0x4dabf7), at({0.0f, 11.5f, -0.4f}));
    b.sphere(2.2f, 1, rgb(0xffffff), at({-4.0f, 11.5f, -0.5f}, glm::vec3(0.0f), {1.0f, 1.0f, 0.3f}));
    b.box({7.0f, 1.2f, 0.2f}, rgb(0xffd43b), at({2.8f, 12.6f, -0.55f}));
    b.box({5.0f, 0.8f, 0.2f}, rgb(0xffffff), at({2.0f, 10.6f, -0.55f}));
}

// A gate over the road: red posts under a tiled roof.
void paifang(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xd9363e), roofTile = rgb(0x2f9e77), gold = rgb(0xfcc419);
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
    b.taperedBox({1.6f, 1.1f, 21.0f}, {1.8f, 22.0f}, {0.0f, 0.0f}, red, at({0.0f, 12.0f, 0.0f}));
    b.box({1.9f, 0.5f, 22.4f}, black, at({0.0f, 12.8f, 0.0f}));
    b.box({0.6f, 2.2f, 0.9f}, black, at({0.0f, 10.9f, 0.0f}));
}

void windmill(MeshBuilder& b) {
    const glm::vec4 steel = rgb(0xadb5bd);
    b.frustum(2.4f, 0.4f, 16.0f, 4, steel, at({0.0f, 8.0f, 0.0f}));
    b.frustum(2.5f, 0.5f, 16.0f, 4, rgb(0x868e96), at({0.0f, 8.0f, 0.0f}, {0.0f, 45.0f, 0.0f}));
    const glm::mat4 hub = at({0.0f, 16.5f, -0.8f}, {0.0f, 45.0f, 0.0f});
    for (int i = 0; i < 12; ++i)
        b.box({0.5f, 3.6f, 0.1f}, rgb(0xf1f3f5), hub * at(glm::vec3(0.0f), {0.0f, 0.0f, 30.0f * static_cast<float>(i)}) * at({0.0f, 2.2f, 0.0f}));
    b.box({0.4f, 0.8f, 4.0f}, rgb(0xe03131), hub * at({0.0f, 0.0f, 2.4f}));
    b.cylinder(3.0f, 2.0f, 10, rgb(0x5c7cfa), at({5.0f, 1.0f, 3.0f}));
}

void redRock(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xd9733f);
    b.taperedBox({60.0f, 14.0f, 26.0f}, {46.0f, 16.0f}, {2.0f, 0.0f}, red, at({0.0f, 7.0f, 0.0f}));
    b.roundedBox({44.0f, 3.0f, 14.0f}, 1.4f, lighten(red, 0.08f), at({2.0f, 14.0f, 0.0f}));
    b.box({60.5f, 1.0f, 26.5f}, lighten(red, -0.1f), at({0.0f, 4.0f, 0.0f}));
}

void shrine(MeshBuilder& b) {
    const glm::vec4 wood = rgb(0xc49a6c), roofTile = rgb(0x495057);
    b.box({12.0f, 1.2f, 10.0f}, rgb(0xced4da), at({0.0f, 0.6f, 0.0f}));
    b.box({9.0f, 5.0f, 7.0f}, wood, at({0.0f, 3.7f, 0.0f}));
    b.box({7.0f, 3.0f, 0.2f}, rgb(0xfff9db), at({0.0f, 3.5f, -3.55f}));
    b.roof({13.0f, 3.6f, 11.0f}, roofTile, at({0.0f, 8.0f, 0.0f}));
    b.box({13.4f, 0.4f, 0.6f}, rgb(0xfcc419), at({0.0f, 9.8f, 0.0f}));
}

// ---------------------------------------------------------------- the ground

void road(MeshBuilder& b, float x0, float x1, float z, const Look& look) {
    const float len = x1 - x0, mid = (x0 + x1) * 0.5f, h = kRoadWidth * 0.5f;
    b.plane({len, kRoadWidth}, kAsphalt, at({mid, 0.03f, z}));
    for (float side : {-1.0f, 1.0f}) {
        b.box({len, 0.3f, 3.0f}, kSidewalk, at({mid, 0.15f, z + side * (h + 1.9f)}));
        b.box({len, 0.34f, 0.5f}, kKerb, at({mid, 0.17f, z + side * (h + 0.25f)}));
        b.plane({len, 0.3f}, kPaint, at({mid, 0.06f, z + side * (h - 0.6f)}));
    }
    for (float x = x0 + 4.0f; x < x1 - 4.0f; x += 12.0f) b.plane({5.0f, 0.4f}, look.centreLine, at({x, 0.06f, z}));
}

void ground(MeshBuilder& b, const Look& look, std::uint32_t seed) {
    const float w = kGroundRight - kGroundLeft, d = kGroundFar - kGroundNear;
    b.plane({w, d}, look.grass, at({(kGroundLeft + kGroundRight) * 0.5f, -0.02f, (kGroundNear + kGroundFar) * 0.5f}));
    // Soft patches of darker and lighter grass break the flat green.
    Scatter r(seed);
    for (int i = 0; i < 60; ++i) {
        const float x = r.range(-450.0f, 450.0f), z = r.range(-260.0f, 700.0f);
        const float radius = r.range(8.0f, 26.0f);
        const float squash = r.range(0.5f, 0.9f), turn = r.range(0.0f, 3.0f);
        std::vector<glm::vec3> blob;
        for (int k = 0; k < 9; ++k) {
            const float a = turn - 0.6981317f * static_cast<float>(k);
            blob.emplace_back(x + std::cos(a) * radius, -0.01f, z + std::sin(a) * radius * squash);
        }
        b.polygon(blob, i % 2 ? look.grassDark : look.grassLight);
    }
    // The entrance roads of the wash and the pumps end where the first lane turns off; the
    // casino's road runs through.
    for (int o = 0; o < 2; ++o) road(b, kGroundLeft, layout::LaneTurnX + kRoadWidth * 0.5f, layout::BandZ[o], look);
    road(b, kGroundLeft, kGroundRight, layout::BandZ[2], look);
    // The casino's plaza.
    b.plane({110.0f, 84.0f}, rgb(0xf1e3d3), at({-14.0f, 0.005f, layout::BandZ[2] + 50.0f}));
    b.plane({114.0f, 1.2f}, rgb(0xd4af7a), at({-14.0f, 0.01f, layout::BandZ[2] + 8.4f}));
}

// Props stand as their own objects sharing one mesh per kind: the renderer draws each kind in one
// instanced call and skips what is off screen.
struct Placer {
    GameObject& parent;
    int count = 0;
    void put(const std::shared_ptr<const engine::Mesh>& m, const glm::vec3& p, float yaw = 0.0f, float scale = 1.0f) {
        GameObject* o = parent.createChild("Prop" + std::to_string(count++));
        o->transform().setLocalPosition(p);
        o->transform().setLocalEulerAngles({0.0f, yaw, 0.0f});
        if (scale != 1.0f) o->transform().setLocalScale(glm::vec3(scale));
        show(*o, m);
    }
};

void scatterProps(Placer& place, Country country, const Look& look, std::uint32_t seed) {
    const auto areas = keepClear();
    const std::string c = std::to_string(static_cast<int>(country));
    const auto tree = mesh("prop/tree/" + c, [&](MeshBuilder& t) { roundTree(t, look.leaves[0], look.leaves[2]); });
    const auto tree2 = mesh("prop/tree2/" + c, [&](MeshBuilder& t) { roundTree(t, look.leaves[1], look.leaves[0]); });
    const auto pineMesh = mesh("prop/pine/" + c, [&](MeshBuilder& t) {
        pine(t, country == Country::Japan ? rgb(0x3f8f5a) : look.leaves[1]);
    });
    const auto bushMesh = mesh("prop/bush/" + c, [&](MeshBuilder& t) {
        bush(t, country == Country::Japan ? rgb(0x6cbf5a) : look.leaves[0]);
    });
    const auto flowerMesh = mesh("prop/flowers", [](MeshBuilder& t) { flowers(t, rgb(0x69b34c)); });
    const auto rockMesh = mesh("prop/rock/" + c, [&](MeshBuilder& t) {
        rock(t, country == Country::Australia ? rgb(0xd98b54) : rgb(0xb5b8bd));
    });
    std::shared_ptr<const engine::Mesh> special, special2;
    switch (country) {
        case Country::Usa: break;
        case Country::China: special = mesh("prop/bamboo", bamboo); break;
        case Country::Australia:
            special = mesh("prop/gum", [&](MeshBuilder& t) { eucalyptus(t, look.leaves[0], look.leaves[2]); });
            special2 = mesh("prop/palm", palm);
            break;
        case Country::Japan:
            special = mesh("prop/cherry", [&](MeshBuilder& t) { cherry(t, look.leaves[0], look.leaves[2]); });
            special2 = mesh("prop/bamboo", bamboo);
            break;
    }

    Scatter r(seed);
    for (int i = 0; i < 420; ++i) {
        const float x = r.range(-340.0f, 260.0f), z = r.range(-220.0f, 660.0f);
        const float roll = r.next();
        const float turn = r.range(0.0f, 360.0f), scale = r.range(0.8f, 1.25f);
        const bool small = roll > 0.72f;
        if (!clear(areas, x, z, small ? 3.0f : 7.0f)) continue;
        std::shared_ptr<const engine::Mesh> prop;
        if (small) {
            prop = roll > 0.9f ? flowerMesh : roll > 0.82f ? rockMesh : bushMesh;
        } else {
            switch (country) {
                case Country::Usa: prop = roll < 0.3f ? pineMesh : roll < 0.55f ? tree2 : tree; break;
                case Country::China: prop = roll < 0.2f ? special : roll < 0.5f ? tree2 : tree; break;
                case Country::Australia: prop = roll < 0.45f ? special : roll < 0.62f ? special2 : tree2; break;
                case Country::Japan:
                    prop = roll < 0.35f ? special : roll < 0.52f ? pineMesh : roll < 0.62f ? special2 : tree2;
                    break;
            }
        }
        place.put(prop, {x, 0.0f, z}, turn, scale);
    }
}

void fenceRow(MeshBuilder& b, Country country, const glm::vec4& color) {
    const auto panel = mesh("prop/fence/" + std::to_string(static_cast<int>(country)),
                            [&](MeshBuilder& t) { fencePanel(t, country, color); });
    for (int i = 0; i < 20; ++i) b.append(*panel, at({-57.0f + 6.0f * static_cast<float>(i), 0.0f, 0.0f}));
}

void streetFurniture(Placer& place, Country country, const Look& look) {
    const std::string c = std::to_string(static_cast<int>(country));
    const auto lampMesh = mesh("prop/lamp/" + c, [country](MeshBuilder& t) { streetLamp(t, country); });
    const auto fence = mesh("prop/fencerow/" + c, [&](MeshBuilder& t) { fenceRow(t, country, look.fence); });
    // Lamps along the far side of every road (the near side would stand in front of the cars).
    for (int o = 0; o < 3; ++o) {
        const float z = layout::BandZ[o];
        const float end = o == 2 ? 300.0f : -110.0f;
        for (float x = -400.0f; x < end; x += 36.0f) place.put(lampMesh, {x, 0.3f, z + 7.2f}, 180.0f);
    }
    // Fences between the bands and along the near edge.
    for (float z : {-30.0f, layout::BandZ[1] - 22.0f, layout::BandZ[2] - 22.0f})
        for (float x = -420.0f; x < 420.0f; x += 120.0f) place.put(fence, {x, 0.0f, z});
}

void landmarks(Placer& place, Country country) {
    switch (country) {
        case Country::Usa:
            place.put(mesh("prop/watertower", waterTower), {-230.0f, 0.0f, 110.0f});
            place.put(mesh("prop/flagpole", flagPole), {-118.0f, 0.0f, 50.0f});
            place.put(mesh("prop/billboard", billboard), {60.0f, 0.0f, 168.0f}, -45.0f);
            break;
        case Country::China:
            place.put(mesh("prop/paifang", paifang), {-240.0f, 0.0f, 0.0f});
            place.put(mesh("prop/paifang", paifang), {-240.0f, 0.0f, layout::BandZ[1]});
            place.put(mesh("prop/pavilion", pavilion), {-220.0f, 0.0f, 90.0f});
            place.put(mesh("prop/pavilion", pavilion), {70.0f, 0.0f, 470.0f}, 20.0f);
            break;
        case Country::Australia:
            place.put(mesh("prop/redrock", redRock), {-260.0f, 0.0f, 300.0f}, 20.0f);
            place.put(mesh("prop/windmill", windmill), {-130.0f, 0.0f, 70.0f});
            place.put(mesh("prop/windmill", windmill), {60.0f, 0.0f, 166.0f});
            break;
        case Country::Japan:
            place.put(mesh("prop/torii", torii), {-240.0f, 0.0f, 0.0f});
            place.put(mesh("prop/torii", torii), {-240.0f, 0.0f, layout::BandZ[1]});
            place.put(mesh("prop/shrine", shrine), {-220.0f, 0.0f, 100.0f}, 30.0f);
            break;
    }
}

// ---------------------------------------------------------------- parking

// A capital P of boxes in the xy plane.
void letterP(MeshBuilder& b, const glm::vec4& color, const glm::mat4& local) {
    b.box({0.7f, 3.6f, 0.2f}, color, local * at({-0.8f, 0.0f, 0.0f}));
    b.box({1.6f, 0.7f, 0.2f}, color, local * at({-0.2f, 1.45f, 0.0f}));
    b.box({1.6f, 0.7f, 0.2f}, color, local * at({-0.2f, 0.0f, 0.0f}));
    b.box({0.7f, 2.15f, 0.2f}, color, local * at({0.6f, 0.72f, 0.0f}));
}

void parkingLot(MeshBuilder& b, float z) {
    // The waiting box on the road.
    const float px = layout::ParkX;
    const glm::vec3 box[4] = {{px - 5.6f, 0.07f, z - 3.4f}, {px + 5.6f, 0.07f, z - 3.4f}, {px + 5.6f, 0.07f, z + 3.4f},
                              {px - 5.6f, 0.07f, z + 3.4f}};
    b.strip(box, 0.45f, rgb(0xffd43b), glm::mat4(1.0f), true);
    // The lot beside the road with its bays.
    const float x0 = layout::ParkX - 66.0f, x1 = layout::ParkX - 4.0f, z0 = z + 7.0f, z1 = z + 31.0f;
    b.plane({x1 - x0, z1 - z0}, rgb(0x6a7180), at({(x0 + x1) * 0.5f, 0.03f, (z0 + z1) * 0.5f}));
    const glm::vec3 rim[4] = {{x0, 0.0f, z0}, {x1, 0.0f, z0}, {x1, 0.0f, z1}, {x0, 0.0f, z1}};
    b.strip(rim, 0.8f, kKerb, at({0.0f, 0.2f, 0.0f}), true);
    b.box({x1 - x0, 0.35f, 0.8f}, kKerb, at({(x0 + x1) * 0.5f, 0.17f, z1}));
    for (float x = x0 + 6.0f; x < x1 - 2.0f; x += 7.0f) b.plane({0.35f, 10.0f}, kPaint, at({x, 0.06f, z1 - 6.0f}));
    b.plane({x1 - x0 - 4.0f, 0.35f}, kPaint, at({(x0 + x1) * 0.5f, 0.06f, z1 - 11.0f}));
    // A P sign at the lot's corner, turned to the camera.
    const glm::mat4 sign = at({x0 + 3.0f, 0.0f, z1 - 2.0f}, {0.0f, 45.0f, 0.0f});
    b.cylinder(0.25f, 7.0f, 6, rgb(0xadb5bd), sign * at({0.0f, 3.5f, 0.0f}));
    b.roundedBox({4.4f, 4.4f, 0.4f}, 0.5f, rgb(0x1c7ed6), sign * at({0.0f, 8.4f, 0.0f}));
    b.roundedBox({4.8f, 4.8f, 0.3f}, 0.6f, kPaint, sign * at({0.0f, 8.4f, 0.1f}));
    letterP(b, kPaint, sign * at({0.1f, 8.4f, -0.25f}));
}

void casinoDropOff(MeshBuilder& b) {
    const float z = layout::BandZ[2], x = layout::CasinoStopX;
    // Hatched stop on the road and a red carpet up to the door.
    const glm::vec3 box[4] = {{x - 6.0f, 0.07f, z - 3.4f}, {x + 6.0f, 0.07f, z - 3.4f}, {x + 6.0f, 0.07f, z + 3.4f},
                              {x - 6.0f, 0.07f, z + 3.4f}};
    b.strip(box, 0.45f, rgb(0xffd43b), glm::mat4(1.0f), true);
    b.box({8.0f, 0.12f, 12.0f}, rgb(0xc92a2a), at({x + 6.0f, 0.36f, z + 13.0f}));
    b.box({8.6f, 0.1f, 12.0f}, rgb(0xfcc419), at({x + 6.0f, 0.33f, z + 13.0f}));
    for (float side : {-1.0f, 1.0f})
        for (float dz : {8.0f, 13.0f, 18.0f}) {
            const glm::vec3 p(x + 6.0f + side * 5.0f, 0.0f, z + dz);
            b.cylinder(0.3f, 2.4f, 6, rgb(0xfcc419), at(p + glm::vec3(0.0f, 1.2f, 0.0f)));
            b.sphere(0.45f, 0, rgb(0xffe066), at(p + glm::vec3(0.0f, 2.6f, 0.0f)));
        }
    for (float dz : {10.5f, 15.5f}) b.box({0.2f, 0.2f, 5.0f}, rgb(0xa61e4d), at({x + 1.0f, 2.0f, z + dz}));
    for (float dz : {10.5f, 15.5f}) b.box({0.2f, 0.2f, 5.0f}, rgb(0xa61e4d), at({x + 11.0f, 2.0f, z + dz}));
}

// ---------------------------------------------------------------- the locked cover

void lockedSite(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xf03e3e), white = rgb(0xffffff), dirtColor = rgb(0xd8c3a0);
    const float hx = 52.0f, hz = 33.0f;
    b.plane({hx * 2.0f, hz * 2.0f}, dirtColor, at({0.0f, 0.1f, 0.0f}));
    for (int i = 0; i < 14; ++i) {
        const float a = 0.45f * static_cast<float>(i);
        b.cylinder(3.0f + static_cast<float>(i % 4), 0.03f, 8, lighten(dirtColor, i % 2 ? -0.06f : 0.06f),
                   at({std::cos(a * 2.3f) * hx * 0.7f, 0.12f, std::sin(a * 1.7f) * hz * 0.7f}));
    }
    // Barriers around the site: striped boards on feet.
    auto barrier = [&](const glm::vec3& p, float yaw) {
        const glm::mat4 m = at(p, {0.0f, yaw, 0.0f});
        for (int i = 0; i < 5; ++i)
            b.box({1.2f, 1.2f, 0.3f}, i % 2 ? white : red, m * at({-2.4f + 1.2f * static_cast<float>(i), 2.4f, 0.0f}));
        for (float x : {-2.6f, 2.6f}) {
            b.box({0.3f, 2.0f, 0.3f}, rgb(0xdee2e6), m * at({x, 1.0f, 0.0f}));
            b.box({0.4f, 0.3f, 2.0f}, rgb(0x495057), m * at({x, 0.15f, 0.0f}));
        }
    };
    for (float x = -hx + 3.5f; x < hx; x += 7.0f) {
        barrier({x, 0.0f, -hz}, 0.0f);
        barrier({x, 0.0f, hz}, 0.0f);
    }
    for (float z = -hz + 3.5f; z < hz; z += 7.0f) {
        barrier({-hx, 0.0f, z}, 90.0f);
        barrier({hx, 0.0f, z}, 90.0f);
    }
    // Traffic cones and a few stacked crates.
    for (const glm::vec2 p : {glm::vec2(-30.0f, -20.0f), glm::vec2(-24.0f, -24.0f), glm::vec2(26.0f, 18.0f),
                              glm::vec2(34.0f, -12.0f), glm::vec2(-40.0f, 14.0f)}) {
        b.box({1.8f, 0.3f, 1.8f}, rgb(0xff6b00), at({p.x, 0.15f, p.y}));
        b.cone(0.8f, 2.6f, 8, rgb(0xff7a1a), at({p.x, 1.6f, p.y}));
        b.frustum(0.52f, 0.38f, 0.5f, 8, white, at({p.x, 1.5f, p.y}));
    }
    for (const glm::vec3 p : {glm::vec3(22.0f, 0.0f, -18.0f), glm::vec3(25.5f, 0.0f, -18.0f), glm::vec3(23.7f, 3.2f, -18.0f)})
        b.box({3.2f, 3.2f, 3.2f}, rgb(0xd9a066), at(p + glm::vec3(0.0f, 1.6f, 0.0f)));
    // The sign: a board on two posts with a big padlock, turned to the camera.
    const glm::mat4 sign = at({-6.0f, 0.0f, -4.0f}, {0.0f, 45.0f, 0.0f});
    for (float x : {-5.0f, 5.0f}) b.box({0.8f, 12.0f, 0.8f}, rgb(0x868e96), sign * at({x, 6.0f, 0.4f}));
    b.roundedBox({16.0f, 12.0f, 0.8f}, 1.2f, rgb(0x343a40), sign * at({0.0f, 16.0f, 0.0f}));
    b.roundedBox({14.6f, 10.6f, 0.4f}, 0.9f, rgb(0xffd43b), sign * at({0.0f, 16.0f, -0.4f}));
    for (int i = 0; i < 7; ++i)
        b.taperedBox({2.0f, 1.0f, 0.2f}, {2.0f, 0.2f}, {1.2f, 0.0f}, rgb(0x343a40),
                     sign * at({-6.0f + 2.0f * static_cast<float>(i), 11.3f, -0.65f}));
    padlock(b, 9.0f, sign * at({0.0f, 12.2f, -1.4f}));
}
}  // namespace

namespace art {

void StationGround(GameObject& station, int stationIndex) {
    const Country country = static_cast<Country>(std::clamp(stationIndex, 0, 3));
    const Look look = lookOf(country);
    const std::string id = std::to_string(stationIndex);
    const std::uint32_t seed = 101u + static_cast<std::uint32_t>(stationIndex) * 7919u;
    part(station, "Ground", mesh("ground/" + id, [&](MeshBuilder& b) { ground(b, look, seed); }), lit(), false);
    Placer place{*station.createChild("Props")};
    scatterProps(place, country, look, seed + 1u);
    streetFurniture(place, country, look);
    landmarks(place, country);
}

void ParkingArea(GameObject& park, int objectsid) {
    if (objectsid == 2) {
        part(park, "Art", mesh("park/casino", casinoDropOff));
        return;
    }
    const float z = layout::BandZ[std::clamp(objectsid, 0, 1)];
    part(park, "Art", mesh("park/" + std::to_string(objectsid), [z](MeshBuilder& b) { parkingLot(b, z); }), lit(),
         false);
}

void LockedCover(GameObject& cover, int) { part(cover, "Art", mesh("locked", lockedSite)); }

}  // namespace art
