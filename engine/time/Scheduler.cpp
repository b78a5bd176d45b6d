/*
 * Runs timers and coroutine routines from two calls per frame: tick handles timers first and then
 * routines waiting on time or frames, and tickEndOfFrame handles those waiting for the end of the
 * frame. A resumed routine leaves its next wait in its promise, and arm turns that into a due time
 * or tick number. Callbacks may add or cancel entries while a pass is under way, so cancelling
 * only marks an entry and removal comes later. Entries are found again by id or index because the
 * vectors may move.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/time/Time.h"

namespace engine {

Scheduler::~Scheduler() {
    for (auto& r : routines_)
        if (r.handle) r.handle.destroy();
}

// A negative delay counts as zero, and an interval of zero or less makes the timer fire once. The
// due time is on the clock chosen by unscaled and must be compared with that same clock.
TimerId Scheduler::addTimer(const void* owner, std::function<void()> fn, double delay, double interval,
                            bool unscaled) {
    const double now = unscaled ? Time::unscaledTime() : Time::time();
    timers_.push_back({nextTimerId_, owner, std::move(fn), now + std::max(0.0, delay), interval, unscaled});
    noteEarliestDue(timers_.back());
    return nextTimerId_++;
}

void Scheduler::cancelTimer(TimerId id) {
    // The entry stays until the next timer pass, since a callback may cancel timers while
    // runTimers is walking the vector. timersCancelled_ forces that pass even when nothing is due.
    for (auto& t : timers_)
        if (t.id == id) t.cancelled = timersCancelled_ = true;
}

void Scheduler::cancelTimers(const void* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.cancelled = timersCancelled_ = true;
}

// Takes ownership of the coroutine frame; an empty routine gives 0. The routine may already have
// finished when the id is returned.
RoutineId Scheduler::startRoutine(const void* owner, Routine routine) {
    Running r{nextRoutineId_++, owner, routine.release()};
    if (!r.handle) return 0;
    const RoutineId id = r.id;
    routines_.push_back(r);
    // Run to the first wait at once, like a plain call.
    resume(routines_.back());
    return id;
}

// A routine that stops itself still runs on to its next wait or its end, because collect does
// nothing while a routine is being resumed.
void Scheduler::stopRoutine(RoutineId id) {
    for (auto& r : routines_)
        if (r.id == id) r.stopped = true;
    collect();
}

void Scheduler::stopRoutines(const void* owner) {
    for (auto& r : routines_)
        if (r.owner == owner) r.stopped = true;
    collect();
}

bool Scheduler::routineRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [id](const Running& r) { return r.id == id && !r.stopped; });
}

std::size_t Scheduler::routineCount(const void* owner) const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(),
                      [owner](const Running& r) { return r.owner == owner && !r.stopped; }));
}

void Scheduler::removeOwner(const void* owner) {
    cancelTimers(owner);
    stopRoutines(owner);
}

void Scheduler::arm(Running& r) {
    const WaitRequest& w = r.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::Seconds:
            r.due = Time::time() + w.seconds;
            break;
        case WaitKind::UnscaledSeconds:
            r.due = Time::unscaledTime() + w.seconds;
            break;
        // tick raises ticks_ before it checks. A wait armed at tick 5 gets 6 and is ready in the
        // next tick, not in the current one.
        case WaitKind::NextFrame:
            r.frameReady = ticks_ + 1;
            break;
        case WaitKind::EndOfFrame:
        case WaitKind::None:
            break;
    }
}

void Scheduler::resume(Running& r) {
    // The vector may grow while the routine runs (it can start others), so work on a copy
    // of the handle and find the entry again afterwards.
    const RoutineId id = r.id;
    Routine::Handle h = r.handle;
    // A depth, not a flag: a routine can start another, which nests resume. No frame is destroyed
    // until the outermost call is back, so a running frame is not freed under itself.
    ++resuming_;
    // Clears the old wait, so a routine that suspends without setting a new one counts as None and
    // is resumed at the next tick.
    h.promise().wait = {};
    h.resume();
    --resuming_;
    auto it = std::find_if(routines_.begin(), routines_.end(), [id](const Running& x) { return x.id == id; });
    if (it == routines_.end()) return;
    if (h.promise().failure) {
        // The exception is moved out of the promise and rethrown here to get at its message. The
        // routine is at its final suspend point by then, so done() is true below.
        std::exception_ptr failure = std::exchange(h.promise().failure, nullptr);
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& e) {
            if (onFailure) onFailure(it->owner, e.what());
        } catch (...) {
            if (onFailure) onFailure(it->owner, "unknown exception");
        }
    }
    if (h.done()) {
        it->stopped = true;
    } else {
        arm(*it);
    }
    collect();
}

void Scheduler::collect() {
    if (resuming_ > 0) return;
    // The stable partition keeps live routines in the order they were started, which is also the
    // order they are resumed in.
    auto dead = std::stable_partition(routines_.begin(), routines_.end(),
                                      [](const Running& r) { return !r.stopped; });
    std::vector<Routine::Handle> toDestroy;
    for (auto it = dead; it != routines_.end(); ++it) toDestroy.push_back(it->handle);
    routines_.erase(dead, routines_.end());
    // Destroying a frame may run destructors that stop other routines; do it after the erase.
    for (auto h : toDestroy) h.destroy();
}

void Scheduler::noteEarliestDue(const Timer& t) {
    double& earliest = t.unscaled ? earliestUnscaledDue_ : earliestScaledDue_;
    earliest = std::min(earliest, t.due);
}

// A cheap test that spares most frames the walk over all timers. The 1e-9 allows for rounding in
// summed frame times and must match the tolerance in runTimers, or a due timer could be held back.
bool Scheduler::timersMayBeDue(double scaledNow, double unscaledNow) const {
    return timersCancelled_ || scaledNow + 1e-9 >= earliestScaledDue_ ||
           unscaledNow + 1e-9 >= earliestUnscaledDue_;
}

void Scheduler::runTimers(double scaledNow, double unscaledNow) {
    // Run every due one; a long frame runs a repeating timer once per frame at most, keeping
    // its phase.
    const std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        if (timers_[i].cancelled) continue;
        const double now = timers_[i].unscaled ? unscaledNow : scaledNow;
        if (now + 1e-9 < timers_[i].due) continue;
        auto fn = timers_[i].fn;  // the call may add timers and move the vector
        // The next due time is set before the call, so a callback that cancels its own timer is
        // not overruled. With due 1.0 and interval 0.5, now 1.2 gives 1.5. At now 3.2, 1.5 is
        // already past, so the next is 3.7 and the missed repeats are dropped.
        if (timers_[i].interval > 0.0) {
            timers_[i].due += timers_[i].interval;
            if (timers_[i].due < now) timers_[i].due = now + timers_[i].interval;
        } else {
            timers_[i].cancelled = true;
        }
        try {
            fn();
        } catch (const std::exception& e) {
            if (onFailure) onFailure(timers_[i].owner, e.what());
        } catch (...) {
            if (onFailure) onFailure(timers_[i].owner, "unknown exception");
        }
    }
    std::erase_if(timers_, [](const Timer& t) { return t.cancelled; });
    timersCancelled_ = false;
    // The minima cannot be raised when a timer leaves, so they are rebuilt from the timers that
    // remain. Infinity means that no timer uses that clock.
    earliestScaledDue_ = earliestUnscaledDue_ = std::numeric_limits<double>::infinity();
    for (const Timer& t : timers_) noteEarliestDue(t);
}

void Scheduler::tick() {
    const double scaledNow = Time::time();
    const double unscaledNow = Time::unscaledTime();
    ++ticks_;

    if (timersMayBeDue(scaledNow, unscaledNow)) runTimers(scaledNow, unscaledNow);

    // Routines waiting on time or frames; ones started during this pass wait for the next.
    std::vector<RoutineId> ready;
    for (const auto& r : routines_) {
        if (r.stopped) continue;
        const WaitRequest& w = r.handle.promise().wait;
        bool due = false;
        switch (w.kind) {
            case WaitKind::Seconds:
                due = scaledNow + 1e-9 >= r.due;
                break;
            case WaitKind::UnscaledSeconds:
                due = unscaledNow + 1e-9 >= r.due;
                break;
            case WaitKind::NextFrame:
                due = ticks_ >= r.frameReady;
                break;
            case WaitKind::None:
                due = true;
                break;
            case WaitKind::EndOfFrame:
                break;
        }
        if (due) ready.push_back(r.id);
    }
    // Ids are looked up again because a routine resumed earlier in this loop may have stopped or
    // removed a later one.
    for (RoutineId id : ready) {
        auto it =
            std::find_if(routines_.begin(), routines_.end(), [id](const Running& x) { return x.id == id; });
        if (it != routines_.end() && !it->stopped) resume(*it);
    }
}

// Ids are gathered before any routine is resumed, so one that waits for the end of the frame again
// is not resumed twice in one call.
void Scheduler::tickEndOfFrame() {
    std::vector<RoutineId> ready;
    for (const auto& r : routines_)
        if (!r.stopped && r.handle.promise().wait.kind == WaitKind::EndOfFrame) ready.push_back(r.id);
    for (RoutineId id : ready) {
        auto it =
            std::find_if(routines_.begin(), routines_.end(), [id](const Running& x) { return x.id == id; });
        if (it != routines_.end() && !it->stopped) resume(*it);
    }
}

}  // namespace engine
