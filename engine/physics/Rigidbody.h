#pragma once
// Rigidbody: makes its object's colliders (and those of its children) a moving body for trigger
// contacts, and moves the object by its velocity in the physics phase. There is no collision
// response: bodies pass through each other and through the ground.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,          // mass-scaled, applied over the next physics step
    Impulse,        // mass-scaled, applied at once
    VelocityChange  // added to the velocity at once
};

class Rigidbody : public Component {
public:
    Rigidbody() = default;
    // Copies the authored values only; pending forces and registration stay behind.
    Rigidbody(const Rigidbody& other);
    ENGINE_CLONEABLE(Rigidbody)

    bool useGravity = true;
    // Kinematic bodies are moved by the game (paths, tweens): no gravity, no velocity, no forces.
    bool isKinematic = false;
    glm::vec3 velocity{0.0f};
    float mass = 1.0f;

    void addForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);

    void onEnable() final;
    void onDisable() final;

private:
    friend class PhysicsWorld;

    void integrate(float deltaTime, const glm::vec3& gravity);
    float safeMass() const;

    glm::vec3 pendingForce_{0.0f};
    PhysicsWorld* world_ = nullptr;
};

}  // namespace engine
