#pragma once
// The frame loop. One Engine lives at a time; it owns the time, the scene, the dispatcher and the random source, and
// calls the systems that are plugged into it (input, UI, physics, animation, drawing, preferences) in this order:
//
//   1. input, plugin messages, HTTP replies and dispatched work      5. frame steps, routines, delayed calls, then
//   2. UI events                                                        the systems' animation (tweens, animators,
//   3. first starts                                                     particles), then late steps
//   4. physics steps of 0.02 s with their contacts (bounded)         6. drawing, then end-of-frame routines
//                                                                    7. destroyed objects freed; preferences commit

#include "platform/core/Clock.h"
#include "platform/core/Dispatcher.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/scene/World.h"

#include <cstdint>
#include <vector>

namespace korvel {

/// A part of the engine that takes part in the frame. Every hook runs on the main thread.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void input() {}
    virtual void uiEvents() {}
    /// One physics step: after the components' own steps; raises the contacts.
    virtual void physicsStep(float /*seconds*/) {}
    /// Tweens, animators and particles, after routines and delayed calls.
    virtual void animate() {}
    virtual void draw() {}
    /// After destroyed objects are freed: the frame's preference writes commit here.
    virtual void endFrame() {}
};

class Engine {
public:
    /// Physics catches up by at most this many steps a frame, so one long frame cannot snowball.
    static constexpr int kMaxPhysicsSteps = 5;
    /// A frame never counts as longer than this, in unscaled seconds.
    static constexpr float kMaxFrameSeconds = 1.0f / 3.0f;

    Engine(Clock& clock, std::uint64_t seed);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& current();
    [[nodiscard]] static bool exists();

    Clock& clock() { return m_clock; }
    Random& random() { return m_random; }
    Dispatcher& dispatcher() { return m_dispatcher; }
    World& world() { return m_world; }
    TimeState& time() { return m_time; }

    /// Systems are called in the order they were added. The engine does not own them.
    void addSystem(FrameSystem& system);
    void removeSystem(FrameSystem& system);

    /// Runs one frame, with the time that has passed on the clock since the last one.
    void frame();

    /// The app's pause: minimised, or lost a focus that it had. Tells every active component once per change.
    void setPaused(bool paused);
    [[nodiscard]] bool paused() const { return m_paused; }
    void setFocused(bool focused);
    void lowMemory();

    void requestQuit() { m_quitRequested = true; }
    [[nodiscard]] bool quitRequested() const { return m_quitRequested; }

private:
    void stepPhysics(double scaledSeconds);

    /// First member, so it is torn down last: Time and Engine::current() stay usable while the world is destroyed.
    struct Installation {
        explicit Installation(Engine& engine, TimeState& time);
        ~Installation();
    };

    Clock& m_clock;
    Random m_random;
    Dispatcher m_dispatcher;
    TimeState m_time;
    Installation m_installation{*this, m_time};
    World m_world;
    std::vector<FrameSystem*> m_systems;
    double m_startedAt;
    double m_lastFrameAt;
    double m_physicsDebt = 0;
    bool m_paused = false;
    bool m_focused = true;
    bool m_quitRequested = false;
};

} // namespace korvel
