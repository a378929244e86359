/*
 * Forwards each Time call to the one TimeState installed through TimeState::current(), so readers
 * and setters share its numbers. A state must be installed before the first call; with none, the
 * call throws std::logic_error.
 */
#include "platform/core/Time.h"

#include <stdexcept>

namespace korvel {
namespace {

TimeState& state() {
    auto* current = TimeState::current();
    if (!current) throw std::logic_error("Time used with no engine running");
    return *current;
}

} // namespace

// Gives back the pointer itself by reference, so the engine installs its state by assigning to it.
TimeState*& TimeState::current() {
    static TimeState* installed = nullptr;
    return installed;
}

double Time::time() {
    return state().gameTime;
}
float Time::deltaTime() {
    return state().deltaTime;
}
double Time::unscaledTime() {
    return state().realTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    // A scale of -0.5 is stored as 0.
    state().timeScale = scale < 0 ? 0 : scale;
}
void Time::setHeld(bool held) {
    state().held = held;
}
bool Time::held() {
    return state().held;
}
std::uint64_t Time::frameCount() {
    return state().frame;
}
std::uint64_t Time::physicsStepCount() {
    return state().physicsSteps;
}
int Time::targetFrameRate() {
    return state().targetFrameRate;
}
void Time::setTargetFrameRate(int framesPerSecond) {
    state().targetFrameRate = framesPerSecond;
}

} // namespace korvel
