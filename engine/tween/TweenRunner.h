#pragma once
// TweenRunner: advances the scene's tweens in the AfterUpdate phase, in the order they were created.
// Tweens created during a step (by a completion callback, say) first move on the next frame.
// Completion callbacks run inside the step and may start, kill or chain tweens.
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
    void killTweensOf(const Object* target, bool complete = false);
    std::size_t activeCount() const;

    void step(FramePhase phase) override;
    // Advances every tween by the given scaled and unscaled seconds.
    void advance(float deltaTime, float unscaledDeltaTime);

    const std::vector<TweenAnimation*>& animations() const { return animations_; }

private:
    friend class TweenAnimation;

    void addAnimation(TweenAnimation& animation);
    void removeAnimation(TweenAnimation& animation);

    std::vector<std::shared_ptr<TweenState>> tweens_;
    std::vector<TweenAnimation*> animations_;  // active and enabled ones, in enable order
};

}  // namespace engine
