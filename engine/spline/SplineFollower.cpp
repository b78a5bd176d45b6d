/*
 * Moves an object along a spline by arc length. advance() turns speed into distance and place()
 * writes the resulting position and rotation to the transform. At the end of the path the
 * listeners run, and one that sets a new path lets the rest of the frame's movement continue
 * there. pathVersion_ rises with each setSpline and setRelativePosition, which tells both
 * advance() and the cache in located() that the place was set from outside.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>

#include "engine/core/MathUtil.h"
#include "engine/core/Transform.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollowerSystem.h"

namespace engine {
namespace {
// A listener that keeps sending the follower onto empty paths must not hold the frame forever.
constexpr int kMaxPathsPerFrame = 8;
}  // namespace

// The copy keeps the path and the distance along it, but not the listeners or the system
// registration.
SplineFollower::SplineFollower(const SplineFollower& other)
    : Component(other), speed(other.speed), spline_(other.spline_), distance_(other.distance_) {}

void SplineFollower::setSpline(Spline* spline) {
    spline_ = spline;
    distance_ = 0.0f;
    // Cleared so that the end of the new path is reported too. It and the version must be set
    // before place(), which reads the position through located().
    endReported_ = false;
    ++pathVersion_;
    place();
}

void SplineFollower::setRelativePosition(float t) {
    Spline* s = spline_.get();
    if (!s) return;
    distance_ = std::clamp(t, 0.0f, 1.0f) * s->length();
    endReported_ = false;
    ++pathVersion_;
    place();
}

float SplineFollower::relativePosition() const {
    const Spline* s = spline_.get();
    if (!s) return 0.0f;
    const float length = s->length();
    // A path without length counts as finished, which also avoids dividing by zero.
    return length > 0.0f ? distance_ / length : 1.0f;
}

int SplineFollower::addEndListener(std::function<void()> listener) {
    const int id = nextListenerId_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void SplineFollower::removeEndListener(int id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

glm::vec3 SplineFollower::position() const {
    const Spline* s = spline_.get();
    return s ? located(*s).point : transform().position();
}

glm::vec3 SplineFollower::forward() const {
    const Spline* s = spline_.get();
    return s ? located(*s).tangent : transform().forward();
}

// The returned reference points at the single cached entry, so a later call may overwrite it.
const SplineFollower::Located& SplineFollower::located(const Spline& spline) const {
    // A new path (or a new spline at an old address) always comes with a new path version.
    const std::uint64_t splineVersion = spline.version();
    Located& at = located_;
    if (!at.valid || at.pathVersion != pathVersion_ || at.splineVersion != splineVersion ||
        at.distance != distance_) {
        spline.sampleAtDistance(distance_, at.point, at.tangent, sampleHint_);
        at.pathVersion = pathVersion_;
        at.splineVersion = splineVersion;
        at.distance = distance_;
        at.valid = true;
    }
    return at;
}

void SplineFollower::onEnable() {
    system_ = &SplineFollowerSystem::of(scene());
    system_->add(*this);
}

void SplineFollower::onDisable() {
    if (system_) system_->remove(*this);
    system_ = nullptr;
}

void SplineFollower::place() {
    const Spline* s = spline_.get();
    if (!s) return;
    const Located& at = located(*s);
    Transform& t = transform();
    const Transform* parent = t.parent();
    const glm::quat parentTurn = parent ? parent->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    // On a straight leg the tangent repeats, so the rotation is reused. Having a parent is
    // compared separately, because no parent is stored as the identity turn, which a real parent
    // may also have.
    if (!faced_ || !sameBits(facedTangent_, at.tangent) || facedUnderParent_ != (parent != nullptr) ||
        !sameBits(facedParentTurn_, parentTurn)) {
        facedTangent_ = at.tangent;
        facing_ = lookRotation(at.tangent);
        localFacing_ = t.localRotationFor(facing_);
        facedUnderParent_ = parent != nullptr;
        facedParentTurn_ = parentTurn;
        faced_ = true;
    }
    // The sampled point is in world space, while the setter takes values relative to the parent.
    t.setLocalPositionAndRotation(parent ? parent->inverseTransformPoint(at.point) : at.point, localFacing_);
}

void SplineFollower::advance(float deltaTime) {
    if (!spline_ || speed == 0.0f) return;
    float move = speed * deltaTime;
    // Moving backwards stops at the start of the path and calls no listeners.
    if (move < 0.0f) {
        distance_ = std::max(0.0f, distance_ + move);
        place();
        return;
    }
    for (int path = 0; path < kMaxPathsPerFrame; ++path) {
        const Spline* s = spline_.get();
        if (!s) return;
        const float length = s->length();
        // The path may have become shorter than the distance already travelled; room is then 0 and
        // the follower is set back to the end.
        const float room = std::max(0.0f, length - distance_);
        if (move < room) {
            distance_ += move;
            break;
        }
        // At 95 on a path of 100 with a move of 8, 5 are used here and 3 carry over to the path a
        // listener sets.
        move -= room;
        distance_ = length;
        if (endReported_) break;
        const std::uint64_t version = pathVersion_;
        // Placed before the report, so listeners find the object at the end of the path.
        place();
        reportEnd();
        // Listeners may have disabled the follower, or left it where it is: then it stays put.
        if (pathVersion_ == version || !isActiveAndEnabled()) return;
    }
    place();
}

void SplineFollower::reportEnd() {
    // Set before the listeners run: one that calls setSpline clears it again, and setting it
    // afterwards would suppress the new path's end.
    endReported_ = true;
    // Listeners may add or remove listeners; each one present before the call runs unless removed.
    const std::vector<Listener> snapshot = listeners_;
    for (const Listener& l : snapshot) {
        // Looked up again for each listener, since an earlier one may have removed it. The
        // snapshot's copy keeps a function alive while it removes itself.
        const bool present = std::any_of(listeners_.begin(), listeners_.end(),
                                         [&](const Listener& x) { return x.id == l.id; });
        if (present && l.fn) l.fn();
    }
}

}  // namespace engine
