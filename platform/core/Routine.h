#pragma once
// Routines are C++20 coroutines owned by a component. The body runs at once up to its first wait; after that the
// engine resumes it in the frame's routine pass (or at the end of the frame, or after a physics step).
//
//     Routine blink() {
//         co_await seconds(0.3f);   // game time: stands still at time scale 0
//         co_await nextFrame();
//     }
//     start(blink());
//
// g++ 12 miscompiles temporaries that hold strings inside a co_await expression: name them first.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace korvel {

class Routine;

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep, Until, Child };
    Kind kind = Kind::None;
    double deadline = 0;          // GameSeconds: game time; RealSeconds: unscaled time
    std::uint64_t beganFrame = 0; // never resumes in the frame it began, but at the end of that frame
    std::uint64_t beganPhysicsStep = 0;
    std::function<bool()> condition; // Until
    std::unique_ptr<Routine> child;  // Child
};

class Routine {
public:
    struct promise_type {
        Wait wait;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    /// True when the body has returned (or threw, or there is no body).
    [[nodiscard]] bool done() const noexcept { return !m_handle || m_handle.done(); }

    enum class Phase { Frame, EndOfFrame, PhysicsStep };
    /// Resumes the innermost wait when it is over in this phase. Returns true once the routine is done.
    bool step(Phase phase);

    // Awaiting another routine runs it as a child: the parent resumes in the pass in which the child ends.
    bool await_ready() const noexcept { return done(); }
    void await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

/// Awaitable that records a wait in the awaiting routine.
struct WaitAwaiter {
    Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

/// Game seconds (scaled). A wait of 0 or less ends in the next frame.
WaitAwaiter seconds(float seconds);
/// Unscaled seconds: goes on at time scale 0.
WaitAwaiter realSeconds(float seconds);
WaitAwaiter nextFrame();
/// After drawing, in this frame.
WaitAwaiter endOfFrame();
/// After the next physics step.
WaitAwaiter physicsStep();
/// Checked once a frame in the routine pass, first in the frame after the wait begins.
WaitAwaiter until(std::function<bool()> condition);

/// Identifies a started routine, so that it can be stopped. Empty when the routine ended in its first slice.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

} // namespace korvel
