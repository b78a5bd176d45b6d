#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {

TweenRunner::~TweenRunner() {
    // Handles may outlive the scene: leave them ended and free what their callbacks hold.
    for (const auto& t : tweens_) {
        t->active = false;
        t->release();
    }
}

TweenRunner& TweenRunner::of(Scene& scene) {
    if (auto* runner = scene.system<TweenRunner>()) return *runner;
    return *scene.addSystem<TweenRunner>();
}

Tween TweenRunner::create(float duration, std::function<void(float)> apply, std::function<void()> onStart) {
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    state->apply = std::move(apply);
    state->onStart = std::move(onStart);
    tweens_.push_back(state);
    return Tween(std::move(state));
}

void TweenRunner::killTweensOf(const Object* target, bool complete) {
    if (!target) return;
    // Completion callbacks may create tweens: go by index over the ones that exist now.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::shared_ptr<TweenState> t = tweens_[i];
        if (t->targetKey == target) t->kill(complete);
    }
}

std::size_t TweenRunner::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active; }));
}

void TweenRunner::step(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenRunner::advance(float deltaTime, float unscaledDeltaTime) {
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Hold the state: a callback may add tweens and move the vector.
        const std::shared_ptr<TweenState> t = tweens_[i];
        t->advance(t->unscaled ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) {
        if (t->active) return false;
        t->release();
        return true;
    });
}

void TweenRunner::addAnimation(TweenAnimation& animation) {
    animations_.push_back(&animation);
}

void TweenRunner::removeAnimation(TweenAnimation& animation) {
    std::erase(animations_, &animation);
}

}  // namespace engine
