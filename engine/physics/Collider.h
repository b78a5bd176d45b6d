#pragma once
// Collider: the shape of an object for trigger contacts and ray casts. The world shape follows the
// object's transform (position, rotation and scale). Colliders take part while active and enabled.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/physics/Geometry.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;

class Collider : public Component, private TransformWatcher {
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

    // The authored size, named by the derived class (a box's size; a sphere's radius in x). It is
    // kept here so that the world compares it with the cached shape's without a call; a change
    // is picked up like a moved transform.
    glm::vec3 authoredSize_{1.0f};

private:
    friend class PhysicsWorld;

    // Which of the world's sweep lists holds the collider.
    enum class Sweep : std::uint8_t { None, Solid, Trigger, Wide };

    void worldPlacementChanged() override;
    // Whether the authored values differ from those of the cached shape. Every collider is asked
    // at every sync: values that are the cached ones bit for bit, and so numbers, are equal
    // without the comparisons of each float.
    bool authoredChanged() const {
        if (cachedNumbers_ && isTrigger == cachedTrigger_ && sameBits(center, cachedCenter_) &&
            sameBits(authoredSize_, cachedSize_))
            return false;
        return isTrigger != cachedTrigger_ || center != cachedCenter_ || authoredSize_ != cachedSize_;
    }
    // Makes the cached shape and bounds again from the transform and the authored values.
    void refreshCache();
    // Whether the cached shape is the one worldShape() would make now.
    bool cacheCurrent() const { return !moved_ && !authoredChanged(); }

    WorldShape shape_;
    Aabb bounds_;
    glm::vec3 cachedCenter_{0.0f};
    glm::vec3 cachedSize_{0.0f};
    glm::vec3 extent_{0.0f};                // of the cached shape's bounds
    std::uint64_t cachedBasisVersion_ = 0;  // of the transform, when the shape's axes were made
    bool cachedTrigger_ = false;
    bool cachedNumbers_ = true;  // no component of the cached centre or size is not a number

    PhysicsWorld* world_ = nullptr;
    std::uint64_t serial_ = 0;      // registration number in the world; 0 while not registered
    std::size_t registeredAt_ = 0;  // index in the world's list of colliders
    Sweep sweep_ = Sweep::None;
    std::size_t sweepAt_ = 0;        // index in that sweep list
    bool moved_ = false;             // the transform changed since the shape was made
    std::uint64_t changedStep_ = 0;  // the contact step that must look at it again
    Rigidbody* stepBody_ = nullptr;
    std::uint64_t bodyEpoch_ = 0;     // of the world's bodies and hierarchy when stepBody_ was found
    std::uint64_t leavingEpoch_ = 0;  // of the scene's destructions when leaving_ was found
    bool leaving_ = false;            // on an object that is being destroyed
};

}  // namespace engine
