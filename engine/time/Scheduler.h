#pragma once
// Timers, delayed calls and routines of one scene, each tied to an owner (a component).
// The scene ticks it once per frame after the components' updates; end-of-frame routines run
// after physics. Times are read from engine::Time. Owners are opaque pointers here, so this
// part needs nothing above it.
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

using RoutineId = std::uint64_t;
using TimerId = std::uint64_t;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Runs fn after `delay` seconds of scaled game time, then every `interval` seconds when
    // interval > 0. Timers keep running while their owner is inactive; they end with the owner.
    TimerId addTimer(const void* owner, std::function<void()> fn, double delay, double interval = 0.0,
                     bool unscaled = false);
    void cancelTimer(TimerId id);
    void cancelTimers(const void* owner);

    // Starts a routine; it runs up to its first wait at once.
    RoutineId startRoutine(const void* owner, Routine routine);
    void stopRoutine(RoutineId id);
    void stopRoutines(const void* owner);
    bool routineRunning(RoutineId id) const;
    std::size_t routineCount(const void* owner) const;

    // Where failures of timers and routines go (the scene sends them to the log).
    std::function<void(const void* owner, const char* what)> onFailure;

    // Forgets everything of an owner that is being destroyed.
    void removeOwner(const void* owner);

    // Per frame: timers and routines waiting on time or the next frame.
    void tick();
    // Per frame, after physics: routines waiting for the end of the frame.
    void tickEndOfFrame();

private:
    struct Timer {
        TimerId id;
        const void* owner;
        std::function<void()> fn;
        double due;
        double interval;
        bool unscaled;
        bool cancelled = false;
    };
    struct Running {
        RoutineId id;
        const void* owner;
        Routine::Handle handle;
        double due = 0.0;
        long frameReady = 0;  // tick count at which a NextFrame wait is over
        bool stopped = false;
    };

    void resume(Running& r);
    void arm(Running& r);
    void collect();
    bool timersMayBeDue(double scaledNow, double unscaledNow) const;
    void runTimers(double scaledNow, double unscaledNow);
    void noteEarliestDue(const Timer& t);

    std::vector<Timer> timers_;
    // No live timer is due before these (lower bounds, made exact by each walk): most frames
    // have nothing due and skip the walk.
    double earliestScaledDue_ = std::numeric_limits<double>::infinity();
    double earliestUnscaledDue_ = std::numeric_limits<double>::infinity();
    bool timersCancelled_ = false;  // a cancelled timer waits for the next walk to be removed
    std::vector<Running> routines_;
    TimerId nextTimerId_ = 1;
    RoutineId nextRoutineId_ = 1;
    long ticks_ = 0;
    int resuming_ = 0;  // >0 while routines run: removals are deferred
};

}  // namespace engine
