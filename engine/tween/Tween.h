#pragma once
// Tween: a handle on one running animation of a value. Handles are cheap to copy and share the
// tween's state with the scene's TweenRunner; an empty or finished handle ignores every call.
//
// A tween waits `delay` seconds, reads its start value, then eases towards its end over `duration`
// seconds, `loops` times (-1: forever). When done it calls its completion callbacks and ends; an
// ended tween cannot be played again (start a new one). A tween with a target ends silently when
// the target is destroyed.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class TweenRunner;

enum class LoopType {
    Restart,  // every loop runs from the start value again
    Yoyo      // every other loop runs back
};

// A plain setter of the eased progress: the looping animations call one every frame, so the
// common tweens set their value through it rather than through a std::function.
using TweenSetter = void (*)(void* context, float eased);

// The state behind a handle, shared by the runner and the handles. Factories (Tweens, the runner)
// fill in onStart and apply (or setter and its context); game code uses the Tween handle.
struct TweenState {
    std::function<void()> onStart;     // reads the start value, once, when the delay is over
    std::function<void(float)> apply;  // sets the value for an eased progress (may leave 0..1)
    TweenSetter setter = nullptr;      // used instead of apply when set
    void* setterContext = nullptr;
    std::shared_ptr<void> setterData;  // what the context points at, when the tween owns it
    std::vector<std::function<void()>> completed;

    float duration = 0.0f;
    float delay = 0.0f;
    Ease curve = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    Ref<const Object> target;
    const Object* targetKey = nullptr;  // identifies the target after it is gone

    float delayLeft = 0.0f;
    float elapsed = 0.0f;  // within the current loop
    int loopsDone = 0;
    bool started = false;
    bool paused = false;
    bool active = true;

    // The runner's bookkeeping: creation order, and the place among its resting (paused) tweens.
    TweenRunner* runner = nullptr;
    std::uint64_t serial = 0;
    int restSlot = -1;

    void advance(float deltaTime);
    void kill(bool complete);
    void restart();
    // Drops the callbacks (and what they hold) once the tween has ended.
    void release();

private:
    bool targetLost() const { return targetKey && !target; }
    void begin();
    void set(float eased) {
        if (setter)
            setter(setterContext, eased);
        else if (apply)
            apply(eased);
    }
    // Every running tween comes here once a frame: kept inline in the step.
    void applyAt(float progress, int loop) {
        const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
        set(ease(curve, backwards ? 1.0f - progress : progress));
    }
    void finish();
};

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween& setEase(Ease curve);
    Tween& setDelay(float seconds);
    // count: loops to run, -1 forever (0 counts as 1).
    Tween& setLoops(int count, LoopType type = LoopType::Restart);
    // Adds a callback for the end of the last loop (or kill(true)); callbacks run in the order added.
    Tween& onComplete(std::function<void()> fn);
    // Runs on unscaled time: goes on while the game's time scale is 0.
    Tween& setUnscaled(bool unscaled = true);
    // The object (a GameObject or Component) the tween animates; it ends silently with it.
    Tween& setTarget(const Object* target);

    // Ends the tween; with complete, it first jumps to its final value and calls its callbacks.
    void kill(bool complete = false);
    void pause();
    void play();
    // Back to the start value, delay included, keeping the start value read the first time.
    void restart();

    bool isActive() const;
    // Active and not paused (a tween waiting for its delay is playing).
    bool isPlaying() const;
    bool isEmpty() const { return !state_; }

private:
    std::shared_ptr<TweenState> state_;
};

}  // namespace engine
