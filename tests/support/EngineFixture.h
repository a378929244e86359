#pragma once
// A bare engine on a virtual clock, for tests of the engine itself. Tests of the game use TestApp.

#include "platform/core/Clock.h"
#include "platform/core/ProcessState.h"
#include "platform/scene/Engine.h"

#include <gtest/gtest.h>

namespace korvel::testing {

class EngineFixture : public ::testing::Test {
    /// Declared first, so it comes first and goes last: each test starts on a fresh process whatever an earlier one
    /// left, and once the engine and its world are gone the process is put back as fresh.
    struct Teardown {
        Teardown() { ProcessState::teardown(); }
        Teardown(const Teardown&) = delete;
        Teardown& operator=(const Teardown&) = delete;
        ~Teardown() { ProcessState::teardown(); }
    } m_teardown;

protected:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    static constexpr std::int64_t kStartUnixMillis = 1'798'502'400'000; // 2026-12-29 00:00 UTC

    VirtualClock clock{kStartUnixMillis};
    Engine engine{clock, 1};

    void frame() {
        clock.advance(kFrameSeconds);
        engine.frame();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }
    void runFor(double seconds) { frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
};

} // namespace korvel::testing
