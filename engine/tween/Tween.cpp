/*
 * Steps one tween through delay, start, loops and finish, and gives game code a handle on that
 * shared state. The runner calls advance once a frame, which eases the progress and passes it to
 * the setter or apply. Ending a tween clears its active flag; the runner later removes it and
 * releases its callbacks. Handle calls that end or resume a tween also tell the runner, because a
 * paused one may be resting outside the step.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenRunner.h"

namespace engine {

// State ---------------------------------------------------------------------------------------------

void TweenState::begin() {
    started = true;
    if (onStart) onStart();
}

void TweenState::finish() {
    // A yoyo with an even number of loops ends where it began.
    const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    set(endsAtStart ? 0.0f : 1.0f);
    // Cleared before the callbacks run, so a kill from inside one returns at once instead of
    // finishing twice.
    active = false;
    // Callbacks may add callbacks or kill this tween again: run a copy.
    const auto callbacks = std::move(completed);
    completed.clear();
    for (const auto& fn : callbacks)
        if (fn) fn();
}

void TweenState::advance(float deltaTime) {
    if (!active || paused) return;
    // Checked before anything is applied, so the setter is not called for a target that is gone.
    if (targetLost()) {
        active = false;
        return;
    }
    if (delayLeft > 0.0f) {
        delayLeft -= deltaTime;
        if (delayLeft > 0.0f) return;
        // The part of the frame beyond the delay goes into the animation: 0.1 s left and a 0.25 s
        // frame give 0.15 s of movement.
        deltaTime = -delayLeft;
        delayLeft = 0.0f;
    }
    if (!started) begin();
    if (duration <= 0.0f) {
        finish();
        return;
    }
    elapsed += deltaTime;
    if (elapsed >= duration) {
        // A long frame can pass several loops: with duration 2 and elapsed 5, passed is 2 and
        // elapsed drops to 1, halfway through the third loop.
        const double passed = std::floor(static_cast<double>(elapsed) / duration);
        if (loops >= 0 && loopsDone + passed >= loops) {
            finish();
            return;
        }
        // Forever-loops keep only the parity of their count, which is all a yoyo needs.
        loopsDone = loops < 0 ? static_cast<int>((loopsDone + static_cast<long long>(passed)) % 2)
                              : loopsDone + static_cast<int>(passed);
        elapsed -= static_cast<float>(passed * duration);
    }
    applyAt(elapsed / duration, loopsDone);
}

void TweenState::kill(bool complete) {
    if (!active) return;
    if (complete && !targetLost()) {
        // Killed during its delay, the tween still has to read its start value before it can jump
        // to the end.
        if (!started) begin();
        finish();
        return;
    }
    active = false;
}

void TweenState::restart() {
    if (!active || targetLost()) return;
    elapsed = 0.0f;
    loopsDone = 0;
    delayLeft = delay;
    paused = false;
    // Must follow clearing paused, since wake ignores a tween that is still paused.
    if (runner) runner->wake(*this);
    // Before the first start no start value has been read, so there is nothing to go back to.
    if (started) applyAt(0.0f, 0);
}

void TweenState::release() {
    onStart = nullptr;
    apply = nullptr;
    setter = nullptr;
    setterContext = nullptr;
    setterData.reset();
    completed.clear();
}

// Handle --------------------------------------------------------------------------------------------

Tween& Tween::setEase(Ease curve) {
    if (state_) state_->curve = curve;
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (state_) {
        state_->delay = seconds;
        // Once started, a new delay takes effect at the next restart.
        if (!state_->started) state_->delayLeft = seconds;
    }
    return *this;
}

Tween& Tween::setLoops(int count, LoopType type) {
    if (state_) {
        state_->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::onComplete(std::function<void()> fn) {
    if (state_ && state_->active) state_->completed.push_back(std::move(fn));
    return *this;
}

Tween& Tween::setUnscaled(bool unscaled) {
    if (state_) state_->unscaled = unscaled;
    return *this;
}

Tween& Tween::setTarget(const Object* target) {
    if (state_) {
        state_->target = Ref<const Object>(target);
        // A null target leaves the key null too, so the tween never counts as having lost its
        // target.
        state_->targetKey = target;
    }
    return *this;
}

void Tween::kill(bool complete) {
    if (!state_) return;
    state_->kill(complete);
    // A resting tween is let go here; a running one stays listed until the step's sweep.
    if (state_->runner) state_->runner->forgetIfEnded(*state_);
}

void Tween::pause() {
    if (state_) state_->paused = true;
}

void Tween::play() {
    if (!state_) return;
    state_->paused = false;
    if (state_->runner) state_->runner->wake(*state_);
}

void Tween::restart() {
    if (state_) state_->restart();
}

bool Tween::isActive() const {
    return state_ && state_->active;
}

bool Tween::isPlaying() const {
    return state_ && state_->active && !state_->paused;
}

}  // namespace engine
