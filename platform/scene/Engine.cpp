/*
 * Runs the frame: it turns clock time into frame and game time, then leads the plugged-in systems
 * and the World through a fixed order of passes. Physics runs in steps of fixed length, paid from
 * a debt of game time that carries over between frames. The installed engine and its time are
 * reached through static pointers, which Installation sets and clears.
 */
#include "platform/scene/Engine.h"

#include "platform/core/Failure.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

#include <algorithm>
#include <stdexcept>

namespace korvel {
namespace {

Engine*& installed() {
    static Engine* engine = nullptr;
    return engine;
}

template <class Hook>
void each(const std::vector<FrameSystem*>& systems, std::string_view what, Hook hook) {
    // Walks a copy, so a hook may add or remove systems. The change counts from the next pass: a
    // system removed midway is still called in this one, and must live that long.
    for (FrameSystem* system : std::vector<FrameSystem*>(systems)) guarded(what, [&] { hook(*system); });
}

} // namespace

Engine::Installation::Installation(Engine& engine, TimeState& time) {
    // Throws before anything is set, so the engine already running stays installed.
    if (installed()) throw std::logic_error("a second Engine while one runs");
    installed() = &engine;
    TimeState::current() = &time;
}

Engine::Installation::~Installation() {
    installed() = nullptr;
    TimeState::current() = nullptr;
}

Engine::Engine(Clock& clock, std::uint64_t seed)
    : m_clock(clock), m_random(seed), m_startedAt(clock.monotonicSeconds()), m_lastFrameAt(m_startedAt) {}

Engine::~Engine() = default;

Engine& Engine::current() {
    if (!installed()) throw std::logic_error("no engine is running");
    return *installed();
}

bool Engine::exists() {
    return installed() != nullptr;
}

void Engine::addSystem(FrameSystem& system) {
    m_systems.push_back(&system);
}

void Engine::removeSystem(FrameSystem& system) {
    std::erase(m_systems, &system);
}

void Engine::frame() {
    // After a gap of 2 s the frame counts as 1/3 s, while realTime moves on by the full 2 s. A
    // clock that went backwards gives 0.
    const double now = m_clock.monotonicSeconds();
    // Real time is read off the clock; game time adds up clamped, scaled frames, in double precision.
    const double elapsed = std::clamp(now - m_lastFrameAt, 0.0, double(kMaxFrameSeconds));
    m_lastFrameAt = now;
    m_time.frame += 1;
    m_time.unscaledDeltaTime = static_cast<float>(elapsed);
    m_time.realTime = now - m_startedAt;
    // Holding the time stops game time and physics, but unscaledDeltaTime goes on.
    const double scaled = elapsed * (m_time.held ? 0.0 : m_time.timeScale);
    m_time.deltaTime = static_cast<float>(scaled);
    m_time.gameTime += scaled;

    each(m_systems, "input", [](FrameSystem& s) { s.input(); });
    m_dispatcher.drain();
    each(m_systems, "UI events", [](FrameSystem& s) { s.uiEvents(); });
    m_world.runStarts();
    stepPhysics(scaled);
    Scenes::advance();
    m_world.runUpdates();
    m_world.runRoutines(Routine::Phase::Frame);
    m_world.runDelayedCalls();
    each(m_systems, "animation", [](FrameSystem& s) { s.animate(); });
    m_world.runLateUpdates();
    each(m_systems, "drawing", [](FrameSystem& s) { s.draw(); });
    m_world.runRoutines(Routine::Phase::EndOfFrame);
    // Comes after the end-of-frame routines, so what was destroyed during the frame stays in
    // memory until they have run.
    m_world.freeDestroyed();
    each(m_systems, "end of frame", [](FrameSystem& s) { s.endFrame(); });
}

void Engine::stepPhysics(double scaledSeconds) {
    m_physicsDebt += scaledSeconds;
    int steps = 0;
    // A debt of 0.05 s pays for two steps of 0.02 and leaves 0.01 for the next frame. The small
    // tolerance accepts a debt that rounding left just short of a step; the result may fall below
    // zero, which the last line of the method resets.
    while (m_physicsDebt >= Time::kPhysicsStep - 1e-6 && steps < kMaxPhysicsSteps) {
        m_physicsDebt -= Time::kPhysicsStep;
        ++steps;
        m_time.physicsSteps += 1;
        m_world.runPhysicsSteps();
        each(m_systems, "physics", [](FrameSystem& s) { s.physicsStep(Time::kPhysicsStep); });
        m_world.runRoutines(Routine::Phase::PhysicsStep);
    }
    // After a frame of 1/3 s, five steps pay 0.1 s and the remaining 0.233 is cut to 0.02; the
    // rest of that time is dropped.
    if (steps == kMaxPhysicsSteps) m_physicsDebt = std::min(m_physicsDebt, double(Time::kPhysicsStep));
    if (m_physicsDebt < 0) m_physicsDebt = 0;
}

void Engine::setPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    m_world.broadcast([paused](Component& c) { c.onPause(paused); });
}

void Engine::setFocused(bool focused) {
    if (focused == m_focused) return;
    m_focused = focused;
    m_world.broadcast([focused](Component& c) { c.onFocus(focused); });
}

void Engine::lowMemory() {
    m_world.broadcast([](Component& c) { c.onLowMemory(); });
}

} // namespace korvel
