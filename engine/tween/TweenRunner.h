#pragma once
// TweenRunner: advances the scene's tweens in the AfterUpdate phase, in the order they were created.
// Tweens created during a step (by a completion callback, say) first move on the next frame.
// Completion callbacks run inside the step and may start, kill or chain tweens.
//
// A paused tween (the looping animation of an object that was switched off) leaves the step at
// the end of the frame and rests until it is played again; it then takes its place in creation
// order again, so resting changes nothing of what the tweens do, only what a frame costs. Resting
// tweens whose target is gone are let go a few a frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenAnimation;

class TweenRunner : public SceneSystem {
public:
    TweenRunner() = default;
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;
    ~TweenRunner() override;

    static TweenRunner& of(Scene& scene);

    // A tween that calls apply with the eased progress; onStart runs when its delay is over.
    Tween create(float duration, std::function<void(float)> apply, std::function<void()> onStart = {});
    // The same with a plain setter, called with `context` (and kept alive by `data`, when given).
    Tween create(float duration, TweenSetter setter, void* context, std::shared_ptr<void> data = {},
                 std::function<void()> onStart = {});
    void killTweensOf(const Object* target, bool complete = false);
    // Tweens that have not ended, stepped or resting.
    std::size_t activeCount() const;
    // Tweens the frame steps, and paused ones resting outside the step.
    std::size_t steppedCount() const { return running_.size(); }
    std::size_t restingCount() const { return resting_.size(); }

    void step(FramePhase phase) override;
    // Advances every tween by the given scaled and unscaled seconds.
    void advance(float deltaTime, float unscaledDeltaTime);

    const std::vector<TweenAnimation*>& animations() const { return animations_; }

private:
    friend class TweenAnimation;
    friend struct TweenState;
    friend class Tween;

    Tween adopt(std::shared_ptr<TweenState> state);
    void addAnimation(TweenAnimation& animation);
    void removeAnimation(TweenAnimation& animation);

    // A resting tween played again goes back into the step; an ended one is let go.
    void wake(TweenState& state);
    void forgetIfEnded(TweenState& state);
    void rest(std::shared_ptr<TweenState> state);
    std::shared_ptr<TweenState> takeResting(TweenState& state);
    void letGoOfLostResting();

    std::vector<std::shared_ptr<TweenState>> running_;  // in creation order
    std::vector<std::shared_ptr<TweenState>> resting_;  // paused, in no order
    std::vector<TweenAnimation*> animations_;           // active and enabled ones, in enable order
    std::uint64_t nextSerial_ = 1;
    std::size_t lostCursor_ = 0;
    // While stepping: the next tween to step, the end of those that existed when the step
    // began, and the first serial made during the step.
    bool stepping_ = false;
    std::size_t cursor_ = 0;
    std::size_t end_ = 0;
    std::uint64_t stepSerial_ = 0;
};

}  // namespace engine
