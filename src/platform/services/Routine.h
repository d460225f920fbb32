#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Platform {

// A routine that waits between steps: a coroutine whose body runs until its first wait when it is
// started, and is then resumed by the routine runner once per frame, after the frame's updates, as soon
// as what it waits for has come:
//
//     Platform::Routine LoadNext() {
//         auto op = world.LoadSceneInBackground("Menu");
//         while (!op->IsDone()) co_await Platform::NextFrame{};
//     }
//
// Everything runs on the main thread. A routine that is dropped before it ends is destroyed at its
// current wait, so no step after that wait ever runs.
class Routine {
public:
    struct promise_type {
        // What the routine waits for before its next step; an empty condition means the next frame.
        std::function<bool()> until;
        float secondsLeft = 0;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the body up to its next wait.
    void Resume() {
        if (Done()) return;
        handle_.promise().until = nullptr;
        handle_.promise().secondsLeft = 0;
        handle_.resume();
    }

    // Whether the current wait is over, `dt` being the frame time that has passed since the last check.
    bool WaitIsOver(float dt) {
        if (Done()) return false;
        auto& p = handle_.promise();
        if (p.secondsLeft > 0) {
            p.secondsLeft -= dt;
            // A little slack, so that five frames of 0.1 s make half a second despite rounding.
            if (p.secondsLeft > 1e-5f) return false;
        }
        return !p.until || p.until();
    }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    void Release() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

// co_await NextFrame{}: go on in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle) const noexcept {}
    void await_resume() const noexcept {}
};

// co_await WaitUntil{condition}: go on in the first frame in which the condition holds (at once when it
// already holds). Name the condition before the co_await: GCC 12 destroys a lambda that is made inside
// the co_await expression itself twice.
//     auto loaded = [op] { return op->IsDone(); };
//     co_await Platform::WaitUntil{loaded};
// Even so, GCC 12 can destroy the awaiter's condition twice when it holds a shared_ptr (seen in a
// routine that waits for a download): where the condition keeps an object alive, wait with
//     while (!op->IsDone()) co_await Platform::NextFrame{};
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(Routine::Handle h) { h.promise().until = std::move(condition); }
    void await_resume() const noexcept {}
};

// co_await WaitSeconds{s}: go on once `s` seconds of frame time have passed.
struct WaitSeconds {
    float seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().secondsLeft = seconds; }
    void await_resume() const noexcept {}
};

}  // namespace Platform
