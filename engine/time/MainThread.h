#pragma once
// Work that finishes on another thread (a file read, a service's answer) and must be handled on
// the game's thread: it is posted here and runs at the start of a later frame, in posting order.
//
// Work that runs on another thread says so (backgroundStarted) and posts its result with
// postFinished. Headless runs and tests wait at the next frame until such work has posted, so
// the same seed plays the same game however fast the machine is; the window does not wait.
#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
public:
    // Safe from any thread.
    static void post(std::function<void()> fn);
    static void backgroundStarted();
    static void postFinished(std::function<void()> fn);

    // Runs what was posted before this call (the scene calls it once a frame), each call through
    // `runner` when one is given (the scene's guard against a call that throws).
    using Runner = std::function<void(const std::function<void()>&)>;
    static void runPending(const Runner& runner = {});
    // Whether runPending first waits for work started in the background (on by default).
    static void setWaitForBackground(bool wait);
    // Posted calls not yet run.
    static std::size_t pending();
    // Drops what is pending (each test starts clean); background work must have ended.
    static void reset();
};

}  // namespace engine
