#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/content/Art.h"
#include "game/content/StationLayout.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using namespace art::kit;

// Popularity draws a crowd: each level brings two more people in front of the object and one
// piece of festivity, in turn bunting, a lamp with glowing bulbs, a bunch of balloons and a flag,
// all on the grass off the cars' way.
namespace {
constexpr float kPi = 3.14159265f;
const int kShirts[] = {0xe03131, 0x1c7ed6, 0xf59f00, 0x37b24d, 0xae3ec9, 0xf76707, 0x0ca678, 0xd6336c};
const int kBalloons[] = {0xff6b6b, 0xffd43b, 0x4dabf7, 0x69db7c, 0xda77f2, 0xff922b};

// Where the crowd stands: a line by the entrance road of the wash and the pumps (the casino: its
// plaza beside the road), in the view of the object, and the side of it away from the camera,
// where the festivity goes up behind the people.
struct Path {
    std::vector<glm::vec3> points;
    glm::vec3 outward;
};

Path pathOf(int objectsid) {
    if (objectsid == 2) {
        // Guests queue along the casino's plaza beside its road, left of the carpet.
        const float z = layout::BandZ[2] + 10.0f, x = layout::CasinoStopX;
        return {{{x - 58.0f, 0.0f, z}, {x - 8.0f, 0.0f, z}}, {0.0f, 0.0f, 1.0f}};
    }
    // Fans line the near side of the entrance road along the queue, up to the ticket booth; the
    // festivity goes up behind them, by the road. Below them stand the station's ornaments.
    const float z = layout::BandZ[objectsid] - 16.0f;
    return {{{layout::BoothX - 73.0f, 0.0f, z}, {layout::BoothX - 12.0f, 0.0f, z}}, {0.0f, 0.0f, 1.0f}};
}

// A point at `t` (0..1) of the way along the path.
glm::vec3 along(const Path& path, float t) {
    float total = 0.0f;
    for (std::size_t i = 1; i < path.points.size(); ++i)
        total += glm::length(path.points[i] - path.points[i - 1]);
    float d = std::clamp(t, 0.0f, 1.0f) * total;
    for (std::size_t i = 1; i < path.points.size(); ++i) {
        const float len = glm::length(path.points[i] - path.points[i - 1]);
        if (d <= len || i + 1 == path.points.size())
            return glm::mix(path.points[i - 1], path.points[i], len > 0.0f ? std::min(d / len, 1.0f) : 0.0f);
        d -= len;
    }
    return path.points.front();
}

void person(MeshBuilder& b, const glm::vec3& at_, float yaw, int shirt, int seed) {
    const glm::mat4 m = at(at_, {0.0f, yaw, 0.0f}, glm::vec3(1.25f));
    const glm::vec4 trousers = rgb(seed % 2 ? 0x343a40 : 0x364fc7),
                    skin = rgb(seed % 3 ? 0xf1c27d : 0xc68642);
    for (float x : {-0.35f, 0.35f}) b.box({0.5f, 1.4f, 0.55f}, trousers, m * at({x, 0.7f, 0.0f}));
    b.roundedBox({1.5f, 1.5f, 0.9f}, 0.3f, rgb(shirt), m * at({0.0f, 2.1f, 0.0f}));
    for (float x : {-0.95f, 0.95f})
        b.box({0.36f, 1.2f, 0.4f}, rgb(shirt), m * at({x, 2.2f, 0.0f}, {0.0f, 0.0f, x < 0 ? -12.0f : 12.0f}));
    b.sphere(0.62f, 1, skin, m * at({0.0f, 3.45f, 0.0f}));
    b.sphere(0.64f, 0, rgb(seed % 4 ? 0x3b2314 : 0xf2d16b),
             m * at({0.0f, 3.7f, 0.08f}, {}, {1.0f, 0.6f, 1.0f}));
}

void bunting(MeshBuilder& b, const glm::vec3& from, const glm::vec3& to) {
    for (const glm::vec3& p : {from, to}) {
        b.cylinder(0.22f, 8.0f, 6, rgb(0xdee2e6), at(p + glm::vec3(0.0f, 4.0f, 0.0f)));
        b.sphere(0.35f, 0, rgb(0xfcc419), at(p + glm::vec3(0.0f, 8.1f, 0.0f)));
    }
    const int flags = std::max(3, static_cast<int>(glm::length(to - from) / 1.8f));
    const glm::vec3 dir = glm::normalize(to - from);
    const float yaw = std::atan2(-dir.z, dir.x) * 180.0f / kPi;
    for (int i = 0; i <= flags; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(flags);
        const glm::vec3 p = glm::mix(from, to, t) + glm::vec3(0.0f, 7.6f - 1.2f * std::sin(t * kPi), 0.0f);
        b.box({1.9f, 0.08f, 0.08f}, rgb(0xf8f9fa), at(p + glm::vec3(0.0f, 0.15f, 0.0f), {0.0f, yaw, 0.0f}));
        if (i == flags) break;
        const glm::mat4 f = at(p + dir * 0.9f, {0.0f, yaw, 0.0f});
        b.taperedBox({1.2f, 1.4f, 0.08f}, {0.1f, 0.08f}, {0.0f, 0.0f}, rgb(kShirts[i % 8]),
                     f * at({0.0f, -0.7f, 0.0f}, {180.0f, 0.0f, 0.0f}));
    }
}

void lamp(MeshBuilder& b, const glm::vec3& p) {
    b.cylinder(0.28f, 9.0f, 6, rgb(0x495057), at(p + glm::vec3(0.0f, 4.5f, 0.0f)));
    b.box({3.2f, 0.25f, 0.25f}, rgb(0x495057), at(p + glm::vec3(0.0f, 8.8f, 0.0f)));
}
void lampBulbs(MeshBuilder& b, const glm::vec3& p) {
    for (float x : {-1.5f, 0.0f, 1.5f}) b.sphere(0.55f, 1, rgb(0xfff3bf), at(p + glm::vec3(x, 8.2f, 0.0f)));
}

void balloons(MeshBuilder& b, const glm::vec3& p, int seed) {
    b.box({0.9f, 0.6f, 0.9f}, rgb(0x868e96), at(p + glm::vec3(0.0f, 0.3f, 0.0f)));
    for (int i = 0; i < 5; ++i) {
        const float a = static_cast<float>(i) * 1.26f + static_cast<float>(seed);
        const glm::vec3 top =
            p + glm::vec3(std::cos(a) * 1.3f, 8.5f + static_cast<float>(i % 3) * 1.1f, std::sin(a) * 1.3f);
        b.box({0.06f, glm::length(top - p) - 1.0f, 0.06f}, rgb(0xf1f3f5),
              at(glm::mix(p, top, 0.5f) + glm::vec3(0.0f, -0.5f, 0.0f)));
        b.sphere(1.05f, 1, rgb(kBalloons[(i + seed) % 6]), at(top, {}, {1.0f, 1.2f, 1.0f}));
    }
}

void flag(MeshBuilder& b, const glm::vec3& p, int seed) {
    b.cylinder(0.2f, 12.0f, 6, rgb(0xe9ecef), at(p + glm::vec3(0.0f, 6.0f, 0.0f)));
    b.sphere(0.36f, 0, rgb(0xfcc419), at(p + glm::vec3(0.0f, 12.2f, 0.0f)));
    b.box({4.2f, 2.6f, 0.1f}, rgb(kShirts[(seed * 3) % 8]),
          at(p + glm::vec3(2.2f, 10.5f, 0.0f), {0.0f, 45.0f, 0.0f}));
    b.box({4.2f, 0.7f, 0.12f}, rgb(0xffffff), at(p + glm::vec3(2.2f, 10.5f, 0.0f), {0.0f, 45.0f, 0.0f}));
}
}  // namespace

namespace art {

// The meshes are made when first drawn, after this returns: each build keeps copies of what it uses.
void PopularityLevel(GameObject& group, int objectsid, int level) {
    const Path path = pathOf(objectsid);
    const std::string key = "pop/" + std::to_string(objectsid) + "/" + std::to_string(level);
    // The people of this level stand in the gaps the earlier levels left.
    const float t = (static_cast<float>(level) - 0.5f) / 14.0f;
    const glm::vec3 spot = along(path, t);
    const int kind = (level - 1) % 4;
    part(group, "People", mesh(key + "/people", [path, t, level](MeshBuilder& b) {
             for (int k = 0; k < 2; ++k) {
                 const glm::vec3 p =
                     along(path, t + (k ? 0.022f : -0.012f)) + path.outward * (k ? 1.2f : 0.2f);
                 person(b, p, 200.0f + 40.0f * static_cast<float>((level + k) % 5),
                        kShirts[(level * 2 + k) % 8], level + k);
             }
         }));
    const glm::vec3 decor = spot + path.outward * 3.5f;
    switch (kind) {
        case 0:
            part(group, "Bunting", mesh(key + "/bunting", [path, t](MeshBuilder& b) {
                     bunting(b, along(path, t - 0.035f) + path.outward * 3.0f,
                             along(path, t + 0.035f) + path.outward * 3.0f);
                 }));
            break;
        case 1:
            part(group, "Lamp", mesh(key + "/lamp", [decor](MeshBuilder& b) { lamp(b, decor); }));
            part(group, "Bulbs", mesh(key + "/bulbs", [decor](MeshBuilder& b) { lampBulbs(b, decor); }),
                 glowing({1.0f, 0.85f, 0.45f}), false);
            break;
        case 2:
            part(group, "Balloons",
                 mesh(key + "/balloons", [decor, level](MeshBuilder& b) { balloons(b, decor, level); }));
            break;
        default:
            part(group, "Flag",
                 mesh(key + "/flag", [decor, level](MeshBuilder& b) { flag(b, decor, level); }));
            break;
    }
}

}  // namespace art
