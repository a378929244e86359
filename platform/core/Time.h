#pragma once
// The frame's view of time. Game time is scaled and also stands still while a full-screen ad holds it; real time is
// not. Both start at 0 when the app starts. Main thread only.

#include <cstdint>

namespace korvel {

class Time {
public:
    static constexpr float kPhysicsStep = 0.02f;

    /// Game seconds since start, scaled.
    static double time();
    /// Game seconds of this frame, scaled; 0 while time scale is 0 or time is held.
    static float deltaTime();
    static double unscaledTime();
    static float unscaledDeltaTime();
    static float timeScale();
    static void setTimeScale(float scale);
    /// Holds game time at a stand-still without touching the time scale (a full-screen ad does this).
    static void setHeld(bool held);
    [[nodiscard]] static bool held();
    static std::uint64_t frameCount();
    static std::uint64_t physicsStepCount();
    /// -1 is "as fast as the display allows".
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

/// The numbers behind Time, owned by the engine.
struct TimeState {
    double gameTime = 0;
    double realTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    bool held = false;
    std::uint64_t frame = 0;
    std::uint64_t physicsSteps = 0;
    int targetFrameRate = -1;

    /// The state that Time reads; the engine installs its own while it lives.
    static TimeState*& current();
};

} // namespace korvel
