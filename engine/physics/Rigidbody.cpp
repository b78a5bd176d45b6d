/*
 * Turns forces into velocity, and velocity into movement of the object, one physics step at a
 * time. Forces of the default mode gather in pendingForce_ until integrate spends them, while the
 * other modes change velocity at once. Enabling registers the body with its scene's PhysicsWorld;
 * disabling takes it out and drops unspent force.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      velocity(other.velocity),
      mass(other.mass) {}

float Rigidbody::safeMass() const {
    // The floor keeps a mass of 0 from dividing by zero: it counts as 0.000001.
    return std::max(mass, 1e-6f);
}

void Rigidbody::addForce(const glm::vec3& force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            pendingForce_ += force;
            break;
        case ForceMode::Impulse:
            velocity += force / safeMass();
            break;
        case ForceMode::VelocityChange:
            velocity += force;
            break;
    }
}

void Rigidbody::integrate(float deltaTime, const glm::vec3& gravity) {
    const glm::vec3 force = pendingForce_;
    // Cleared before the kinematic test, so force gathered earlier does not burst out when the
    // body turns dynamic again.
    pendingForce_ = glm::vec3(0.0f);
    if (isKinematic) return;
    // Semi-implicit Euler: velocity first, then position with the new velocity.
    glm::vec3 acceleration = force / safeMass();
    if (useGravity) acceleration += gravity;
    velocity += acceleration * deltaTime;
    const glm::vec3 step = velocity * deltaTime;
    if (step != glm::vec3(0.0f)) transform().setPosition(transform().position() + step);
}

void Rigidbody::onEnable() {
    PhysicsWorld::of(scene()).addBody(*this);
}

void Rigidbody::onDisable() {
    if (world_) world_->removeBody(*this);
    pendingForce_ = glm::vec3(0.0f);
}

}  // namespace engine
