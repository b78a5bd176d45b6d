#pragma once
// Routines: functions that wait. A routine is a C++20 coroutine returning engine::Routine; inside it
//   co_await engine::WaitSeconds{0.02f};     // scaled game time
//   co_await engine::WaitUnscaled{1.0f};     // ignores the time scale
//   co_await engine::NextFrame{};
//   co_await engine::EndOfFrame{};           // after this frame's updates and physics
// A routine is started on a component (Component::startRoutine) and ends with it: it stops when
// the component is destroyed or its object becomes inactive, as the game's rules expect.
#include <exception>
#include <utility>
#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
#endif

namespace engine {

// The browser build's C++ library still keeps the coroutine types in std::experimental.
#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

enum class WaitKind { None, Seconds, UnscaledSeconds, NextFrame, EndOfFrame };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;
};

class Routine {
public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        // A routine that throws ends there; the scheduler logs the failure.
        void unhandled_exception() { failure = std::current_exception(); }
        std::exception_ptr failure;
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

private:
    Handle handle_{};
};

namespace detail {
struct WaitAwaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = request; }
    void await_resume() const noexcept {}
};
}  // namespace detail

struct WaitSeconds {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::Seconds, seconds}}; }
};
struct WaitUnscaled {
    double seconds;
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::UnscaledSeconds, seconds}}; }
};
struct NextFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::NextFrame, 0.0}}; }
};
struct EndOfFrame {
    detail::WaitAwaiter operator co_await() const { return {{WaitKind::EndOfFrame, 0.0}}; }
};

}  // namespace engine
