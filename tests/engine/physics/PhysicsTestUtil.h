/*
 * Shared building blocks for physics tests: a component that logs trigger events as text, and
 * helpers that create boxes and kinematic bodies. makeBox creates and places an object, then gives
 * it a collider through addBox; a test can then add a body or a log to the returned object.
 */
#pragma once
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

// Writes "<self>.enter:<other>" and "<self>.exit:<other>" to a shared log.
struct TriggerLog : engine::Component {
    explicit TriggerLog(std::vector<std::string>& log) : log_(&log) {}
    void onTriggerEnter(engine::Collider& other) override { write("enter", other); }
    void onTriggerExit(engine::Collider& other) override { write("exit", other); }
    void write(const char* what, engine::Collider& other) {
        log_->push_back(name() + "." + what + ":" + other.name());
    }
    // Borrowed, not owned: the vector must outlive the component.
    std::vector<std::string>* log_;
};

// Appends rather than concatenating a literal: g++ 12 warns falsely on `"T" + std::to_string(i)`.
inline std::string numbered(const char* prefix, int i) {
    std::string name(prefix);
    name += std::to_string(i);
    return name;
}

inline engine::BoxCollider* addBox(engine::GameObject& object, const glm::vec3& size, bool trigger) {
    auto* box = object.addComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
}

inline engine::GameObject* makeBox(engine::Scene& scene, const std::string& name, const glm::vec3& position,
                                   const glm::vec3& size, bool trigger,
                                   engine::GameObject* parent = nullptr) {
    engine::GameObject* o = scene.createObject(name, parent);
    // Sets the world position, so a parent does not shift the box. It comes before addBox so that
    // the collider is added with its object already in place.
    o->transform().setPosition(position);
    addBox(*o, size, trigger);
    return o;
}

inline engine::Rigidbody* addKinematicBody(engine::GameObject& object) {
    auto* body = object.addComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the body stays under the test's control instead of
    // falling.
    body->isKinematic = true;
    body->useGravity = false;
    return body;
}

}  // namespace physics_test
