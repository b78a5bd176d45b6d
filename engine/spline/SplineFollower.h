#pragma once
// SplineFollower: moves its object along a Spline at `speed` units per second of scaled game time,
// in the AfterUpdate phase, setting the object's world position and facing it along the path.
//
// At the end it stops on the last point and calls the end listeners once. A listener may put the
// follower on another path (setSpline, then setRelativePosition); the distance left over from the
// frame is then carried onto the new path at once, so chained paths drive without a stall.
// A negative speed drives back towards the start and stops there without an event.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Spline;
class SplineFollowerSystem;

class SplineFollower : public Component {
public:
    SplineFollower() = default;
    // Copies the path and the speed; listeners belong to whoever added them and stay behind.
    SplineFollower(const SplineFollower& other);
    ENGINE_CLONEABLE(SplineFollower)

    float speed = 0.0f;

    // Starts at the beginning of the path (nullptr: the follower stands still) and places the object.
    void setSpline(Spline* spline);
    Spline* spline() const { return spline_.get(); }
    // Moves to t (0..1) of the current path's length and places the object there.
    void setRelativePosition(float t);
    float relativePosition() const;
    float distance() const { return distance_; }
    bool reachedEnd() const { return endReported_; }

    int addEndListener(std::function<void()> listener);
    void removeEndListener(int id);

    // Where the follower is on its path, and the unit direction of the path there; without a path,
    // the object's own position and forward.
    glm::vec3 position() const;
    glm::vec3 forward() const;

    void onEnable() final;
    void onDisable() final;

private:
    friend class SplineFollowerSystem;

    struct Listener {
        int id;
        std::function<void()> fn;
    };

    // Where on its path the follower stands, worked out once per place on the path: the mover,
    // the car's body and its look ahead all read it.
    struct Located {
        std::uint64_t pathVersion = 0;
        std::uint64_t splineVersion = 0;
        float distance = 0.0f;
        bool valid = false;
        glm::vec3 point{0.0f};
        glm::vec3 tangent{0.0f, 0.0f, 1.0f};
    };

    void advance(float deltaTime);
    void place();
    void reportEnd();
    const Located& located(const Spline& spline) const;

    Ref<Spline> spline_;
    float distance_ = 0.0f;
    bool endReported_ = false;
    std::uint64_t pathVersion_ = 0;  // changes whenever the path or the place on it is set
    std::vector<Listener> listeners_;
    int nextListenerId_ = 1;
    mutable Located located_;
    mutable std::size_t sampleHint_ = 1;
    // The facing of the last tangent placed: along a straight leg the tangent stays the same, and
    // so do the rotation made from it and, under a parent that did not turn, the local rotation.
    glm::vec3 facedTangent_{0.0f};
    glm::quat facing_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat localFacing_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat facedParentTurn_{1.0f, 0.0f, 0.0f, 0.0f};
    bool facedUnderParent_ = false;
    bool faced_ = false;

    SplineFollowerSystem* system_ = nullptr;
    int slot_ = -1;
};

}  // namespace engine
