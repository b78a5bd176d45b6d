#pragma once
// Collider: the shape of an object for trigger contacts and ray casts. The world shape follows the
// object's transform (position, rotation and scale). Colliders take part while active and enabled.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/physics/Geometry.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component {
public:
    Collider() = default;
    // Copies the authored values only, never the world's bookkeeping.
    Collider(const Collider& other);

    bool isTrigger = false;
    glm::vec3 center{0.0f};  // local offset of the shape

    // The enabled rigidbody on this object or the nearest ancestor that has one.
    Rigidbody* attachedRigidbody() const;
    // The shape in world space, from the transform as it is now.
    WorldShape worldShape() const;

    void onEnable() final;
    void onDisable() final;

protected:
    virtual WorldShape makeWorldShape(const glm::mat4& localToWorld) const = 0;
    // The authored size (a sphere's radius in x); a change is picked up like a moved transform.
    virtual glm::vec3 dimensions() const = 0;

private:
    friend class PhysicsWorld;

    // Recomputes the cached shape when the transform or the authored values changed.
    bool refreshCache();
    // Whether the cached shape is the one worldShape() would make now.
    bool cacheCurrent() const;

    WorldShape shape_;
    Aabb bounds_;
    std::uint64_t cachedVersion_ = 0;  // of the transform's world matrix
    glm::vec3 cachedCenter_{0.0f};
    glm::vec3 cachedDimensions_{0.0f};
    bool cacheValid_ = false;

    PhysicsWorld* world_ = nullptr;
    std::uint64_t serial_ = 0;  // registration number in the world; 0 while not registered
    Rigidbody* stepBody_ = nullptr;
    std::uint64_t bodyStamp_ = 0;
    std::uint64_t leavingStamp_ = 0;
    bool leaving_ = false;  // on an object that is being destroyed
    bool wide_ = false;     // too wide for the x window of ray casts
};

}  // namespace engine
