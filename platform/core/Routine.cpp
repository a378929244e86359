/*
 * Advances suspended coroutines by testing the wait stored in their promise. An awaiter's
 * await_suspend fills that wait, step asks whether the current phase ends it, and the resumed body
 * either records its next wait or finishes. A routine that awaits another holds it as a child in
 * the same slot, so step walks down the chain to the innermost wait.
 */
#include "platform/core/Routine.h"

#include "platform/core/Failure.h"
#include "platform/core/Time.h"

namespace korvel {

// Once this returns, the coroutine goes to its final suspend, so done() turns true and an awaiting
// parent resumes as after a normal return.
void Routine::promise_type::unhandled_exception() noexcept {
    logCurrentException("routine");
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

namespace {

bool over(const Wait& wait, Routine::Phase phase) {
    using Kind = Wait::Kind;
    using Phase = Routine::Phase;
    switch (wait.kind) {
    case Kind::None: return phase == Phase::Frame;
    case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    case Kind::PhysicsStep: return phase == Phase::PhysicsStep && Time::physicsStepCount() > wait.beganPhysicsStep;
    case Kind::Child: return false;
    default: break;
    }
    // A wait begun in frame 8 is first tested in frame 9, so even seconds(0) costs a frame.
    if (phase != Phase::Frame || Time::frameCount() <= wait.beganFrame) return false;
    switch (wait.kind) {
    case Kind::GameSeconds: return Time::time() >= wait.deadline;
    case Kind::RealSeconds: return Time::unscaledTime() >= wait.deadline;
    case Kind::Until: return !wait.condition || wait.condition();
    default: return true;
    }
}

} // namespace

bool Routine::step(Phase phase) {
    if (done()) return true;
    auto& wait = m_handle.promise().wait;
    if (wait.kind == Wait::Kind::Child) {
        if (!wait.child->step(phase)) return false;
        // Cleared before resuming, because the body writes its next wait into this same slot;
        // clearing afterwards would lose it. Here it also destroys the finished child.
        wait = {};
        m_handle.resume();
        return done();
    }
    if (!over(wait, phase)) return false;
    wait = {};
    m_handle.resume();
    return done();
}

void Routine::await_suspend(Handle parent) {
    auto& wait = parent.promise().wait;
    wait = {};
    wait.kind = Wait::Kind::Child;
    wait.child = std::make_unique<Routine>(std::move(*this));
}

void WaitAwaiter::await_suspend(Routine::Handle routine) {
    wait.beganFrame = Time::frameCount();
    wait.beganPhysicsStep = Time::physicsStepCount();
    // The deadline arrives as a duration and becomes absolute here: 0.5 at game time 10 turns into
    // 10.5.
    if (wait.kind == Wait::Kind::GameSeconds) wait.deadline += Time::time();
    if (wait.kind == Wait::Kind::RealSeconds) wait.deadline += Time::unscaledTime();
    routine.promise().wait = std::move(wait);
}

WaitAwaiter seconds(float seconds) {
    return {Wait{.kind = Wait::Kind::GameSeconds, .deadline = seconds}};
}
WaitAwaiter realSeconds(float seconds) {
    return {Wait{.kind = Wait::Kind::RealSeconds, .deadline = seconds}};
}
WaitAwaiter nextFrame() {
    return {Wait{.kind = Wait::Kind::NextFrame}};
}
WaitAwaiter endOfFrame() {
    return {Wait{.kind = Wait::Kind::EndOfFrame}};
}
WaitAwaiter physicsStep() {
    return {Wait{.kind = Wait::Kind::PhysicsStep}};
}
WaitAwaiter until(std::function<bool()> condition) {
    return {Wait{.kind = Wait::Kind::Until, .condition = std::move(condition)}};
}

} // namespace korvel
