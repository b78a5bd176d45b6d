#pragma once
// Position, rotation and scale of an object relative to its parent, and the world transform that
// follows from the chain of parents. World matrices are cached and recomputed when a local value
// of the object or of an ancestor changes; setting a local value to what it already is changes
// nothing, so objects placed every frame at the same spot cost their children nothing.
#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;
class Transform;

// Hears when the world placement of a transform it watches goes stale: the object or an ancestor
// moved, turned, scaled or changed parent. It hears once per change of a worked-out placement:
// after a call it hears again only once localToWorld() (or another world value) was read again,
// so a watcher that reads the placement on each call never misses a change.
class TransformWatcher {
public:
    TransformWatcher() = default;
    // A copy watches nothing until it is added to a transform.
    TransformWatcher(const TransformWatcher&) {}
    TransformWatcher& operator=(const TransformWatcher&) { return *this; }
    virtual void worldPlacementChanged() = 0;

protected:
    virtual ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& r);
    void setLocalScale(const glm::vec3& s);
    void setLocalEulerAngles(const glm::vec3& degrees);
    // Local values of another transform (used when cloning).
    void copyLocal(const Transform& other);

    glm::vec3 position() const { return glm::vec3(localToWorld()[3]); }
    glm::quat rotation() const {
        if (stale_ & kRotationStale) updateRotation();
        return worldRotation_;
    }
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& world);
    void setRotation(const glm::quat& world);
    // The local rotation setRotation(world) would set, for callers that keep it between frames.
    glm::quat localRotationFor(const glm::quat& world) const;
    // Local values as setLocalPosition then setLocalRotation would leave them, with one walk.
    void setLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r);

    const glm::mat4& localToWorld() const {
        if (stale_ & (kOriginStale | kBasisStale)) updateWorld();
        return world_;
    }
    const glm::mat4& worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }

    // Changes whenever the world matrix is worked out anew (after a change of this object or an
    // ancestor): caches built from localToWorld() compare it instead of the matrix.
    std::uint64_t worldVersion() const {
        localToWorld();
        return worldVersion_;
    }
    // Changes whenever the first three columns of the world matrix (its turn and scale) are
    // worked out anew; a move of the object's own position leaves them, and this, as they were.
    std::uint64_t basisVersion() const {
        localToWorld();
        return basisVersion_;
    }

    // Called when the parent changes.
    void markDirty() { invalidate(kAllStale); }

    // Watchers are told of changes of the world placement (see TransformWatcher); a watcher is
    // removed before it is destroyed.
    void addWatcher(TransformWatcher& watcher);
    void removeWatcher(TransformWatcher& watcher);

private:
    // What of the cached world values is stale: the matrix's origin (its last column), its basis
    // (the other three), its inverse, and the world rotation.
    enum : std::uint8_t {
        kOriginStale = 1,
        kBasisStale = 2,
        kInverseStale = 4,
        kRotationStale = 8,
        kAllStale = 15,
    };

    glm::mat4 localMatrix() const;
    void invalidate(std::uint8_t what);
    void updateWorld() const;
    void updateRotation() const;
    // Tells the parent that one of its children worked out these values again.
    void noteWorkedOut(std::uint8_t what) const;

    GameObject* owner_;
    TransformWatcher* watchers_ = nullptr;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    // World values are cached and recomputed after a change of this object or an ancestor.
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable std::uint64_t worldVersion_ = 0;
    mutable std::uint64_t basisVersion_ = 0;
    mutable std::uint8_t stale_ = kAllStale;
    mutable std::uint8_t childrenStale_ = 0;  // kinds in which every child is stale
};

}  // namespace engine
