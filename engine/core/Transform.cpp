#include "engine/core/Transform.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Bit for bit: a value set again unchanged keeps every cached world value exactly as it is.
template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    if (sameBits(p, localPosition_)) return;
    localPosition_ = p;
    markDirty();
}

void Transform::setLocalRotation(const glm::quat& r) {
    if (sameBits(r, localRotation_)) return;
    localRotation_ = r;
    markDirty();
}

void Transform::setLocalScale(const glm::vec3& s) {
    if (sameBits(s, localScale_)) return;
    localScale_ = s;
    markDirty();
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

// A transform with every world value stale has only stale ones below it (working one out needs
// the parent's), so the walk stops there; and a parent whose children are all stale since it last
// walked them need not walk them again.
void Transform::markDirty() {
    if (worldDirty_ && inverseDirty_ && rotationDirty_) return;
    worldDirty_ = inverseDirty_ = rotationDirty_ = true;
    if (childrenDirty_) return;
    for (const auto& child : owner_->children()) child->transform().markDirty();
    childrenDirty_ = true;
}

void Transform::noteWorkedOut() const {
    if (const Transform* p = parent()) p->childrenDirty_ = false;
}

// Translation times rotation times scale, written out: the rotation's columns scaled, then the
// position (what the general matrix products give, without multiplying by their zeros and ones).
glm::mat4 Transform::localMatrix() const {
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    return glm::mat4(glm::vec4(r[0] * localScale_.x, 0.0f), glm::vec4(r[1] * localScale_.y, 0.0f),
                     glm::vec4(r[2] * localScale_.z, 0.0f), glm::vec4(localPosition_, 1.0f));
}

void Transform::updateWorld() const {
    const Transform* p = parent();
    world_ = p ? p->localToWorld() * localMatrix() : localMatrix();
    worldDirty_ = false;
    ++worldVersion_;
    noteWorkedOut();
}

const glm::mat4& Transform::worldToLocal() const {
    if (inverseDirty_) {
        inverse_ = glm::inverse(localToWorld());
        inverseDirty_ = false;
        noteWorkedOut();
    }
    return inverse_;
}

void Transform::updateRotation() const {
    const Transform* p = parent();
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    rotationDirty_ = false;
    noteWorkedOut();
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
    const Transform* p = parent();
    setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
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
