/*
 * Steps a pool of short-lived particles and spawns new ones. advanceTo turns game time into a
 * bounded step for simulate, which ages the live particles before emit adds new ones, so a newborn
 * is not moved twice in one step. burst only queues a count, which the next emit spends. Disabling
 * forgets the clock and the last origin along with the particles, so a later enable starts afresh.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"

namespace engine {
namespace {
constexpr float kTau = 6.28318530717958647692f;
constexpr float kLongestStep = 0.25f;

// Picking z evenly and then an angle around it covers the sphere evenly; two even angles would
// crowd the poles. The max keeps rounding from handing sqrt a negative number.
glm::vec3 randomDirection(Random& r) {
    const float z = r.range(-1.0f, 1.0f), phi = r.range(0.0f, kTau);
    const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {s * std::cos(phi), s * std::sin(phi), z};
}

// A factor around 1: jitter 0.25 gives 0.75 to 1.25.
float spread(Random& r, float jitter) {
    return 1.0f + std::clamp(jitter, 0.0f, 1.0f) * r.range(-1.0f, 1.0f);
}
}  // namespace

void ParticleEmitter::burst(int count) {
    // Negative counts add nothing, and a negative maxParticles counts as zero.
    state_.pendingBurst = std::min(state_.pendingBurst + std::max(count, 0), std::max(maxParticles, 0));
}

void ParticleEmitter::clear() {
    state_.particles.clear();
    state_.pendingBurst = 0;
    state_.pendingEmission = 0.0f;
}

glm::vec3 ParticleEmitter::worldPosition(const Particle& p) const {
    return simulationSpace == Space::Local ? transform().transformPoint(p.position) : p.position;
}

void ParticleEmitter::advanceTo(double now) {
    if (!state_.timed) {
        state_.timed = true;
        state_.lastTime = now;
        // A zero step ages nothing and adds no flow, but it still releases a queued burst and
        // records the origin.
        simulate(0.0f);
        return;
    }
    // Time running backwards gives a zero step rather than a negative one.
    const double dt = std::clamp(now - state_.lastTime, 0.0, static_cast<double>(kLongestStep));
    state_.lastTime = now;
    simulate(static_cast<float>(dt));
}

void ParticleEmitter::simulate(float dt) {
    dt = std::max(dt, 0.0f);
    age(dt);
    emit(dt);
}

void ParticleEmitter::age(float dt) {
    if (dt <= 0.0f || state_.particles.empty()) return;
    // Gravity is a world vector, so local particles need it turned into the emitter's frame.
    const glm::vec3 g =
        simulationSpace == Space::Local ? glm::inverse(transform().rotation()) * gravity : gravity;
    // Exponential decay gives the same slowdown however the time is cut into steps: drag 1 over
    // 0.25 s keeps about 78% of the speed.
    const float damping = std::exp(-std::max(drag, 0.0f) * dt);
    auto& ps = state_.particles;
    for (std::size_t i = 0; i < ps.size();) {
        Particle& p = ps[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            // The last particle fills the gap and i stays put so that it is aged too. Particle
            // order is therefore not kept.
            p = ps.back();
            ps.pop_back();
            continue;
        }
        p.velocity = (p.velocity + g * dt) * damping;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
        ++i;
    }
}

void ParticleEmitter::emit(float dt) {
    const glm::mat4& world = transform().localToWorld();
    const glm::vec3 origin(world[3]);
    if (!state_.hasOrigin) state_.lastOrigin = origin;

    // The fraction carries over between steps: at 10 per second and 0.016 s steps, 0.16 adds up
    // until the seventh step reaches 1.12, emits one and keeps 0.12.
    state_.pendingEmission += std::max(emissionRate, 0.0f) * dt;
    const int due = static_cast<int>(std::floor(state_.pendingEmission));
    state_.pendingEmission -= static_cast<float>(due);

    // Room turns negative when maxParticles is lowered below the live count; both loops then run
    // zero times. Bursts take room first, and whatever does not fit is dropped, not kept for
    // later.
    const int room = std::max(maxParticles, 0) - particleCount();
    const int bursting = std::min(state_.pendingBurst, room);
    state_.pendingBurst = 0;
    for (int i = 0; i < bursting; ++i) state_.particles.push_back(spawn(world, origin));

    // Spread the step's particles over the path the emitter moved, each already aged by the part
    // of the step it has lived: trails behind moving cars come out smooth.
    const int flowing = std::min(due, room - bursting);
    for (int i = 0; i < flowing; ++i) {
        const float bornAt = (static_cast<float>(i) + 0.5f) / static_cast<float>(flowing);
        Particle p = spawn(world, glm::mix(state_.lastOrigin, origin, bornAt));
        const float lived = dt * (1.0f - bornAt);
        p.age = lived;
        p.position += p.velocity * lived;
        state_.particles.push_back(p);
    }
    state_.lastOrigin = origin;
    state_.hasOrigin = true;
}

ParticleEmitter::Particle ParticleEmitter::spawn(const glm::mat4& world, const glm::vec3& origin) const {
    Random& r = Random::cosmetic();
    glm::vec3 pos(0.0f), dir(0.0f, 0.0f, 1.0f);
    switch (shape) {
        case Shape::Point:
            dir = randomDirection(r);
            break;
        case Shape::Sphere:
            dir = randomDirection(r);
            // The cube root fills the volume evenly; without it particles would bunch at the
            // centre.
            pos = dir * (radius * std::cbrt(r.value()));
            break;
        case Shape::Cone: {
            // The square root does the same for the area of the disc.
            const float rho = radius * std::sqrt(r.value()), phi = r.range(0.0f, kTau);
            pos = {rho * std::cos(phi), rho * std::sin(phi), 0.0f};
            // An even cosine spreads directions evenly over the cap: 25 degrees draws from about
            // 0.906 to 1.
            const float cosTheta = r.range(std::cos(glm::radians(std::clamp(coneAngle, 0.0f, 180.0f))), 1.0f);
            const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta)),
                        psi = r.range(0.0f, kTau);
            dir = {sinTheta * std::cos(psi), sinTheta * std::sin(psi), cosTheta};
            break;
        }
        case Shape::Box:
            pos = glm::vec3(r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f), r.range(-0.5f, 0.5f)) * boxSize;
            break;
    }
    Particle p;
    // The floor keeps the lifetime above zero, since drawing divides age by it.
    p.lifetime = std::max(0.01f, lifetime * spread(r, jitter));
    const float speed = startSpeed * spread(r, jitter);
    p.size = std::max(0.05f, spread(r, jitter));
    p.rotation = r.range(0.0f, kTau);
    p.spin = glm::radians(spin) * r.range(-1.0f, 1.0f);
    if (simulationSpace == Space::Local) {
        p.position = pos;
        p.velocity = dir * speed;
    } else {
        // Swaps the emitter's current translation for the given origin, which may lie back along
        // its path. Velocity takes the rotation alone, so scaling the emitter does not change
        // particle speed.
        p.position = glm::vec3(world * glm::vec4(pos, 1.0f)) + (origin - glm::vec3(world[3]));
        p.velocity = transform().rotation() * dir * speed;
    }
    return p;
}

void ParticleEmitter::onEnable() {
    SceneRegistry<ParticleEmitter>::of(scene()).add(*this);
}

void ParticleEmitter::onDisable() {
    SceneRegistry<ParticleEmitter>::leave(*this);
    clear();
    state_.timed = false;
    // Without this, an emitter moved while disabled would lay a trail from its old place.
    state_.hasOrigin = false;
}

const std::vector<ParticleEmitter*>& ParticleEmitter::allIn(const Scene& scene) {
    static const std::vector<ParticleEmitter*> none;
    const auto* emitters = SceneRegistry<ParticleEmitter>::in(scene);
    return emitters ? emitters->items() : none;
}

}  // namespace engine
