#pragma once
// Cosmetic particles: wash foam, speed trails, exhaust smoke, sparkles. The simulation advances
// only when a frame is drawn (the render world calls advanceTo before drawing) and draws its
// randomness from Random::cosmetic(), so headless runs pay nothing and the game never depends on
// what was drawn. Particles draw as soft camera-facing sprites.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Image;

class ParticleEmitter : public Component {
public:
    ENGINE_CLONEABLE(ParticleEmitter)

    enum class Shape { Point, Sphere, Cone, Box };
    enum class Space { World, Local };
    enum class Blend { Alpha, Additive };
    enum class Sprite { Soft, Sparkle };

    struct Particle {
        glm::vec3 position{0.0f};  // world or emitter-local, after simulationSpace
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;      // random factor on the size curve
        float rotation = 0.0f;  // radians
        float spin = 0.0f;      // radians per second
    };

    // Particles per second while enabled; 0 stops emitting and lets the live ones die out.
    float emissionRate = 10.0f;
    float lifetime = 1.0f;    // seconds
    float startSpeed = 1.0f;  // units per second along the shape's direction
    float startSize = 0.3f;   // world units across
    float endSize = 0.6f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    glm::vec3 gravity{0.0f};  // world units per second squared (smoke rises: +y)
    float drag = 0.0f;        // fraction of speed lost per second, roughly
    float jitter = 0.25f;     // random spread of lifetime, speed and size (0: none, 1: ±100%)
    float fadeIn = 0.1f;      // fraction of the life over which a particle fades in
    float spin = 0.0f;        // largest turn rate, degrees per second, random sign
    Shape shape = Shape::Cone;
    float radius = 0.1f;      // sphere radius, cone base radius
    float coneAngle = 25.0f;  // degrees off the emitter's forward (+z)
    glm::vec3 boxSize{1.0f};  // box emits along the emitter's forward (+z) from random points
    Space simulationSpace = Space::World;
    int maxParticles = 500;
    Blend blend = Blend::Alpha;
    Sprite sprite = Sprite::Soft;
    const Image* texture = nullptr;  // replaces the generated sprite when set

    // Emits count particles at the next simulation step (up to maxParticles).
    void burst(int count);
    void clear();
    int particleCount() const { return static_cast<int>(state_.particles.size()); }
    const std::vector<Particle>& particles() const { return state_.particles; }
    glm::vec3 worldPosition(const Particle& p) const;

    // Advances to `now` (seconds of game time): the first call only records the time; steps are
    // capped at a quarter of a second so a long pause does not release a flood.
    void advanceTo(double now);
    // Advances by dt seconds.
    void simulate(float dt);

    void onEnable() override;
    void onDisable() override;
    // The scene's enabled emitters, in the order they were enabled.
    static const std::vector<ParticleEmitter*>& allIn(const Scene& scene);

private:
    // Live state: a copy of an emitter (a clone of a template) starts empty.
    struct State {
        State() = default;
        State(const State&) {}
        State& operator=(const State&) { return *this; }
        std::vector<Particle> particles;
        float pendingEmission = 0.0f;
        int pendingBurst = 0;
        double lastTime = 0.0;
        bool timed = false;
        glm::vec3 lastOrigin{0.0f};
        bool hasOrigin = false;
    };

    void age(float dt);
    void emit(float dt);
    Particle spawn(const glm::mat4& world, const glm::vec3& origin) const;

    State state_;
};

}  // namespace engine
