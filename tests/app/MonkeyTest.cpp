// A seeded monkey plays the real app: random taps, holds, waits, pauses, lost focus, ads that fail to fill, and a game
// server that refuses every connection. Nothing may throw, gold never goes below zero, and from wherever it stops a
// patient player finds the way back to the menu. VELMORA_MONKEY_SECONDS makes each seed play longer, and
// VELMORA_MONKEY_SEEDS and VELMORA_MONKEY_FIRST_SEED play other and more seeds.
// The suite is named Slow so that the thread-sanitizer run skips it.

#include "tests/support/Monkey.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace korvel {
namespace {

using testing::Monkey;
using testing::TempDir;
using testing::TestApp;

double fromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1.0, std::atof(text)) : fallback;
}

TEST(SlowMonkey, RandomPlayBreaksNothingAndThePatientPlayerGetsBackToTheMenu) {
    const auto first = static_cast<std::uint64_t>(fromEnvironment("VELMORA_MONKEY_FIRST_SEED", 11));
    const auto count = static_cast<std::uint64_t>(fromEnvironment("VELMORA_MONKEY_SEEDS", 3));
    for (std::uint64_t seed = first; seed < first + count; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TempDir files;
        // One seed in three has no ad fill, one in three a game server that refuses to connect.
        std::ofstream(files / "settings.json")
            << "{\"adFill\": " << (seed % 3 == 1 ? "false" : "true") << ", \"gameServerUrl\": \""
            << (seed % 3 == 2 ? "http://127.0.0.1:9" : "") << "\"}";
        velmora::Options options;
        options.settingsFile = files / "settings.json";
        options.seed = seed;
        testing::LogCapture log;
        TestApp app(options);
        Monkey monkey(app.driver(), seed);
        monkey.play(fromEnvironment("VELMORA_MONKEY_SECONDS", 150));
        EXPECT_TRUE(monkey.findTheMenu(600.0)) << ::testing::PrintToString(app.driver().screen());
        for (const auto& line : log.lines()) EXPECT_NE(line.level, LogLevel::Exception) << line.text;
    }
}

} // namespace
} // namespace korvel
