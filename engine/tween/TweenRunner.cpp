#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace engine {
namespace {
// Resting tweens looked at per frame for a lost target or an end.
constexpr std::size_t kRestingChecksPerFrame = 8;

bool bySerial(const std::shared_ptr<TweenState>& a, const std::shared_ptr<TweenState>& b) {
    return a->serial < b->serial;
}
}  // namespace

TweenRunner::~TweenRunner() {
    // Handles may outlive the scene: leave them ended and free what their callbacks hold.
    for (auto* list : {&running_, &resting_})
        for (const auto& t : *list) {
            t->active = false;
            t->runner = nullptr;
            t->restSlot = -1;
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
    return adopt(std::move(state));
}

Tween TweenRunner::create(float duration, TweenSetter setter, void* context, std::shared_ptr<void> data,
                          std::function<void()> onStart) {
    auto state = std::make_shared<TweenState>();
    state->duration = duration;
    state->setter = setter;
    state->setterContext = context;
    state->setterData = std::move(data);
    state->onStart = std::move(onStart);
    return adopt(std::move(state));
}

Tween TweenRunner::adopt(std::shared_ptr<TweenState> state) {
    state->runner = this;
    state->serial = nextSerial_++;
    running_.push_back(state);
    return Tween(std::move(state));
}

void TweenRunner::killTweensOf(const Object* target, bool complete) {
    if (!target) return;
    // Completion callbacks may create tweens: kill the ones that exist now, in creation order.
    std::vector<std::shared_ptr<TweenState>> matching;
    for (const auto* list : {&running_, &resting_})
        for (const auto& t : *list)
            if (t->targetKey == target) matching.push_back(t);
    std::sort(matching.begin(), matching.end(), bySerial);
    for (const auto& t : matching) {
        t->kill(complete);
        forgetIfEnded(*t);
    }
}

std::size_t TweenRunner::activeCount() const {
    auto active = [](const auto& t) { return t->active; };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), active) +
                                    std::count_if(resting_.begin(), resting_.end(), active));
}

void TweenRunner::step(FramePhase phase) {
    if (phase == FramePhase::AfterUpdate) advance(Time::deltaTime(), Time::unscaledDeltaTime());
}

void TweenRunner::advance(float deltaTime, float unscaledDeltaTime) {
    stepping_ = true;
    stepSerial_ = nextSerial_;
    end_ = running_.size();
    for (cursor_ = 0; cursor_ < end_; ++cursor_) {
        // A callback may add or wake tweens and move the vector, but nothing leaves it before the
        // step is over, so the state itself stays where it is.
        TweenState* t = running_[cursor_].get();
        t->advance(t->unscaled ? unscaledDeltaTime : deltaTime);
    }
    stepping_ = false;
    // Ended tweens go; paused ones rest outside the step until they are played again.
    std::erase_if(running_, [this](const std::shared_ptr<TweenState>& t) {
        if (!t->active) {
            t->release();
            return true;
        }
        if (!t->paused) return false;
        rest(t);
        return true;
    });
    letGoOfLostResting();
}

void TweenRunner::rest(std::shared_ptr<TweenState> state) {
    state->restSlot = static_cast<int>(resting_.size());
    resting_.push_back(std::move(state));
}

std::shared_ptr<TweenState> TweenRunner::takeResting(TweenState& state) {
    const auto slot = static_cast<std::size_t>(state.restSlot);
    std::shared_ptr<TweenState> taken = std::move(resting_[slot]);
    if (slot + 1 != resting_.size()) {
        resting_[slot] = std::move(resting_.back());
        resting_[slot]->restSlot = static_cast<int>(slot);
    }
    resting_.pop_back();
    state.restSlot = -1;
    return taken;
}

void TweenRunner::wake(TweenState& state) {
    if (state.restSlot < 0 || state.paused) return;
    if (!state.active) {
        forgetIfEnded(state);
        return;
    }
    std::shared_ptr<TweenState> t = takeResting(state);
    const auto at = std::upper_bound(running_.begin(), running_.end(), t, bySerial);
    const auto pos = static_cast<std::size_t>(at - running_.begin());
    running_.insert(at, std::move(t));
    if (!stepping_) return;
    // Woken by a callback during the step: it moves this frame exactly when it would have had it
    // stayed in the step (it was there when the step began and comes after the current one).
    if (pos <= cursor_) {
        ++cursor_;
        ++end_;
    } else if (state.serial < stepSerial_) {
        ++end_;
    }
}

void TweenRunner::forgetIfEnded(TweenState& state) {
    if (state.restSlot < 0 || state.active) return;
    takeResting(state)->release();
}

void TweenRunner::letGoOfLostResting() {
    for (std::size_t n = 0; n < kRestingChecksPerFrame && !resting_.empty(); ++n) {
        if (lostCursor_ >= resting_.size()) lostCursor_ = 0;
        TweenState& t = *resting_[lostCursor_];
        if (t.targetKey && !t.target) t.active = false;  // what a step would have found
        if (!t.active)
            takeResting(t)->release();
        else
            ++lostCursor_;
    }
}

void TweenRunner::addAnimation(TweenAnimation& animation) {
    animations_.push_back(&animation);
}

void TweenRunner::removeAnimation(TweenAnimation& animation) {
    std::erase(animations_, &animation);
}

}  // namespace engine
