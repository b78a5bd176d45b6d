// Pooled world effects. The pool switches an effect on for three seconds wherever it is needed;
// each time it comes on, EffectPlay bursts its emitters afresh and runs the little animations of
// its meshes (a star that pops up, coins that fly off, a ring that spreads and fades).
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/time/Time.h"
#include "game/content/Art.h"
#include "game/content/art/ArtKit.h"

using engine::GameObject;
using engine::ParticleEmitter;
using namespace art::kit;

namespace {

// A child's flight over its life: from a point to another along an arc, spinning, growing in with
// a small overshoot and shrinking out; optionally fading its own material.
struct Motion {
    std::string child;
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    float arc = 0.0f;    // extra height at the middle of the flight
    float spin = 0.0f;   // degrees per second about y
    float start = 0.0f;  // seconds after switching on
    float end = 1.0f;
    float size = 1.0f;      // scale once grown
    float grow = 0.2f;      // seconds to grow in
    float shrink = 0.3f;    // seconds to shrink out before the end
    float endScale = 0.0f;  // fraction of `size` left at the end
    bool fade = false;
};

float easeOutBack(float t) {
    const float c = 1.7f, u = t - 1.0f;
    return 1.0f + (c + 1.0f) * u * u * u + c * u * u;
}

class EffectPlay : public engine::Component {
public:
    ENGINE_CLONEABLE(EffectPlay)

    std::vector<std::pair<std::string, int>> bursts;
    std::vector<Motion> motions;

    void onEnable() override {
        startedAt_ = engine::Time::time();
        for (const auto& [path, count] : bursts)
            if (GameObject* o = gameObject().find(path))
                if (auto* e = o->getComponent<ParticleEmitter>()) {
                    e->clear();
                    e->burst(count);
                }
        targets_.clear();
        fades_.clear();
        settled_.assign(motions.size(), false);
        for (const Motion& m : motions) {
            GameObject* o = gameObject().find(m.child);
            targets_.push_back(o);
            fades_.push_back(m.fade && o ? o->getComponent<engine::MeshRenderer>() : nullptr);
        }
        apply(0.0f);
    }

    void update() override { apply(static_cast<float>(engine::Time::time() - startedAt_)); }

private:
    void apply(float t) {
        for (std::size_t i = 0; i < motions.size() && i < targets_.size(); ++i) {
            GameObject* o = targets_[i];
            if (!o || settled_[i]) continue;
            const Motion& m = motions[i];
            const float life = std::max(m.end - m.start, 0.01f);
            const float progress = (t - m.start) / life;
            // Past its end a piece rests at its last values: once they are set, later frames
            // would only set them again.
            if (t > m.end && progress >= 1.0f) settled_[i] = true;
            const float u = std::clamp(progress, 0.0f, 1.0f);
            const float local = t - m.start;
            float scale = 0.0f;
            if (t >= m.start && t <= m.end) {
                scale = local < m.grow ? easeOutBack(local / m.grow) : 1.0f;
                const float left = m.end - t;
                if (left < m.shrink) scale *= m.endScale + (1.0f - m.endScale) * (left / m.shrink);
            }
            glm::vec3 p = glm::mix(m.from, m.to, 1.0f - (1.0f - u) * (1.0f - u));
            p.y += m.arc * 4.0f * u * (1.0f - u);
            o->transform().setLocalPosition(p);
            o->transform().setLocalScale(glm::vec3(std::max(scale * m.size, 0.0001f)));
            // Out of its flight the piece is shrunk to nothing: its turn does not show.
            if (scale > 0.0f)
                o->transform().setLocalRotation(glm::angleAxis(glm::radians(m.spin * std::max(local, 0.0f)),
                                                               glm::vec3(0.0f, 1.0f, 0.0f)));
            if (engine::MeshRenderer* r = fades_[i]) r->material().color.a = 1.0f - u;
        }
    }

    double startedAt_ = 0.0;
    std::vector<GameObject*> targets_;
    std::vector<engine::MeshRenderer*> fades_;  // the renderer of each motion that fades
    std::vector<bool> settled_;                 // motions that ended and were set to their end
};

std::shared_ptr<const engine::Material> fading() {
    static const auto m = [] {
        engine::Material f;
        f.unlit = true;
        f.transparent = true;
        f.doubleSided = true;
        return std::make_shared<const engine::Material>(f);
    }();
    return m;
}

ParticleEmitter* emitter(GameObject& parent, const char* name) {
    auto* e = parent.createChild(name)->addComponent<ParticleEmitter>();
    e->emissionRate = 0.0f;
    return e;
}

void sparkleStars(ParticleEmitter& e) {
    e.shape = ParticleEmitter::Shape::Sphere;
    e.radius = 2.5f;
    e.startSpeed = 16.0f;
    e.drag = 2.2f;
    e.gravity = {0.0f, -7.0f, 0.0f};
    e.lifetime = 1.6f;
    e.startSize = 2.6f;
    e.endSize = 0.4f;
    e.jitter = 0.45f;
    e.spin = 200.0f;
    e.startColor = {1.0f, 0.78f, 0.22f, 1.0f};
    e.endColor = {1.0f, 0.45f, 0.1f, 0.0f};
    e.sprite = ParticleEmitter::Sprite::Sparkle;
    e.blend = ParticleEmitter::Blend::Additive;
    e.maxParticles = 80;
}

void risingGlitter(ParticleEmitter& e) {
    e.shape = ParticleEmitter::Shape::Box;
    e.boxSize = {14.0f, 14.0f, 2.0f};
    e.transform().setLocalEulerAngles({-90.0f, 0.0f, 0.0f});  // emits upwards
    e.startSpeed = 7.0f;
    e.drag = 0.8f;
    e.lifetime = 2.0f;
    e.startSize = 1.1f;
    e.endSize = 0.2f;
    e.jitter = 0.5f;
    e.startColor = {1.0f, 1.0f, 0.8f, 1.0f};
    e.endColor = {1.0f, 0.85f, 0.4f, 0.0f};
    e.sprite = ParticleEmitter::Sprite::Sparkle;
    e.blend = ParticleEmitter::Blend::Additive;
    e.maxParticles = 60;
}

void ring(MeshBuilder& b) {
    b.torus(3.0f, 0.35f, 24, 4, rgb(0xffe066));
}

void bigStar(MeshBuilder& b) {
    star(b, 3.4f, 1.5f, 0.8f, rgb(0xf08c00), glm::mat4(1.0f));
    star(b, 2.8f, 1.2f, 1.2f, rgb(0xffd43b), glm::mat4(1.0f));
}
}  // namespace

namespace art {

void SparkleEffect(GameObject& effect) {
    auto* play = effect.addComponent<EffectPlay>();
    sparkleStars(*emitter(effect, "Stars"));
    risingGlitter(*emitter(effect, "Glitter"));
    play->bursts = {{"Stars", 50}, {"Glitter", 36}};

    part(effect, "Ring", mesh("fx/ring", ring), fading(), false);
    Motion spread;
    spread.child = "Ring";
    spread.to = {0.0f, -2.0f, 0.0f};
    spread.end = 0.9f;
    spread.size = 3.0f;
    spread.grow = 0.9f;
    spread.shrink = 0.0f;
    spread.endScale = 1.0f;
    spread.fade = true;

    part(effect, "Star", mesh("fx/star", bigStar), glowing(glm::vec3(0.3f, 0.25f, 0.05f)), false);
    Motion pop;
    pop.child = "Star";
    pop.from = {0.0f, 1.0f, 0.0f};
    pop.to = {0.0f, 8.0f, 0.0f};
    pop.spin = 240.0f;
    pop.end = 1.9f;
    pop.grow = 0.35f;
    pop.shrink = 0.4f;
    play->motions = {spread, pop};
}

void EarningEffect(GameObject& effect) {
    auto* play = effect.addComponent<EffectPlay>();
    ParticleEmitter* glints = emitter(effect, "Glints");
    glints->transform().setLocalPosition({0.0f, 5.0f, 0.0f});
    sparkleStars(*glints);
    glints->startSpeed = 9.0f;
    glints->startSize = 1.6f;
    glints->lifetime = 0.9f;
    play->bursts = {{"Glints", 14}};

    const auto coinMesh = mesh("fx/coin", [](MeshBuilder& b) { coin(b, 1.3f, 0.45f, glm::mat4(1.0f)); });
    constexpr int kCoins = 5;
    for (int i = 0; i < kCoins; ++i) {
        const std::string name = "Coin" + std::to_string(i);
        part(effect, name, coinMesh, glowing(glm::vec3(0.2f, 0.15f, 0.0f)), false);
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(kCoins) + 0.4f;
        Motion fly;
        fly.child = name;
        fly.from = {0.0f, 4.0f, 0.0f};
        fly.to = {std::cos(a) * 5.0f, 9.0f + static_cast<float>(i % 2) * 2.0f, std::sin(a) * 5.0f};
        fly.arc = 3.0f;
        fly.spin = 420.0f + 60.0f * static_cast<float>(i);
        fly.start = 0.04f * static_cast<float>(i);
        fly.end = fly.start + 1.1f;
        fly.grow = 0.15f;
        fly.shrink = 0.3f;
        play->motions.push_back(fly);
    }
}

}  // namespace art
