// Wash bays and fuel bays. Everything is in the bay's frame: the lane runs along +x through the
// building (x -44 .. 0), the car is washed or fuelled between x -40 and -4. The camera looks from
// -x, -z and above, so the front (-z) of a building stays low and open and roofs are glass or sit
// behind the lane: the car inside stays in sight.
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

namespace {
// Grander looks come in four steps over the sixteen building levels.
int tierOf(int level) {
    return std::clamp((level - 1) / 4, 0, 3);
}

const glm::vec4 kWhite = rgb(0xf6f8fb);
const glm::vec4 kConcrete = rgb(0xd5dbe3);
const glm::vec4 kAsphalt = rgb(0x5d6472);
const glm::vec4 kKerb = rgb(0xeef1f5);
const glm::vec4 kDark = rgb(0x2c313c);
const glm::vec4 kGold = rgb(0xffc533);

// Each country paints its halls and canopies in its own colours: the wash's main colour and its
// light accent, the pumps' canopy and cabinets.
struct Palette {
    int wash, washLight, canopy, pump;
};
Palette paletteOf(int stationIndex) {
    switch (stationIndex) {
        case 1:
            return {0xd9363e, 0xffd43b, 0x2f9e77, 0xe8590c};
        case 2:
            return {0x0ca678, 0x96f2d7, 0xf76707, 0xfab005};
        case 3:
            return {0x4c566a, 0xffc9d6, 0xe8453c, 0xf06595};
        default:
            return {0x2f86ea, 0x74c0fc, 0xf03e3e, 0xff5a4e};
    }
}

// ---------------------------------------------------------------- the lane

// The lane from the turn off the entrance road, through the bay and on to the exit, with its
// kerbs and arrows. The first lane turns off right at the entrance road; the others at the lane
// below.
void lane(MeshBuilder& b, float turnFrom) {
    const float turnX = layout::LaneTurnX, width = 9.0f, far = layout::ExitX + 40.0f;
    b.plane({far - turnX + width * 0.5f, width}, kAsphalt,
            at({(far + turnX - width * 0.5f) * 0.5f, 0.04f, 0.0f}));
    b.plane({width, -turnFrom}, kAsphalt, at({turnX, 0.04f, turnFrom * 0.5f}));
    for (float side : {-1.0f, 1.0f}) {
        b.box({far - 2.0f, 0.3f, 0.8f}, kKerb, at({(far + 2.0f) * 0.5f, 0.15f, side * 5.0f}));
        b.plane({far - turnX, 0.3f}, glm::vec4(1.0f), at({(far + turnX) * 0.5f, 0.07f, side * 3.9f}));
    }
    // Arrows painted on the way in and out.
    for (float x : {-64.0f, 24.0f}) {
        b.plane({3.2f, 0.9f}, glm::vec4(1.0f), at({x - 1.2f, 0.08f, 0.0f}));
        const glm::vec3 head[3] = {
            {x + 2.2f, 0.08f, 0.0f}, {x + 0.2f, 0.08f, -1.7f}, {x + 0.2f, 0.08f, 1.7f}};
        b.polygon(head, glm::vec4(1.0f));
    }
    // The apron the bay stands on; neighbouring aprons meet.
    b.plane({50.0f, layout::LaneSpacing}, kConcrete, at({-22.0f, 0.02f, 0.0f}));
}

// ---------------------------------------------------------------- wash bay

void washFloor(MeshBuilder& b) {
    b.plane({40.0f, 14.6f}, rgb(0x8cc8f5), at({-22.0f, 0.06f, 0.0f}));
    for (float x = -38.0f; x <= -6.0f; x += 8.0f) b.plane({0.6f, 6.0f}, rgb(0x4d8fc7), at({x, 0.08f, 0.0f}));
}

// The hall: a tall back wall, a low front wall between pillars, beams and the entrance's sign band.
void washHall(MeshBuilder& b, int tier, const Palette& palette) {
    const glm::vec4 blue = rgb(palette.wash), sky = rgb(palette.washLight);
    const float x0 = -42.0f, x1 = -2.0f, len = x1 - x0, mid = (x0 + x1) * 0.5f;
    const float top = 11.0f;
    // Back wall, with a band of bubbles facing the camera.
    b.box({len, top, 1.0f}, kWhite, at({mid, top * 0.5f, 7.9f}));
    b.box({len, 1.6f, 0.2f}, blue, at({mid, 3.6f, 7.35f}));
    b.box({len, 0.4f, 0.2f}, sky, at({mid, 5.0f, 7.35f}));
    for (int i = 0; i < 7; ++i) {
        const float x = x0 + 3.5f + static_cast<float>(i) * 5.5f;
        const float r = 0.7f + 0.35f * static_cast<float>(i % 3);
        b.cylinder(r, 0.2f, 12, sky,
                   at({x, 7.2f + 0.5f * static_cast<float>(i % 2), 7.3f}, {90.0f, 0.0f, 0.0f}));
    }
    // Front: a low wall and slim pillars.
    b.box({len, 1.3f, 0.8f}, blue, at({mid, 0.65f, -7.9f}));
    b.box({len, 0.25f, 1.0f}, kWhite, at({mid, 1.4f, -7.9f}));
    for (float x : {x0 + 0.6f, mid, x1 - 0.6f})
        for (float z : {-7.9f, 7.9f}) b.box({1.2f, top, 1.2f}, kWhite, at({x, top * 0.5f, z}));
    // Beams over both sides and the exit; the entrance carries the sign band.
    for (float z : {-7.9f, 7.9f}) b.box({len, 1.0f, 1.3f}, blue, at({mid, top + 0.5f, z}));
    b.box({1.2f, 1.0f, 17.0f}, blue, at({x1 - 0.6f, top + 0.5f, 0.0f}));
    b.roundedBox({0.8f, 2.8f, 17.4f}, 0.3f, blue, at({-41.0f, top + 1.2f, 0.0f}));
    b.box({0.2f, 0.5f, 15.0f}, kWhite, at({-41.45f, top + 1.2f, 0.0f}));
    // The back half is roofed, rising to the back wall; the front half is glass, so the car and
    // the brushes stay in sight.
    b.box({len + 1.0f, 0.7f, 9.4f}, blue, at({mid, top + 1.6f, 4.2f}, {-10.0f, 0.0f, 0.0f}));
    b.box({len + 1.2f, 0.5f, 0.6f}, kWhite, at({mid, top + 0.95f, -0.4f}));
    for (float x = x0 + 8.0f; x < x1 - 2.0f; x += 8.0f)
        b.box({0.5f, 0.5f, 8.0f}, kWhite, at({x, top + 0.9f, -4.2f}));
    // The lamp housing at the entrance: dark sockets the lamps light up.
    b.roundedBox({0.7f, 5.0f, 2.0f}, 0.25f, kDark, at({-41.75f, 10.9f, 5.5f}));
    for (float y : {12.0f, 9.8f})
        b.cylinder(0.7f, 0.2f, 10, rgb(0x4a505e), at({-42.12f, y, 5.5f}, {0.0f, 0.0f, 90.0f}));

    if (tier >= 1) {
        // A big drop on the roof, facing the camera.
        const glm::mat4 sign = at({-30.0f, top + 6.4f, 2.0f}, {0.0f, 45.0f, 0.0f});
        b.box({0.4f, 3.6f, 0.4f}, kWhite, at({-30.0f, top + 2.6f, 2.0f}));
        const glm::vec4 water = rgb(0x2f86ea);
        b.sphere(2.6f, 1, water, sign * at({0.0f, -0.6f, 0.0f}, glm::vec3(0.0f), {1.0f, 1.0f, 0.6f}));
        b.cone(2.3f, 3.2f, 12, water, sign * at({0.0f, 2.4f, 0.0f}, glm::vec3(0.0f), {1.0f, 1.0f, 0.6f}));
        b.sphere(0.7f, 0, glm::vec4(1.0f),
                 sign * at({-0.9f, 0.0f, -1.45f}, glm::vec3(0.0f), {1.0f, 1.0f, 0.4f}));
    }
    if (tier >= 2) {
        // A rainbow band along the back wall and bunting along the front beam.
        const int stripes[4] = {0xff6b6b, 0xffd43b, 0x69db7c, 0x4dabf7};
        for (int i = 0; i < 4; ++i)
            b.box({len, 0.45f, 0.2f}, rgb(stripes[i]),
                  at({mid, 9.9f - 0.45f * static_cast<float>(i), 7.35f}));
        for (int i = 0; i < 12; ++i) {
            const float x = x0 + 2.0f + static_cast<float>(i) * 3.2f;
            b.taperedBox({1.4f, 1.4f, 0.1f}, {0.0f, 0.1f}, {0.0f, 0.0f}, rgb(stripes[i % 4]),
                         at({x, top - 0.7f, -8.6f}, {180.0f, 0.0f, 0.0f}));
        }
    }
    if (tier >= 3) {
        // Gold trim and a star over the sign.
        b.box({0.3f, 0.3f, 17.6f}, kGold, at({-41.5f, top + 2.7f, 0.0f}));
        for (float z : {-7.9f, 7.9f}) b.box({len, 0.3f, 1.4f}, kGold, at({mid, top + 1.1f, z}));
        if (tier >= 1) star(b, 1.8f, 0.8f, 0.6f, kGold, at({-30.0f, top + 11.4f, 2.0f}, {0.0f, 45.0f, 0.0f}));
    }
}

void washGlass(MeshBuilder& b) {
    b.box({40.0f, 0.2f, 8.4f}, rgb(0xd0ebff, 0.28f), at({-22.0f, 12.1f, -4.2f}));
}

// The gantry that rides along with the car: an arch of two posts and a beam with the brush motors.
void gantry(MeshBuilder& b) {
    const glm::vec4 frame = rgb(0xfab005), steel = rgb(0xced4da);
    for (float z : {-6.6f, 6.6f}) {
        b.box({1.0f, 10.0f, 1.0f}, frame, at({0.0f, 5.0f, z}));
        b.box({1.6f, 0.6f, 1.6f}, kDark, at({0.0f, 0.3f, z}));
        // Spray bars with nozzles down the post.
        b.box({0.3f, 7.0f, 0.3f}, steel, at({-0.7f, 4.5f, z * 0.92f}));
    }
    b.box({1.2f, 1.2f, 14.4f}, frame, at({0.0f, 10.2f, 0.0f}));
    for (float z : {-4.2f, 4.2f}) b.roundedBox({1.6f, 1.1f, 1.6f}, 0.2f, kDark, at({0.0f, 9.2f, z}));
}

void brush(MeshBuilder& b) {
    const glm::vec4 core = rgb(0x1c7ed6), strip1 = rgb(0x4dabf7), strip2 = rgb(0xe64980);
    b.cylinder(0.22f, 1.4f, 6, rgb(0xadb5bd), at({0.0f, 8.6f, 0.0f}));
    b.cylinder(1.25f, 7.4f, 10, core, at({0.0f, 4.5f, 0.0f}));
    for (int i = 0; i < 6; ++i) {
        const float a = 60.0f * static_cast<float>(i);
        b.box({0.5f, 7.0f, 0.35f}, i % 2 ? strip1 : strip2,
              at({0.0f, 4.5f, 0.0f}, {0.0f, a, 0.0f}) * at({1.3f, 0.0f, 0.0f}));
    }
    b.cylinder(1.4f, 0.3f, 10, rgb(0xdee2e6), at({0.0f, 8.25f, 0.0f}));
}

void lamp(MeshBuilder& b, const glm::vec4& color) {
    b.sphere(0.68f, 1, color, at({-0.35f, 0.0f, 0.0f}));
    b.box({0.5f, 0.15f, 1.6f}, lighten(color, 0.6f), at({-0.6f, 0.72f, 0.0f}));
}

// ---------------------------------------------------------------- fuel bay

void fuelPump(MeshBuilder& b, int tier, const Palette& palette) {
    const glm::vec4 body = rgb(palette.pump), trim = tier >= 3 ? kGold : kWhite;
    const float x = layout::PumpX, z = 6.3f;
    // The island: a raised kerb striped at its ends.
    b.box({20.0f, 0.45f, 3.2f}, kConcrete, at({x, 0.225f, z}));
    b.box({20.4f, 0.2f, 3.4f}, rgb(0xfcc419), at({x, 0.1f, z}));
    for (float end : {-10.0f, 10.0f}) b.box({0.8f, 0.5f, 3.3f}, kDark, at({x + end, 0.25f, z}));
    // The pump: a tall cabinet, its screen and nozzle facing the lane.
    b.roundedBox({2.6f, 4.8f, 1.5f}, 0.3f, body, at({x, 2.85f, z}));
    b.roundedBox({2.8f, 0.6f, 1.7f}, 0.2f, trim, at({x, 5.45f, z}));
    b.box({1.8f, 1.2f, 0.1f}, rgb(0x1b2b45), at({x, 4.0f, z - 0.78f}));
    b.box({1.4f, 0.3f, 0.1f}, rgb(0x63e6be), at({x, 4.2f, z - 0.84f}));
    b.box({2.0f, 0.9f, 0.1f}, kWhite, at({x, 2.3f, z - 0.78f}));
    b.box({0.5f, 0.9f, 0.5f}, kDark, at({x + 0.9f, 2.6f, z - 0.95f}));
    const glm::vec3 hose[4] = {{x + 0.9f, 3.0f, z - 1.25f},
                               {x + 1.4f, 1.4f, z - 1.6f},
                               {x + 0.6f, 0.9f, z - 1.7f},
                               {x - 0.2f, 2.2f, z - 0.8f}};
    b.strip(hose, 0.25f, kDark, glm::mat4(1.0f), false, {0.0f, 0.0f, 1.0f});
    // A fire extinguisher and a bin at the island's ends.
    b.cylinder(0.35f, 1.2f, 8, rgb(0xe03131), at({x - 7.0f, 1.05f, z}));
    b.cylinder(0.5f, 1.1f, 8, rgb(0x37b24d), at({x + 7.0f, 1.0f, z}));
}

void canopy(MeshBuilder& b, int tier, const Palette& palette) {
    const glm::vec4 red = rgb(palette.canopy), posts = kWhite;
    // Over the island and the back half of the lane: the pump stays in sight under its front edge.
    const float x0 = -41.0f, x1 = -3.0f, z0 = 0.5f, z1 = 12.5f, y = 13.6f;
    const float mid = (x0 + x1) * 0.5f, midZ = (z0 + z1) * 0.5f;
    for (float x : {-29.0f, -11.0f}) {
        b.box({1.3f, y, 1.3f}, posts, at({x, y * 0.5f, 6.3f}));
        b.box({1.5f, 1.2f, 1.5f}, red, at({x, 1.05f, 6.3f}));
    }
    b.box({x1 - x0, 1.0f, z1 - z0}, rgb(0xf4f1ec), at({mid, y, midZ}));
    b.box({x1 - x0 - 1.0f, 0.1f, 1.2f}, red, at({mid, y + 0.52f, z0 + 1.4f}));
    b.box({x1 - x0 - 1.0f, 0.1f, 1.2f}, red, at({mid, y + 0.52f, z1 - 1.4f}));
    // A fuel drop on the roof, seen from above.
    b.cylinder(3.0f, 0.3f, 14, rgb(0xffd43b), at({mid, y + 0.6f, midZ + 0.5f}));
    // Its tip points up the screen (+x, +z).
    const glm::vec3 c(mid, y + 0.6f, midZ + 0.5f);
    const glm::vec3 tip[3] = {c + glm::vec3(-2.12f, 0.0f, 2.12f), c + glm::vec3(3.9f, 0.0f, 3.9f),
                              c + glm::vec3(2.12f, 0.0f, -2.12f)};
    b.polygon(tip, rgb(0xffd43b));
    b.cylinder(1.4f, 0.4f, 10, red, at({mid, y + 0.62f, midZ + 0.5f}));
    b.box({x1 - x0 + 0.4f, 2.0f, 0.4f}, red, at({mid, y, z0}));
    b.box({x1 - x0 + 0.4f, 2.0f, 0.4f}, red, at({mid, y, z1}));
    for (float x : {x0, x1}) b.box({0.4f, 2.0f, z1 - z0 + 0.4f}, red, at({x, y, midZ}));
    b.box({x1 - x0 + 0.45f, 0.35f, 0.45f}, tier >= 3 ? kGold : kWhite, at({mid, y - 0.25f, z0}));
    b.box({0.45f, 0.35f, z1 - z0 + 0.45f}, tier >= 3 ? kGold : kWhite, at({x0, y - 0.25f, midZ}));
    // The lamp post at the entrance.
    b.cylinder(0.3f, 8.5f, 8, rgb(0x868e96), at({-41.75f, 4.25f, 5.5f}));
    b.roundedBox({0.7f, 5.0f, 2.0f}, 0.25f, kDark, at({-41.75f, 10.9f, 5.5f}));
    for (float yy : {12.0f, 9.8f})
        b.cylinder(0.7f, 0.2f, 10, rgb(0x4a505e), at({-42.12f, yy, 5.5f}, {0.0f, 0.0f, 90.0f}));
    if (tier >= 1) {
        // A price board on a post behind the canopy.
        b.box({0.8f, 15.0f, 0.8f}, rgb(0x868e96), at({-2.0f, 7.5f, 12.0f}));
        b.roundedBox({5.0f, 6.0f, 0.8f}, 0.3f, red, at({-2.0f, 17.5f, 12.0f}, {0.0f, 45.0f, 0.0f}));
        b.box({3.8f, 1.2f, 0.2f}, rgb(0x1b2b45),
              at({-2.0f, 18.4f, 12.0f}, {0.0f, 45.0f, 0.0f}) * at({0.0f, 0.0f, -0.45f}));
        b.box({3.8f, 1.2f, 0.2f}, rgb(0x1b2b45),
              at({-2.0f, 16.6f, 12.0f}, {0.0f, 45.0f, 0.0f}) * at({0.0f, 0.0f, -0.45f}));
    }
    if (tier >= 2)
        for (float x = x0 + 4.0f; x < x1; x += 5.0f)
            b.taperedBox({1.6f, 1.6f, 0.1f}, {0.0f, 0.1f}, {0.0f, 0.0f},
                         rgb(x > -20.0f ? 0xffd43b : 0x4dabf7),
                         at({x, y - 1.6f, z0 - 0.3f}, {180.0f, 0.0f, 0.0f}));
}

// Light panels under the canopy, drawn unlit.
void canopyLights(MeshBuilder& b) {
    for (float x : {-34.0f, -20.0f, -8.0f}) b.box({5.0f, 0.12f, 1.2f}, rgb(0xfffbe6), at({x, 13.05f, 3.0f}));
}
}  // namespace

namespace art {

void Bay(GameObject& bay, int objectsid, int level, int bayIndex, int stationIndex) {
    const int tier = tierOf(level);
    const Palette palette = paletteOf(stationIndex);
    const std::string c = std::to_string(stationIndex) + "/";
    const float turnFrom = bayIndex == 0 ? -layout::FirstLaneZ : -layout::LaneSpacing;
    part(bay, "Lane",
         mesh("bay/lane/" + std::to_string(bayIndex == 0), [turnFrom](MeshBuilder& b) { lane(b, turnFrom); }),
         lit(), false);
    const std::string t = std::to_string(tier);

    if (objectsid == 0) {
        part(bay, "Floor", mesh("bay/washfloor", washFloor), lit(), false);
        part(bay, "Hall",
             mesh("bay/wash/" + c + t, [tier, palette](MeshBuilder& b) { washHall(b, tier, palette); }));
        part(bay, "Glass", mesh("bay/washglass", washGlass), glass(), false);
        if (GameObject* follow = bay.find("Follow")) {
            show(*follow, mesh("bay/gantry", gantry));
            auto brushMesh = mesh("bay/brush", brush);
            for (const char* side : {"BrushLeft", "BrushRight"})
                if (GameObject* o = follow->find(side)) show(*o, brushMesh);
        }
    } else {
        part(bay, "Canopy",
             mesh("bay/canopy/" + c + t, [tier, palette](MeshBuilder& b) { canopy(b, tier, palette); }));
        part(bay, "CanopyLights", mesh("bay/canopylights", canopyLights), unlit(), false);
        part(bay, "Island",
             mesh("bay/pump/" + c + t, [tier, palette](MeshBuilder& b) { fuelPump(b, tier, palette); }));
    }
    if (GameObject* red = bay.find("WashEnter/LampRed"))
        show(*red, mesh("bay/lamp/red", [](MeshBuilder& b) { lamp(b, rgb(0xff3b30)); }), unlit(), false);
    if (GameObject* green = bay.find("WashEnter/LampGreen"))
        show(*green, mesh("bay/lamp/green", [](MeshBuilder& b) { lamp(b, rgb(0x40e070)); }), unlit(), false);
}

}  // namespace art
