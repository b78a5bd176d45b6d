#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"

namespace engine {
Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

// The object's own position moves only the origin of its matrix; its turn and scale only the basis
// (and the turn the world rotation); below it, every world value but the rotation follows both.
void Transform::setLocalPosition(const glm::vec3& p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    invalidate(kOriginStale | kInverseStale);
}

void Transform::setLocalRotation(const glm::quat& r) {
    if (sameBits(r, localRotation_)) return;
    localRotation_ = r;
    invalidate(kBasisStale | kInverseStale | kRotationStale);
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    invalidate(kBasisStale | kInverseStale);
}

// Euler angles in degrees, applied z first, then x, then y (yaw last), so that (pitch, yaw, 0)
// reads as "tilt down by pitch, then turn by yaw".
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    setLocalRotation(glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
                     glm::angleAxis(r.z, glm::vec3(0, 0, 1)));
}

void Transform::copyLocal(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    markDirty();
}

// A value that is stale is stale below it too (working one out needs the parent's), so the walk
// stops where nothing new goes stale; and a parent whose children are all stale in a kind since it
// last walked them need not walk them again for it. Watchers hear when the matrix goes stale.
void Transform::invalidate(std::uint8_t what) {
    const std::uint8_t fresh = what & ~stale_;
    if (fresh == 0) return;
    const bool matrixWasCurrent = (stale_ & (kOriginStale | kBasisStale)) == 0;
    stale_ |= what;
    if (matrixWasCurrent && (what & (kOriginStale | kBasisStale)))
        for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_) w->worldPlacementChanged();
    // A child's whole matrix follows its parent's (even a move of the parent's origin reaches the
    // signs of the zeros of the child's basis); its rotation only the parent's rotation.
    std::uint8_t below = what & kRotationStale;
    if (what & (kOriginStale | kBasisStale | kInverseStale))
        below |= kOriginStale | kBasisStale | kInverseStale;
    below &= ~childrenStale_;
    if (below == 0) return;
    for (const auto& child : owner_->children()) child->transform().invalidate(below);
    childrenStale_ |= below;
}

void Transform::addWatcher(TransformWatcher& watcher) {
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
        if (w == &watcher) return;
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::removeWatcher(TransformWatcher& watcher) {
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
}

void Transform::noteWorkedOut(std::uint8_t what) const {
    if (const Transform* p = parent()) p->childrenStale_ &= ~what;
}

// Translation times rotation times scale, written out: the rotation's columns scaled, then the
// position (what the general matrix products give, without multiplying by their zeros and ones).
glm::mat4 Transform::localMatrix() const {
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    return glm::mat4(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                     glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
}

// When only the origin is stale, the parent's matrix and this object's turn and scale are what
// they were: the last column alone is worked out, by the very sum the whole product makes for it.
void Transform::updateWorld() const {
    const Transform* p = parent();
    if (stale_ & kBasisStale) {
        world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
        ++basisVersion_;
    } else if (p) {
        const glm::mat4& m = p->localToWorld();
        world_[3] = m[0] * localPosition_.x + m[1] * localPosition_.y + m[2] * localPosition_.z + m[3] * 1.0f;
    } else {
        world_[3] = glm::vec4(localPosition_, 1.0f);
    }
    noteWorkedOut(stale_ & (kOriginStale | kBasisStale));
    stale_ &= ~(kOriginStale | kBasisStale);
    ++worldVersion_;
}

const glm::mat4& Transform::worldToLocal() const {
    if (stale_ & kInverseStale) {
        inverse_ = glm::inverse(localToWorld());
        stale_ &= ~kInverseStale;
        noteWorkedOut(kInverseStale);
    }
    return inverse_;
}

void Transform::updateRotation() const {
    const Transform* p = parent();
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    stale_ &= ~kRotationStale;
    noteWorkedOut(kRotationStale);
}

glm::vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? p->lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const glm::vec3& world) {
    const Transform* p = parent();
    setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(const glm::quat& world) {
    setLocalRotation(localRotationFor(world));
}

glm::quat Transform::localRotationFor(const glm::quat& world) const {
    const Transform* p = parent();
    return p ? glm::inverse(p->rotation()) * world : world;
}

// One invalidation of both kinds marks the same values stale and tells the same watchers, in the
// same order, as the two calls one after the other.
void Transform::setLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
    std::uint8_t what = 0;
    if (!sameBits(p, localPosition_)) {
        localPosition_ = p;
        what |= kOriginStale | kInverseStale;
    }
    if (!sameBits(r, localRotation_)) {
        localRotation_ = r;
        what |= kBasisStale | kInverseStale | kRotationStale;
    }
    if (what != 0) invalidate(what);
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}

}  // namespace engine
