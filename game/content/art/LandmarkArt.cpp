// The landmarks that stand in the views of a station's objects: a tall one left of the lanes, a
// low garden by the first bay (low, so the bay's entrance stays in sight), one by the casino and
// two by the pumps. Each builds at the origin, standing on y = 0, facing -z (the camera's side).
#include <cmath>

#include "game/content/art/ArtKit.h"
#include "game/content/art/PropArt.h"

using namespace art::kit;

namespace art::props {
namespace {
constexpr float kPi = 3.14159265f;
const glm::vec4 kStone = rgb(0xdee2e6);
const glm::vec4 kGold = rgb(0xfcc419);
const glm::vec4 kWhite = rgb(0xf8f9fa);

void flowerBed(MeshBuilder& b, const glm::vec3& p, float w, float d, int seed) {
    b.box({w, 0.7f, d}, rgb(0xd6c4a6), at(p + glm::vec3(0, 0.35f, 0)));
    b.box({w - 0.6f, 0.3f, d - 0.6f}, rgb(0x5a9e46), at(p + glm::vec3(0, 0.8f, 0)));
    const int colors[4] = {0xff6b8b, 0xffd43b, 0xffffff, 0xcc5de8};
    const int n = static_cast<int>(w / 1.2f);
    for (int i = 0; i < n; ++i)
        b.box(glm::vec3(0.7f), rgb(colors[(i + seed) % 4]),
              at(p + glm::vec3(-w * 0.5f + 0.8f + 1.2f * static_cast<float>(i), 1.1f,
                               (i % 2 ? 0.5f : -0.5f) * d * 0.5f)));
}
}  // namespace

// ---------------------------------------------------------------- tall landmarks

// A seven-tier tower with green tiled roofs and a golden spire.
void pagoda(MeshBuilder& b) {
    const glm::vec4 wall = rgb(0xfff4e6), red = rgb(0xd9363e), roof = rgb(0x2f9e77);
    b.box({14.0f, 1.4f, 14.0f}, kStone, at({0, 0.7f, 0}));
    float y = 1.4f, w = 10.0f;
    for (int i = 0; i < 7; ++i) {
        const float h = i == 0 ? 5.0f : 3.2f;
        b.cylinder(w * 0.42f, h, 8, i % 2 ? wall : red, at({0, y + h * 0.5f, 0}, {0, 22.5f, 0}));
        b.frustum(w * 0.78f, w * 0.45f, 1.3f, 8, roof, at({0, y + h + 0.65f, 0}, {0, 22.5f, 0}));
        for (int k = 0; k < 8; ++k) {
            const float a = kPi * 0.25f * static_cast<float>(k) + kPi / 8.0f;
            b.cone(0.35f, 1.0f, 4, roof,
                   at({std::cos(a) * w * 0.76f, y + h + 0.9f, std::sin(a) * w * 0.76f}, {0, 0, 0}));
        }
        y += h + 1.3f;
        w *= 0.86f;
    }
    b.cylinder(0.35f, 5.0f, 6, kGold, at({0, y + 2.5f, 0}));
    for (int i = 0; i < 3; ++i)
        b.sphere(0.6f - 0.12f * static_cast<float>(i), 0, kGold, at({0, y + 1.5f + 1.3f * i, 0}));
}

// A five-storey pagoda: white walls, vermilion posts and dark wide roofs.
void japanesePagoda(MeshBuilder& b) {
    const glm::vec4 wall = rgb(0xf8f0e3), red = rgb(0xe8453c), roof = rgb(0x3b3f45);
    b.box({13.0f, 1.6f, 13.0f}, rgb(0xb8b5ad), at({0, 0.8f, 0}));
    float y = 1.6f, w = 8.0f;
    for (int i = 0; i < 5; ++i) {
        b.box({w, 3.6f, w}, wall, at({0, y + 1.8f, 0}));
        for (float sx : {-1.0f, 1.0f})
            for (float sz : {-1.0f, 1.0f})
                b.box({0.6f, 3.6f, 0.6f}, red, at({sx * w * 0.5f, y + 1.8f, sz * w * 0.5f}));
        b.box({w + 0.4f, 0.5f, w + 0.4f}, red, at({0, y + 3.4f, 0}));
        b.taperedBox({w + 5.0f, 1.4f, w + 5.0f}, {w * 0.5f, w * 0.5f}, {0, 0}, roof, at({0, y + 4.3f, 0}));
        y += 5.0f;
        w *= 0.86f;
    }
    b.cylinder(0.3f, 7.0f, 6, kGold, at({0, y + 3.5f, 0}));
    for (int i = 0; i < 5; ++i) b.cylinder(0.7f, 0.25f, 8, kGold, at({0, y + 1.5f + 1.1f * i, 0}));
}

// A red barn with a round silo beside it.
void barn(MeshBuilder& b) {
    const glm::vec4 red = rgb(0xc92a2a), white = kWhite;
    b.box({16.0f, 9.0f, 12.0f}, red, at({0, 4.5f, 0}));
    b.roof({17.0f, 6.0f, 13.0f}, rgb(0x495057), at({0, 12.0f, 0}, {0, 90.0f, 0}));
    b.box({6.0f, 7.0f, 0.3f}, white, at({0, 3.5f, -6.1f}));
    b.box({5.2f, 6.2f, 0.4f}, red, at({0, 3.5f, -6.1f}));
    for (float s : {-1.0f, 1.0f}) b.box({0.4f, 8.4f, 0.45f}, white, at({0, 3.5f, -6.15f}, {0, 0, s * 37.0f}));
    b.box({3.0f, 2.4f, 0.3f}, white, at({0, 11.0f, -6.1f}));
    b.cylinder(3.6f, 18.0f, 12, rgb(0xced4da), at({11.5f, 9.0f, 2.0f}));
    b.sphere(3.6f, 1, rgb(0x868e96), at({11.5f, 18.0f, 2.0f}, {}, {1.0f, 0.7f, 1.0f}));
    for (int i = 1; i < 5; ++i) b.cylinder(3.65f, 0.3f, 12, rgb(0xadb5bd), at({11.5f, 3.6f * i, 2.0f}));
}

// ---------------------------------------------------------------- low gardens by the first bay

// Stars-and-stripes plaza: a round fountain, three flags and flower beds.
void fountainPlaza(MeshBuilder& b) {
    b.cylinder(13.0f, 0.3f, 24, rgb(0xe9ecef), at({0, 0.15f, 0}, {}, {1.2f, 1.0f, 0.8f}));
    fountain(b);
    const auto pole = [&](float x, float z, const glm::vec4& c) {
        b.cylinder(0.22f, 14.0f, 6, rgb(0xdee2e6), at({x, 7.0f, z}));
        b.sphere(0.4f, 0, kGold, at({x, 14.2f, z}));
        b.box({5.0f, 3.2f, 0.12f}, c, at({x + 2.6f, 12.4f, z}));
    };
    pole(-10.0f, 4.0f, rgb(0xe03131));
    pole(0.0f, 8.0f, rgb(0x1c3f94));
    pole(10.0f, 4.0f, kWhite);
    flowerBed(b, {-9.0f, 0, -6.0f}, 7.0f, 2.4f, 0);
    flowerBed(b, {9.0f, 0, -6.0f}, 7.0f, 2.4f, 1);
}

// A koi pond with a red pavilion on its far bank and a stone lantern.
void pondPavilion(MeshBuilder& b) {
    b.cylinder(12.0f, 0.5f, 20, kStone, at({0, 0.25f, -1.0f}, {}, {1.25f, 1.0f, 0.7f}));
    b.cylinder(10.8f, 0.2f, 20, rgb(0x4dabf7), at({0, 0.52f, -1.0f}, {}, {1.25f, 1.0f, 0.7f}));
    for (const glm::vec3 f : {glm::vec3(-5, 0, -3), glm::vec3(4, 0, -5), glm::vec3(-1, 0, 1)})
        b.roundedBox({1.8f, 0.3f, 0.7f}, 0.15f, f.x > 0 ? rgb(0xff922b) : kWhite,
                     at(f + glm::vec3(0, 0.7f, 0), {0, f.z * 20.0f, 0}));
    for (const glm::vec3 l : {glm::vec3(-9, 0, -4), glm::vec3(8, 0, 0)})
        b.cylinder(1.3f, 0.2f, 8, rgb(0x69db7c), at(l + glm::vec3(0, 0.65f, 0)));
    b.append(*mesh("prop/pavilion", pavilion)->get(), at({2.0f, 0.0f, 6.0f}, {0, 45.0f, 0}, glm::vec3(0.8f)));
}

// A dry garden of raked gravel with rocks, a stone lantern and a small red bridge over a stream.
void zenGarden(MeshBuilder& b) {
    b.box({28.0f, 0.5f, 18.0f}, rgb(0x868e96), at({0, 0.25f, 0}));
    b.box({27.0f, 0.55f, 17.0f}, rgb(0xf1ede4), at({0, 0.3f, 0}));
    for (float z = -7.0f; z <= 7.01f; z += 1.4f) b.box({25.0f, 0.6f, 0.2f}, rgb(0xdcd5c6), at({0, 0.32f, z}));
    for (const glm::vec4 r :
         {glm::vec4(-8, 0, 2, 2.6f), glm::vec4(-3, 0, -4, 1.6f), glm::vec4(6, 0, 4, 2.0f)})
        b.sphere(r.w, 0, rgb(0x6c757d), at({r.x, r.w * 0.35f, r.z}, {0, r.x * 10.0f, 0}, {1.3f, 0.8f, 1.0f}));
    b.box({3.0f, 0.2f, 17.0f}, rgb(0x74c0fc), at({10.0f, 0.45f, 0}));
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4.0f, z = -3.0f + 6.0f * t;
        b.box({4.0f, 0.4f, 1.6f}, rgb(0xe8453c),
              at({10.0f, 0.8f + 1.2f * std::sin(t * kPi), z}, {(t - 0.5f) * 45.0f, 0, 0}));
    }
    b.append(*mesh("prop/lamp/3", [](MeshBuilder& m) { streetLamp(m, Country::Japan); })->get(),
             at({-11.0f, 0.5f, -6.0f}));
    b.append(*mesh("prop/lamp/3", [](MeshBuilder& m) { streetLamp(m, Country::Japan); })->get(),
             at({3.0f, 0.5f, 6.0f}));
}

// A red rock with gum trees and a waterhole.
void rockGarden(MeshBuilder& b) {
    b.cylinder(14.0f, 0.3f, 18, rgb(0xe3c590), at({0, 0.15f, 0}, {}, {1.1f, 1.0f, 0.75f}));
    // The rock: a long rounded dome, its lower flanks a shade darker.
    const glm::vec4 ochre = rgb(0xd9733f);
    b.sphere(1.0f, 2, lighten(ochre, -0.1f), at({2.0f, 0.0f, 3.0f}, {0, 10.0f, 0}, {14.0f, 4.0f, 7.2f}));
    b.sphere(1.0f, 2, ochre, at({2.0f, 0.0f, 3.0f}, {0, 10.0f, 0}, {13.0f, 7.5f, 6.5f}));
    b.sphere(1.0f, 2, lighten(ochre, 0.08f), at({-5.0f, 0.0f, 2.0f}, {0, 20.0f, 0}, {6.0f, 5.5f, 4.5f}));
    b.cylinder(4.0f, 0.25f, 14, rgb(0x4dabf7), at({-8.0f, 0.35f, -4.0f}, {}, {1.3f, 1.0f, 0.8f}));
    for (const glm::vec3 p : {glm::vec3(-11, 0, 4), glm::vec3(12, 0, -3)})
        b.append(
            *mesh("prop/gumtree", [](MeshBuilder& m) { eucalyptus(m, rgb(0x8fb996), rgb(0xa4c8a0)); })->get(),
            at(p));
}

// ---------------------------------------------------------------- by the casino and the pumps

// A tin shed with a water tank on a stand.
void outbackShed(MeshBuilder& b) {
    b.box({12.0f, 6.0f, 8.0f}, rgb(0xced4da), at({0, 3.0f, 0}));
    for (int i = 0; i < 9; ++i)
        b.box({1.4f, 0.4f, 9.4f}, i % 2 ? rgb(0xadb5bd) : rgb(0xc9a46a),
              at({-5.6f + 1.4f * static_cast<float>(i), 6.6f, 0}, {-10.0f, 0, 0}));
    b.box({3.0f, 4.2f, 0.2f}, rgb(0x8d5a3b), at({-2.0f, 2.1f, -4.05f}));
    for (float x : {6.5f, 10.5f})
        for (float z : {-2.0f, 2.0f}) b.box({0.4f, 7.0f, 0.4f}, rgb(0x8d5a3b), at({x + 1.0f, 3.5f, z}));
    for (int i = 0; i < 5; ++i)
        b.cylinder(2.6f, 0.8f, 14, i % 2 ? rgb(0xadb5bd) : rgb(0xced4da), at({9.5f, 7.4f + 0.8f * i, 0}));
}

}  // namespace art::props
