/*
 * Provides the shared pieces that models are built from: colours, cached meshes and materials,
 * helpers that attach them to objects, simple tweens and a few ready shapes. A typical path is a
 * key and a build function into mesh(), then the result with a material into part() or show().
 * Meshes and materials are handed out as shared const pointers from static storage that is never
 * emptied, so many objects use one instance and none may alter it. The shape functions only add
 * geometry to the builder they are given.
 */
#include "game/content/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/TweenAnimation.h"

namespace art::kit {
namespace {
constexpr float kTau = 6.28318530717958647692f;

std::shared_ptr<const engine::Material> makeMaterial(const engine::Material& m) {
    return std::make_shared<const engine::Material>(m);
}
}  // namespace

// Takes 0xRRGGBB and ignores higher bits; alpha comes separately. 0xf59f00 becomes about (0.96,
// 0.62, 0).
glm::vec4 rgb(int hex, float alpha) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

glm::vec4 rgb(const glm::vec3& color) {
    return glm::vec4(color, 1.0f);
}

// Positive amounts mix towards white, negative ones towards black, and alpha is kept. A channel of
// 0.6 with 0.25 becomes 0.7; 0.8 with -0.5 becomes 0.4. Amounts beyond 1 either way act as full
// white or black.
glm::vec4 lighten(const glm::vec4& color, float amount) {
    const glm::vec3 target = amount >= 0.0f ? glm::vec3(1.0f) : glm::vec3(0.0f);
    return glm::vec4(glm::mix(glm::vec3(color), target, std::min(std::abs(amount), 1.0f)), color.a);
}

float luma(const glm::vec4& color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}

// The key alone identifies a mesh: on a repeated key the new build function is dropped unused.
// Every size, colour or variant that changes the geometry must therefore be part of the key, or
// the first caller's shape is shown.
MeshRef mesh(const std::string& key, Build build) {
    static std::unordered_map<std::string, MeshRef> cache;
    auto found = cache.find(key);
    if (found != cache.end()) return found->second;
    // The build function is moved into the source and outlives this call, so it must capture by
    // value; a reference to a caller's local would dangle.
    auto source = std::make_shared<const engine::MeshSource>([build = std::move(build)] {
        engine::Mesh m;
        MeshBuilder b(m);
        build(b);
        return m;
    });
    cache.emplace(key, source);
    return source;
}

std::shared_ptr<const engine::Material> lit() {
    static const auto m = makeMaterial({});
    return m;
}

std::shared_ptr<const engine::Material> glowing(const glm::vec3& emission) {
    static std::map<std::tuple<float, float, float>, std::shared_ptr<const engine::Material>> cache;
    // Indexing creates an empty slot for a new colour, which is filled just below. Colours match
    // by exact float values, so 0.5 and 0.501 make two materials.
    auto& slot = cache[{emission.r, emission.g, emission.b}];
    if (!slot) {
        engine::Material m;
        m.emission = emission;
        slot = makeMaterial(m);
    }
    return slot;
}

std::shared_ptr<const engine::Material> unlit() {
    static const auto m = [] {
        engine::Material u;
        u.unlit = true;
        return makeMaterial(u);
    }();
    return m;
}

std::shared_ptr<const engine::Material> glass() {
    static const auto m = [] {
        engine::Material g;
        g.transparent = true;
        g.doubleSided = true;
        return makeMaterial(g);
    }();
    return m;
}

engine::MeshRenderer* show(engine::GameObject& object, MeshRef mesh,
                           std::shared_ptr<const engine::Material> material, bool castShadow) {
    // The renderer starts with a null mesh because its geometry comes from the source set next.
    auto* r = object.addComponent<engine::MeshRenderer>(nullptr, std::move(material));
    r->setMeshSource(std::move(mesh));
    r->castShadow = castShadow;
    return r;
}

engine::GameObject* part(engine::GameObject& parent, const std::string& name, MeshRef mesh,
                         std::shared_ptr<const engine::Material> material, bool castShadow,
                         const glm::vec3& position) {
    engine::GameObject* o = parent.createChild(name);
    o->transform().setLocalPosition(position);
    show(*o, std::move(mesh), std::move(material), castShadow);
    return o;
}

void spin(engine::GameObject& object, float secondsPerTurn) {
    auto* t = object.addComponent<engine::TweenAnimation>();
    t->kind = engine::TweenAnimation::Kind::Rotate;
    t->to = {0.0f, 360.0f, 0.0f};
    t->duration = secondsPerTurn;
    // Linear, so the speed does not change where one turn ends and the next begins; an eased turn
    // would slow down at each seam.
    t->ease = engine::Ease::Linear;
    t->loops = -1;
}

// Rises by `height` from where the object stands and returns, each way taking `seconds`. The place
// must be set before the tween starts, as the offset is measured from it.
void bob(engine::GameObject& object, float height, float seconds) {
    auto* t = object.addComponent<engine::TweenAnimation>();
    t->kind = engine::TweenAnimation::Kind::LocalMove;
    t->isRelative = true;
    t->to = {0.0f, height, 0.0f};
    t->duration = seconds;
    t->ease = engine::Ease::InOutQuad;
    t->loops = -1;
    t->loopType = engine::LoopType::Yoyo;
}

float Scatter::next() {
    // xorshift32: plenty for placing trees.
    state_ ^= state_ << 13;
    // The three shifts must keep their order and amounts to give the same sequence for a seed. A
    // zero state would stay zero for ever, so it must start from another value.
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dropping 8 bits leaves 24, which a float holds exactly, and dividing by 2^24 gives a result
    // from 0 up to but not including 1. Dividing all 32 bits could round up to 1.
    return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void star(MeshBuilder& b, float outer, float inner, float depth, const glm::vec4& color,
          const glm::mat4& local) {
    std::vector<glm::vec2> points;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36° apart, starting a quarter turn round so that the first, an outer one,
        // points straight up. Even points are tips and odd ones notches, which makes five tips.
        const float a = kTau * static_cast<float>(i) / 10.0f + kTau * 0.25f;
        const float r = i % 2 == 0 ? outer : inner;
        points.emplace_back(r * std::cos(a), r * std::sin(a));
    }
    b.extrude(points, depth, color, local);
}

void coin(MeshBuilder& b, float radius, float thickness, const glm::mat4& local) {
    // Standing on its edge, facing z; a raised rim and a stamped bar read as money at any size.
    const glm::mat4 face = local * at({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f});
    b.cylinder(radius, thickness, 14, rgb(0xf59f00), face);
    // Each inner layer is thicker than the one around it (1, 1.25, then 1.45 times), so it stands
    // out on both faces instead of lying in the same plane and flickering. The bar takes `local`,
    // not `face`, as its box is already upright.
    b.cylinder(radius * 0.78f, thickness * 1.25f, 14, rgb(0xffd43b), face);
    b.box({radius * 0.22f, radius * 0.95f, thickness * 1.45f}, rgb(0xf08c00), local);
}

// All parts scale with h, and the origin is at the bottom: the body spans y 0 to 0.56h, and the
// shackle's top is near 0.9h.
void padlock(MeshBuilder& b, float h, const glm::mat4& local) {
    const glm::vec4 gold = rgb(0xfcc419), steel = rgb(0xadb5bd), dark = rgb(0x5c3d00);
    // The shackle: a ring whose lower half hides inside the body.
    b.torus(h * 0.24f, h * 0.065f, 16, 6, steel, local * at({0.0f, h * 0.6f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    b.roundedBox({h * 0.78f, h * 0.56f, h * 0.3f}, h * 0.08f, gold, local * at({0.0f, h * 0.28f, 0.0f}));
    b.box({h * 0.66f, h * 0.05f, h * 0.31f}, rgb(0xffe066), local * at({0.0f, h * 0.46f, 0.0f}));
    // The keyhole sits at z -0.15h, on the surface of a body 0.3h deep, so it shows from the -z
    // side only. That side has to face the viewer.
    b.cylinder(h * 0.075f, h * 0.04f, 10, dark,
               local * at({0.0f, h * 0.32f, -h * 0.15f}, {90.0f, 0.0f, 0.0f}));
    b.box({h * 0.06f, h * 0.14f, h * 0.04f}, dark, local * at({0.0f, h * 0.22f, -h * 0.15f}));
}

}  // namespace art::kit
