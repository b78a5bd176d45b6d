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
#include "game/content/art/PropArt.h"

using engine::GameObject;
using namespace art::kit;
using namespace art::props;

namespace {
// Shared by road() and ground(): half of it, 4.5, sets where kerb, sidewalk and edge lines lie,
// and carries the wash's and pumps' roads that far past LaneTurnX.
constexpr float kRoadWidth = 9.0f;
// The same left and right limits bound the roads, the reserved strips and the grass, so a road
// running to the edge ends with the ground. The plane measures 1600 by 1280.
constexpr float kGroundLeft = -800.0f, kGroundRight = 800.0f, kGroundNear = -420.0f, kGroundFar = 860.0f;

const glm::vec4 kAsphalt = rgb(0x5d6472);
const glm::vec4 kSidewalk = rgb(0xe4e8ee);
const glm::vec4 kKerb = rgb(0xf8f9fb);
const glm::vec4 kPaint = rgb(0xffffff);

// ---------------------------------------------------------------- where props may not stand

struct Area {
    // x0 must be below x1 and z0 below z1: nothing sorts them, and a swapped pair would make
    // contains() fail for ordinary margins.
    float x0, z0, x1, z1;
    bool contains(float x, float z, float margin) const {
        return x > x0 - margin && x < x1 + margin && z > z0 - margin && z < z1 + margin;
    }
};

// Landmarks stand where the objects' views show them (station frame, ground): a tall one left of
// the lanes, a low one by the first bay (low, so the bay's entrance stays in sight), one across the
// casino's road and the same pair by the pumps.
const glm::vec2 kTallLandmark(-124.0f, 56.0f);
// The tall and low points serve the first band as they stand; landmarks() adds BandZ[1] to z for
// the pumps. Both lie inside rectangles that keepClear() reserves, so moving one means moving its
// rectangle too.
const glm::vec2 kLowLandmark(-52.0f, 8.0f);
// This z is absolute while kCasinoGate takes its z from the layout, so a change to BandZ[2] moves
// the gate but not this point.
const glm::vec2 kCasinoLandmark(-60.0f, -112.0f);
const glm::vec2 kCasinoGate(-94.0f, layout::BandZ[2]);

// Roads, yards, buildings, landmarks and the ornaments' places, with room behind them (up the
// screen) for what tall props would hide.
std::vector<Area> keepClear() {
    // The rectangles may overlap, as clear() refuses a point that lies in any one of them. Only
    // scatterProps() consults them; landmarks, lamps and view trees are put at fixed places
    // without a check.
    std::vector<Area> areas;
    for (int o = 0; o < 3; ++o) {
        const float z = layout::BandZ[o];
        // The strip reaches 16 below the road's centre line and 10 above it. The first two stop at
        // x -70 on the right, where the next rectangle takes over above the road; the casino's
        // runs to the ground's edge.
        areas.push_back({kGroundLeft, z - 16.0f, o == 2 ? kGroundRight : -70.0f, z + 10.0f});
        if (o < 2) {
            // The depth follows laneZ(5) plus 16, so the reserved yard grows with the lane spacing
            // in the layout.
            areas.push_back({-96.0f, z + 12.0f, kGroundRight, z + layout::laneZ(5) + 16.0f});
            areas.push_back({-176.0f, z, -92.0f, z + 36.0f});
            areas.push_back({-172.0f, z - 62.0f, -60.0f, z - 8.0f});    // below the road
            areas.push_back({-82.0f, z - 8.0f, -24.0f, z + 26.0f});     // by the first bay
            areas.push_back({-152.0f, z + 34.0f, -92.0f, z + 100.0f});  // left of the lanes
        } else {
            // Covers the casino's plaza, which ground() lays from z + 8 to z + 60, with 12 more
            // behind it.
            areas.push_back({-70.0f, z + 8.0f, 64.0f, z + 72.0f});
            areas.push_back({-84.0f, z - 66.0f, -36.0f, z - 22.0f});
        }
    }
    return areas;
}

// The margin widens each rectangle on its four sides, so a caller passes about the prop's radius.
// With margin 7, the strip ending at x -70 refuses points up to -63.
bool clear(const std::vector<Area>& areas, float x, float z, float margin) {
    for (const Area& a : areas)
        if (a.contains(x, z, margin)) return false;
    return true;
}

// ---------------------------------------------------------------- the ground

void road(MeshBuilder& b, float x0, float x1, float z, const Look& look) {
    // Expects x0 below x1. Flat layers are kept apart by height, asphalt at 0.03 and paint at
    // 0.06, because planes at one height would flicker against each other.
    const float len = x1 - x0, mid = (x0 + x1) * 0.5f, h = kRoadWidth * 0.5f;
    b.plane({len, kRoadWidth}, kAsphalt, at({mid, 0.03f, z}));
    for (float side : {-1.0f, 1.0f}) {
        // Measured from the centre line, the sidewalk covers 4.9 to 7.9 and the kerb 4.5 to 5.0.
        // They overlap by 0.1, and the kerb's top is 0.04 higher so that it shows there.
        b.box({len, 0.3f, 3.0f}, kSidewalk, at({mid, 0.15f, z + side * (h + 1.9f)}));
        b.box({len, 0.34f, 0.5f}, kKerb, at({mid, 0.17f, z + side * (h + 0.25f)}));
        b.plane({len, 0.3f}, kPaint, at({mid, 0.06f, z + side * (h - 0.6f)}));
    }
    // Dashes are 5 long with gaps of 7. The first is centred 4 from the road's start, and the
    // limit keeps the last at least 1.5 short of its end.
    for (float x = x0 + 4.0f; x < x1 - 4.0f; x += 12.0f)
        b.plane({5.0f, 0.4f}, look.centreLine, at({x, 0.06f, z}));
}

void ground(MeshBuilder& b, const Look& look, std::uint32_t seed) {
    const float w = kGroundRight - kGroundLeft, d = kGroundFar - kGroundNear;
    // The grass lies at -0.02 and the patches at -0.01, both under the plaza at 0.005 and the
    // roads at 0.03, so later layers cover them without cutting holes.
    b.plane({w, d}, look.grass,
            at({(kGroundLeft + kGroundRight) * 0.5f, -0.02f, (kGroundNear + kGroundFar) * 0.5f}));
    // Soft patches of darker and lighter grass break the flat green.
    Scatter r(seed);
    for (int i = 0; i < 60; ++i) {
        // Each patch takes five draws in a fixed order: x, z, radius, squash, turn. Adding,
        // removing or reordering a draw moves the patches that follow.
        const float x = r.range(-450.0f, 450.0f), z = r.range(-260.0f, 700.0f);
        const float radius = r.range(8.0f, 26.0f);
        const float squash = r.range(0.5f, 0.9f), turn = r.range(0.0f, 3.0f);
        std::vector<glm::vec3> blob;
        for (int k = 0; k < 9; ++k) {
            // The step is 40 degrees in radians, so nine points close the circle. Subtracting it
            // winds them counter-clockwise seen from above, which gives the polygon an upward
            // normal; adding it would turn the patch face down.
            const float a = turn - 0.6981317f * static_cast<float>(k);
            blob.emplace_back(x + std::cos(a) * radius, -0.01f, z + std::sin(a) * radius * squash);
        }
        b.polygon(blob, i % 2 ? look.grassDark : look.grassLight);
    }
    // The entrance roads of the wash and the pumps end where the first lane turns off; the
    // casino's road runs through.
    for (int o = 0; o < 2; ++o)
        road(b, kGroundLeft, layout::LaneTurnX + kRoadWidth * 0.5f, layout::BandZ[o], look);
    road(b, kGroundLeft, kGroundRight, layout::BandZ[2], look);
    // The casino's plaza.
    const float cz = layout::BandZ[2];
    // Covers x -64 to 36 and z from cz + 8 to cz + 60, starting just past the sidewalk's outer
    // edge at cz + 7.9.
    b.plane({100.0f, 52.0f}, rgb(0xf1e3d3), at({-14.0f, 0.005f, cz + 34.0f}));
    b.plane({100.0f, 1.2f}, rgb(0xd4af7a), at({-14.0f, 0.01f, cz + 8.4f}));
    // Twelve tiles turned to diamonds: a side of 4 gives a diagonal of about 5.7, which leaves
    // gaps of about 2.3 at a spacing of 8.
    for (float x = -60.0f; x <= 32.0f; x += 8.0f)
        b.plane({4.0f, 4.0f}, rgb(0xe8d3b8), at({x, 0.01f, cz + 12.0f}, {0.0f, 45.0f, 0.0f}));
}

// Props stand as their own objects sharing one mesh per kind: the renderer draws each kind in one
// instanced call and skips what is off screen.
struct Placer {
    // Held by reference, so the parent must outlive the Placer. One Placer goes through all the
    // placing functions, and its running count keeps the children's names distinct.
    GameObject& parent;
    int count = 0;
    void put(const MeshRef& m, const glm::vec3& p, float yaw = 0.0f, float scale = 1.0f) {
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
    // A key carries the country when the shape or colour depends on it. viewTrees() uses this key
    // with the same recipe, so the two must change together or one key would stand for two shapes.
    // Capturing by value copies Look into the builder, which then needs nothing from the caller.
    const auto tree =
        mesh("prop/tree/" + c, [=](MeshBuilder& t) { roundTree(t, look.leaves[0], look.leaves[2]); });
    const auto tree2 =
        mesh("prop/tree2/" + c, [=](MeshBuilder& t) { roundTree(t, look.leaves[1], look.leaves[0]); });
    const auto pineMesh = mesh("prop/pine/" + c, [=](MeshBuilder& t) {
        pine(t, country == Country::Japan ? rgb(0x3f8f5a) : look.leaves[1]);
    });
    const auto bushMesh = mesh("prop/bush/" + c, [=](MeshBuilder& t) {
        bush(t, country == Country::Japan ? rgb(0x6cbf5a) : look.leaves[0]);
    });
    const auto flowerMesh = mesh("prop/flowers", [](MeshBuilder& t) { flowers(t, rgb(0x69b34c)); });
    const auto rockMesh = mesh("prop/rock/" + c, [=](MeshBuilder& t) {
        rock(t, country == Country::Australia ? rgb(0xd98b54) : rgb(0xb5b8bd));
    });
    // special stays empty for the Usa, and special2 for the Usa and China. The choice further down
    // must not pick them in those countries.
    MeshRef special, special2;
    switch (country) {
        case Country::Usa:
            break;
        case Country::China:
            special = mesh("prop/bamboo", bamboo);
            break;
        case Country::Australia:
            special =
                mesh("prop/gum", [=](MeshBuilder& t) { eucalyptus(t, look.leaves[0], look.leaves[2]); });
            special2 = mesh("prop/palm", palm);
            break;
        case Country::Japan:
            special = mesh("prop/cherry", [=](MeshBuilder& t) { cherry(t, look.leaves[0], look.leaves[2]); });
            special2 = mesh("prop/bamboo", bamboo);
            break;
    }

    Scatter r(seed);
    // These are 420 tries, not 420 props: a point in a reserved area is dropped and not drawn
    // again.
    for (int i = 0; i < 420; ++i) {
        const float x = r.range(-340.0f, 260.0f), z = r.range(-260.0f, 420.0f);
        // The five draws are made before the clear() test, so a dropped point uses up as many as a
        // kept one. Changing a reserved area therefore adds or removes props there without
        // shifting the rest.
        const float roll = r.next();
        const float turn = r.range(0.0f, 360.0f), scale = r.range(0.8f, 1.25f);
        const bool small = roll > 0.72f;
        // Bushes, rocks and flowers may stand within 3 of a reserved area; trees need 7 for their
        // crowns.
        if (!clear(areas, x, z, small ? 3.0f : 7.0f)) continue;
        MeshRef prop;
        if (small) {
            // Small props share the rolls above 0.72: bushes up to 0.82, rocks up to 0.9, flowers
            // beyond. A roll of 0.85 gives a rock.
            prop = roll > 0.9f ? flowerMesh : roll > 0.82f ? rockMesh : bushMesh;
        } else {
            // Rolls here are at most 0.72, so each country's thresholds divide 0 to 0.72 and not 0
            // to 1. In the Usa 0.2 gives a pine, 0.4 the second tree and 0.6 the first.
            switch (country) {
                case Country::Usa:
                    prop = roll < 0.3f ? pineMesh : roll < 0.55f ? tree2 : tree;
                    break;
                case Country::China:
                    prop = roll < 0.2f ? special : roll < 0.5f ? tree2 : tree;
                    break;
                case Country::Australia:
                    prop = roll < 0.45f ? special : roll < 0.62f ? special2 : tree2;
                    break;
                case Country::Japan:
                    prop = roll < 0.35f ? special : roll < 0.52f ? pineMesh : roll < 0.62f ? special2 : tree2;
                    break;
            }
        }
        place.put(prop, {x, 0.0f, z}, turn, scale);
    }
}

void fenceRow(MeshBuilder& b, Country country, const glm::vec4& color) {
    // plotGround() in the scenery uses the same key, also with the country's fence colour, so a
    // row must be given look.fence for the key to keep one meaning.
    const auto panel = mesh("prop/fence/" + std::to_string(static_cast<int>(country)),
                            [=](MeshBuilder& t) { fencePanel(t, country, color); });
    // Twenty panels of 6 centred from -57 to 57 fill -60 to 60. streetFurniture() sets rows 120
    // apart, so they join end to end; a change to the count must change that step.
    for (int i = 0; i < 20; ++i)
        b.append(*panel->get(), at({-57.0f + 6.0f * static_cast<float>(i), 0.0f, 0.0f}));
}

void streetFurniture(Placer& place, Country country, const Look& look) {
    const std::string c = std::to_string(static_cast<int>(country));
    const auto lampMesh = mesh("prop/lamp/" + c, [country](MeshBuilder& t) { streetLamp(t, country); });
    const auto fence = mesh("prop/fencerow/" + c, [=](MeshBuilder& t) { fenceRow(t, country, look.fence); });
    // Lamps along the far side of every road (the near side would stand in front of the cars).
    for (int o = 0; o < 3; ++o) {
        const float z = layout::BandZ[o];
        const float end = o == 2 ? 300.0f : -110.0f;
        // The height 0.3 is the sidewalk's top, and 7.2 lies within its 4.9 to 7.9. On the first
        // two roads the last lamp stands at -112, on the casino's at 284.
        for (float x = -400.0f; x < end; x += 36.0f) place.put(lampMesh, {x, 0.3f, z + 7.2f}, 180.0f);
    }
    // A fence along the near edge, below the casino.
    for (float z : {layout::BandZ[2] - 70.0f})
        for (float x = -420.0f; x < 420.0f; x += 120.0f) place.put(fence, {x, 0.0f, z});
}

// Palms and lamps round the casino's plaza, the same in every country.
void casinoPlaza(Placer& place) {
    const float z = layout::BandZ[2];
    const auto palmMesh = mesh("prop/palm", palm);
    const auto lamp = mesh("prop/plazalamp", [](MeshBuilder& b) {
        b.cylinder(0.3f, 8.0f, 6, rgb(0xfcc419), at({0.0f, 4.0f, 0.0f}));
        b.sphere(0.9f, 1, rgb(0xfff3bf), at({0.0f, 8.6f, 0.0f}));
        b.box({0.2f, 3.0f, 1.4f}, rgb(0xe64980), at({0.0f, 6.0f, 0.8f}));
    });
    // The yaw comes from x, so the four palms face different ways yet stand the same each time.
    for (float x : {-60.0f, 30.0f}) {
        place.put(palmMesh, {x, 0.0f, z + 14.0f}, x * 3.0f);
        place.put(palmMesh, {x + 1.0f, 0.0f, z + 50.0f}, x * 5.0f, 1.15f);
    }
    // Candidates are -48, -30, -12, 6 and 24. The test drops those within 10 of the plaza's middle
    // at x -14, here just -12, and leaves the way in open.
    for (float x = -48.0f; x <= 24.0f; x += 18.0f)
        if (std::abs(x + 14.0f) > 10.0f) place.put(lamp, {x, 0.0f, z + 11.0f});
}

void landmarks(Placer& place, Country country) {
    // Points are ground positions, so a vec2's y becomes the world's z.
    const auto put = [&](const MeshRef& m, glm::vec2 p, float yaw = 0.0f, float scale = 1.0f) {
        place.put(m, {p.x, 0.0f, p.y}, yaw, scale);
    };
    const glm::vec2 pumps(0.0f, layout::BandZ[1]);
    MeshRef tall, low, pumpsTall;
    switch (country) {
        case Country::Usa:
            tall = mesh("prop/watertower", waterTower);
            low = mesh("prop/fountainplaza", fountainPlaza);
            pumpsTall = mesh("prop/barn", barn);
            put(mesh("prop/billboard", billboard), kCasinoLandmark, 45.0f, 1.4f);
            put(mesh("prop/flagpole", flagPole), kCasinoLandmark + glm::vec2(-16.0f, 10.0f));
            break;
        case Country::China:
            tall = mesh("prop/pagoda", pagoda);
            low = mesh("prop/pondpavilion", pondPavilion);
            pumpsTall = mesh("prop/pavilion", pavilion);
            put(mesh("prop/paifang", paifang), kCasinoGate);
            put(mesh("prop/pavilion", pavilion), kCasinoLandmark, 45.0f);
            break;
        case Country::Australia:
            tall = mesh("prop/windmill", windmill);
            low = mesh("prop/rockgarden", rockGarden);
            pumpsTall = mesh("prop/windmill", windmill);
            put(mesh("prop/shed", outbackShed), kCasinoLandmark, 45.0f);
            put(mesh("prop/redrock", redRock), kCasinoLandmark + glm::vec2(-60.0f, -40.0f), 20.0f, 0.8f);
            break;
        case Country::Japan:
            tall = mesh("prop/japanesepagoda", japanesePagoda);
            low = mesh("prop/zengarden", zenGarden);
            pumpsTall = mesh("prop/shrine", shrine);
            put(mesh("prop/torii", torii), kCasinoGate);
            put(mesh("prop/shrine", shrine), kCasinoLandmark, 45.0f);
            break;
    }
    // In Australia both tall landmarks are windmills, so one scale serves the two places.
    const float tallScale = country == Country::Australia ? 1.6f : 1.0f;
    put(tall, kTallLandmark, 0.0f, tallScale);
    put(low, kLowLandmark, 45.0f);
    put(pumpsTall, kTallLandmark + pumps, 45.0f, tallScale);
    put(low, kLowLandmark + pumps, 45.0f);
}

// The country's trees where the views show them, between the landmarks and the ornaments' places.
void viewTrees(Placer& place, Country country, const Look& look) {
    const std::string c = std::to_string(static_cast<int>(country));
    MeshRef tree;
    switch (country) {
        case Country::Usa:
            tree = mesh("prop/tree/" + c,
                        [look](MeshBuilder& t) { roundTree(t, look.leaves[0], look.leaves[2]); });
            break;
        case Country::China:
            tree = mesh("prop/bamboo", bamboo);
            break;
        case Country::Australia:
            tree =
                mesh("prop/gum", [look](MeshBuilder& t) { eucalyptus(t, look.leaves[0], look.leaves[2]); });
            break;
        case Country::Japan:
            tree = mesh("prop/cherry", [look](MeshBuilder& t) { cherry(t, look.leaves[0], look.leaves[2]); });
            break;
    }
    // The offsets fall inside rectangles of keepClear() for both bands, which keeps scattered
    // trees off them. A new point outside those could collide with a scattered prop.
    for (float band : {layout::BandZ[0], layout::BandZ[1]})
        for (const glm::vec2 p :
             {glm::vec2(-148.0f, 62.0f), glm::vec2(-76.0f, -5.0f), glm::vec2(-28.0f, 17.0f),
              glm::vec2(-132.0f, -46.0f), glm::vec2(-142.0f, 84.0f)})
            place.put(tree, {p.x, 0.0f, band + p.y}, p.x * 7.0f, 1.3f);
}

// ---------------------------------------------------------------- parking

// A capital P of boxes in the xy plane.
void letterP(MeshBuilder& b, const glm::vec4& color, const glm::mat4& local) {
    // The stem lies on the -x side and the bowl takes the upper half on the +x side. The letter
    // spans x -1.15 to 0.95, slightly off its origin.
    b.box({0.7f, 3.6f, 0.2f}, color, local * at({-0.8f, 0.0f, 0.0f}));
    b.box({1.6f, 0.7f, 0.2f}, color, local * at({-0.2f, 1.45f, 0.0f}));
    b.box({1.6f, 0.7f, 0.2f}, color, local * at({-0.2f, 0.0f, 0.0f}));
    b.box({0.7f, 2.15f, 0.2f}, color, local * at({0.6f, 0.72f, 0.0f}));
}

void parkingLot(MeshBuilder& b, float z) {
    // The waiting box on the road.
    const float px = layout::ParkX;
    // Painted at 0.07, just above the road's own lines at 0.06, and 6.8 deep so that it fits
    // between the edge lines at 3.9 either side.
    const glm::vec3 box[4] = {{px - 5.6f, 0.07f, z - 3.4f},
                              {px + 5.6f, 0.07f, z - 3.4f},
                              {px + 5.6f, 0.07f, z + 3.4f},
                              {px - 5.6f, 0.07f, z + 3.4f}};
    b.strip(box, 0.45f, rgb(0xffd43b), glm::mat4(1.0f), true);
    // The lot beside the road with its bays.
    const float x0 = layout::ParkX - 66.0f, x1 = layout::ParkX - 4.0f, z0 = z + 7.0f, z1 = z + 31.0f;
    // The lot is 62 by 24. lotOutline() in the scenery has the same size written out as numbers,
    // so a change here must be repeated there.
    b.plane({x1 - x0, z1 - z0}, rgb(0x6a7180), at({(x0 + x1) * 0.5f, 0.03f, (z0 + z1) * 0.5f}));
    const glm::vec3 rim[4] = {{x0, 0.0f, z0}, {x1, 0.0f, z0}, {x1, 0.0f, z1}, {x0, 0.0f, z1}};
    b.strip(rim, 0.8f, kKerb, at({0.0f, 0.2f, 0.0f}), true);
    b.box({x1 - x0, 0.35f, 0.8f}, kKerb, at({(x0 + x1) * 0.5f, 0.17f, z1}));
    // Eight lines at x0 + 6 to x0 + 55 part the bays. Each runs from z1 - 11 to z1 - 1, and the
    // long line below joins their ends at z1 - 11.
    for (float x = x0 + 6.0f; x < x1 - 2.0f; x += 7.0f)
        b.plane({0.35f, 10.0f}, kPaint, at({x, 0.06f, z1 - 6.0f}));
    b.plane({x1 - x0 - 4.0f, 0.35f}, kPaint, at({(x0 + x1) * 0.5f, 0.06f, z1 - 11.0f}));
    // A P sign at the lot's corner, turned to the camera.
    const glm::mat4 sign = at({x0 + 3.0f, 0.0f, z1 - 2.0f}, {0.0f, 45.0f, 0.0f});
    b.cylinder(0.25f, 7.0f, 6, rgb(0xadb5bd), sign * at({0.0f, 3.5f, 0.0f}));
    b.roundedBox({4.4f, 4.4f, 0.4f}, 0.5f, rgb(0x1c7ed6), sign * at({0.0f, 8.4f, 0.0f}));
    // The white plate is 0.4 larger and set 0.1 further back than the blue one, so it shows as a
    // border of 0.2.
    b.roundedBox({4.8f, 4.8f, 0.3f}, 0.6f, kPaint, sign * at({0.0f, 8.4f, 0.1f}));
    // The shift of 0.1 centres the letter, whose own middle lies at x -0.1; the -0.25 brings it
    // out of the blue plate's front.
    letterP(b, kPaint, sign * at({0.1f, 8.4f, -0.25f}));
}

void casinoDropOff(MeshBuilder& b) {
    const float z = layout::BandZ[2], x = layout::CasinoStopX;
    // Hatched stop on the road and a red carpet up to the door.
    const glm::vec3 box[4] = {{x - 6.0f, 0.07f, z - 3.4f},
                              {x + 6.0f, 0.07f, z - 3.4f},
                              {x + 6.0f, 0.07f, z + 3.4f},
                              {x - 6.0f, 0.07f, z + 3.4f}};
    b.strip(box, 0.45f, rgb(0xffd43b), glm::mat4(1.0f), true);
    // The carpet starts at the sidewalk's top, 0.3, and its own top stands 0.04 above the gold
    // piece. That one is 0.6 wider, so gold shows 0.3 along each side.
    b.box({8.0f, 0.12f, 12.0f}, rgb(0xc92a2a), at({x + 6.0f, 0.36f, z + 13.0f}));
    b.box({8.6f, 0.1f, 12.0f}, rgb(0xfcc419), at({x + 6.0f, 0.33f, z + 13.0f}));
    for (float side : {-1.0f, 1.0f})
        for (float dz : {8.0f, 13.0f, 18.0f}) {
            const glm::vec3 p(x + 6.0f + side * 5.0f, 0.0f, z + dz);
            b.cylinder(0.3f, 2.4f, 6, rgb(0xfcc419), at(p + glm::vec3(0.0f, 1.2f, 0.0f)));
            b.sphere(0.45f, 0, rgb(0xffe066), at(p + glm::vec3(0.0f, 2.6f, 0.0f)));
        }
    // Each rope is 5 long and centred between two posts: 10.5 joins those at 8 and 13, 15.5 those
    // at 13 and 18.
    for (float dz : {10.5f, 15.5f}) b.box({0.2f, 0.2f, 5.0f}, rgb(0xa61e4d), at({x + 1.0f, 2.0f, z + dz}));
    for (float dz : {10.5f, 15.5f}) b.box({0.2f, 0.2f, 5.0f}, rgb(0xa61e4d), at({x + 11.0f, 2.0f, z + dz}));
}

// ---------------------------------------------------------------- the locked cover

void lockedSite(MeshBuilder& b, float hx, float hz) {
    const glm::vec4 red = rgb(0xf03e3e), white = rgb(0xffffff), dirtColor = rgb(0xd8c3a0);
    // At 0.1 the dirt covers road paint and the parking box, which lie at 0.06 and 0.07.
    b.plane({hx * 2.0f, hz * 2.0f}, dirtColor, at({0.0f, 0.1f, 0.0f}));
    for (int i = 0; i < 14; ++i) {
        // The patches look random but come from two waves of different pace, so the site is the
        // same at each build. Centres stay within 70 percent of the half sizes: for i = 1 that is
        // about 0.36 hx and 0.48 hz, with radius 4.
        const float a = 0.45f * static_cast<float>(i);
        b.cylinder(3.0f + static_cast<float>(i % 4), 0.03f, 8, lighten(dirtColor, i % 2 ? -0.06f : 0.06f),
                   at({std::cos(a * 2.3f) * hx * 0.7f, 0.12f, std::sin(a * 1.7f) * hz * 0.7f}));
    }
    // Barriers around the site: striped boards on feet.
    const auto board = mesh("prop/barrier", [=](MeshBuilder& m) {
        for (int i = 0; i < 5; ++i)
            m.box({1.2f, 1.6f, 0.3f}, i % 2 ? white : red,
                  at({-2.4f + 1.2f * static_cast<float>(i), 2.8f, 0.0f}));
        for (float x : {-2.6f, 2.6f}) {
            m.box({0.3f, 2.6f, 0.3f}, rgb(0xdee2e6), at({x, 1.3f, 0.0f}));
            m.box({0.4f, 0.3f, 2.0f}, rgb(0x495057), at({x, 0.15f, 0.0f}));
        }
    });
    auto barrier = [&](const glm::vec3& p, float yaw) { b.append(*board->get(), at(p, {0.0f, yaw, 0.0f})); };
    // Boards are 6 long and 7 apart, which leaves gaps of 1. A side that is a multiple of 7 is
    // filled evenly: hx = 35 gives ten boards, centred from -31.5 to 31.5.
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
        // The cones' places are fixed and do not scale with hx and hz, so the half sizes must stay
        // above 40 and 24 to keep them inside the barriers.
        b.box({1.8f, 0.3f, 1.8f}, rgb(0xff6b00), at({p.x, 0.15f, p.y}));
        b.cone(0.8f, 2.6f, 8, rgb(0xff7a1a), at({p.x, 1.6f, p.y}));
        b.frustum(0.52f, 0.38f, 0.5f, 8, white, at({p.x, 1.5f, p.y}));
    }
    // Two crates stand side by side with a gap of 0.3, and the third rests across them at 3.2, one
    // crate's height.
    for (const glm::vec3 p :
         {glm::vec3(22.0f, 0.0f, -18.0f), glm::vec3(25.5f, 0.0f, -18.0f), glm::vec3(23.7f, 3.2f, -18.0f)})
        b.box({3.2f, 3.2f, 3.2f}, rgb(0xd9a066), at(p + glm::vec3(0.0f, 1.6f, 0.0f)));
    // The sign: a board on two posts with a big padlock, turned to the camera.
    const glm::mat4 sign = at({-6.0f, 0.0f, -4.0f}, {0.0f, 45.0f, 0.0f});
    for (float x : {-8.0f, 8.0f}) b.box({1.0f, 14.0f, 1.0f}, rgb(0x868e96), sign * at({x, 7.0f, 0.5f}));
    // The board spans heights 12.5 to 31.5, and the posts reach 1.5 into it from behind.
    // LockSignTop() in the scenery repeats the sign's place and this top edge as numbers, so move
    // them together.
    b.roundedBox({26.0f, 19.0f, 1.0f}, 2.0f, rgb(0x343a40), sign * at({0.0f, 22.0f, 0.0f}));
    b.roundedBox({24.0f, 17.0f, 0.5f}, 1.5f, rgb(0xffd43b), sign * at({0.0f, 22.0f, -0.5f}));
    // Hazard stripes along the board's foot.
    for (int i = 0; i < 9; ++i)
        b.taperedBox({2.4f, 1.6f, 0.2f}, {2.4f, 0.2f}, {1.6f, 0.0f}, rgb(0x343a40),
                     sign * at({-9.6f + 2.4f * static_cast<float>(i), 14.6f, -0.85f}));
    padlock(b, 14.0f, sign * at({0.0f, 16.2f, -1.8f}));
}
}  // namespace

namespace art {

void StationGround(GameObject& station, int stationIndex) {
    // The enum's order must match the station numbers. An index outside 0 to 3 takes the nearest
    // country's look, while the mesh key and the seed below still use the index as given.
    const Country country = static_cast<Country>(std::clamp(stationIndex, 0, 3));
    const Look look = lookOf(country);
    const std::string id = std::to_string(stationIndex);
    // Gives 101 for station 0 and 8020 for station 1. scatterProps() gets the next number, so that
    // its draws do not start from the same seed as the grass patches.
    const std::uint32_t seed = 101u + static_cast<std::uint32_t>(stationIndex) * 7919u;
    part(station, "Ground", mesh("ground/" + id, [=](MeshBuilder& b) { ground(b, look, seed); }), lit(),
         false);
    // The order of the calls below decides just the children's numbering, since none of them looks
    // at what another has placed.
    Placer place{*station.createChild("Props")};
    scatterProps(place, country, look, seed + 1u);
    streetFurniture(place, country, look);
    landmarks(place, country);
    viewTrees(place, country, look);
    casinoPlaza(place);
}

void ParkingArea(GameObject& park, int objectsid) {
    if (objectsid == 2) {
        part(park, "Art", mesh("park/casino", casinoDropOff));
        return;
    }
    // The band's z is built into the mesh, which is why the key names the object. The casino has
    // returned above, so the clamp leaves ids 0 and 1 unchanged and guards the array against
    // others.
    const float z = layout::BandZ[std::clamp(objectsid, 0, 1)];
    part(park, "Art", mesh("park/" + std::to_string(objectsid), [z](MeshBuilder& b) { parkingLot(b, z); }),
         lit(), false);
}

void LockedCover(GameObject& cover, int objectsid) {
    const glm::vec2 half = layout::lockSiteHalfSize(objectsid);
    // The key tells only the casino from the rest, so the wash and the pumps share a cover.
    // lockSiteHalfSize() must therefore give those two the same size, or each would need its own
    // key.
    part(cover, "Art", mesh("locked/" + std::to_string(objectsid == 2), [half](MeshBuilder& b) {
             lockedSite(b, half.x, half.y);
         }));
}

}  // namespace art
