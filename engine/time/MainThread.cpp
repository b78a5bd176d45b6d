/*
 * Keeps one process-wide queue of functions and a count of background jobs, both guarded by a
 * single mutex. Other threads add to the queue, and runPending takes it over and runs it on the
 * calling thread.
 */
#include "engine/time/MainThread.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {
struct Shared {
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::function<void()>> queue;
    int running = 0;
    bool wait = true;
};
Shared& shared() {
    static Shared s;
    return s;
}
}  // namespace

void MainThread::post(std::function<void()> fn) {
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.queue.push_back(std::move(fn));
}

void MainThread::backgroundStarted() {
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    ++s.running;
}

void MainThread::postFinished(std::function<void()> fn) {
    Shared& s = shared();
    {
        // The result is queued and the count lowered under one lock, so a waiter that sees zero
        // also finds the result in the queue.
        std::lock_guard<std::mutex> guard(s.mutex);
        s.queue.push_back(std::move(fn));
        if (s.running > 0) --s.running;
    }
    s.finished.notify_all();
}

void MainThread::runPending(const Runner& runner) {
    Shared& s = shared();
    std::vector<std::function<void()>> batch;
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        if (s.wait) s.finished.wait(lock, [&] { return s.running == 0; });
        // Taking the whole queue lets the functions run without the lock. They can post more work
        // without a deadlock, and that work waits for the next call.
        batch.swap(s.queue);
    }
    for (auto& fn : batch) {
        if (runner)
            runner(fn);
        else
            fn();
    }
}

void MainThread::setWaitForBackground(bool wait) {
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.wait = wait;
}

std::size_t MainThread::pending() {
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    return s.queue.size();
}

void MainThread::reset() {
    Shared& s = shared();
    std::lock_guard<std::mutex> guard(s.mutex);
    s.queue.clear();
}

}  // namespace engine
