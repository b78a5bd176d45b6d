/*
 * Drives the enabled followers once per frame: step() walks a vector of raw pointers that add()
 * and remove() edit. A removal only nulls its slot, so the indexes stay valid during the pass, and
 * compact() closes the gaps afterwards.
 */
#include "engine/spline/SplineFollowerSystem.h"

#include "engine/spline/SplineFollower.h"
#include "engine/time/Time.h"

namespace engine {

SplineFollowerSystem& SplineFollowerSystem::of(Scene& scene) {
    if (auto* system = scene.system<SplineFollowerSystem>()) return *system;
    return *scene.addSystem<SplineFollowerSystem>();
}

void SplineFollowerSystem::step(FramePhase phase) {
    if (phase != FramePhase::AfterUpdate) return;
    const float dt = Time::deltaTime();
    // Followers enabled by an end listener during this pass move from the next frame on.
    const std::size_t count = followers_.size();
    // Goes by index, because an add() from a listener may reallocate the vector and would break
    // iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (SplineFollower* f = followers_[i]) f->advance(dt);
    if (vacant_ > 0) compact();
}

void SplineFollowerSystem::add(SplineFollower& follower) {
    follower.slot_ = static_cast<int>(followers_.size());
    followers_.push_back(&follower);
}

void SplineFollowerSystem::remove(SplineFollower& follower) {
    if (follower.slot_ < 0) return;
    followers_[static_cast<std::size_t>(follower.slot_)] = nullptr;
    follower.slot_ = -1;
    ++vacant_;
}

void SplineFollowerSystem::compact() {
    std::erase(followers_, nullptr);
    // Erasing keeps the order but shifts the followers, so each learns its new slot.
    for (std::size_t i = 0; i < followers_.size(); ++i) followers_[i]->slot_ = static_cast<int>(i);
    vacant_ = 0;
}

}  // namespace engine
