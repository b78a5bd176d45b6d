#pragma once
// Moves the scene's path followers in the AfterUpdate phase, in the order they were enabled.
#include <vector>

#include "engine/core/Scene.h"

namespace engine {

class SplineFollower;

class SplineFollowerSystem : public SceneSystem {
public:
    static SplineFollowerSystem& of(Scene& scene);

    void step(FramePhase phase) override;
    std::size_t followerCount() const { return followers_.size() - vacant_; }

private:
    friend class SplineFollower;

    void add(SplineFollower& follower);
    void remove(SplineFollower& follower);
    void compact();

    std::vector<SplineFollower*> followers_;  // slots become null when a follower leaves
    std::size_t vacant_ = 0;
};

}  // namespace engine
