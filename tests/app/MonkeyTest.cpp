// A seeded monkey plays the real app: random taps, holds, waits, pauses, lost focus, ads that fail to fill, and a game
// server that refuses every connection. Nothing may throw, gold never goes below zero, and from wherever it stops a
// patient player finds the way back to the menu. VELMORA_MONKEY_SECONDS makes each seed play longer, and
// VELMORA_MONKEY_SEEDS and VELMORA_MONKEY_FIRST_SEED play other and more seeds.
// The suite is named Slow so that the thread-sanitizer run skips it.

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "sdk/core/GameRes.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

double fromEnvironment(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text ? std::max(1.0, std::atof(text)) : fallback;
}

/// Widgets that a patient player taps to leave whatever is on screen.
bool leadsBack(const std::string& name) {
    for (const char* word : {"Close", "close", "Back", "back", "Continue", "NoThask", "Later", "Patient", "Ok", "OK"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

class Monkey {
public:
    Monkey(velmora::Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    void play(double seconds) {
        const double until = Time::unscaledTime() + seconds;
        while (Time::unscaledTime() < until && !m_driver.app().quitRequested()) {
            step();
            ASSERT_GE(GameRes::getRes(RES_type::GOLD, 0), 0) << "after " << Time::unscaledTime() << " s";
        }
        m_driver.release();
    }

    /// Taps what leads back, and otherwise waits, until the menu's play button can be tapped.
    [[nodiscard]] bool findTheMenu(double patience) {
        const double giveUpAt = Time::unscaledTime() + patience;
        while (Time::unscaledTime() < giveUpAt) {
            const auto names = m_driver.tappableNames();
            if (std::find(names.begin(), names.end(), "m_TapToPlay") != names.end()) return true;
            if (std::find(names.begin(), names.end(), "m_BtnHoldToMmoveUp") != names.end() &&
                tryTap("m_BtnHoldToMmoveUp")) {
                m_driver.press({0.5f, 0.7f});
                m_driver.wait(1.5);
                m_driver.release();
                continue;
            }
            // Each way back in turn: one may lead nowhere (an expired continue offer stays on screen).
            std::vector<std::string> ways;
            std::copy_if(names.begin(), names.end(), std::back_inserter(ways), leadsBack);
            if (ways.empty() || !tryTap(ways[m_wayBack++ % ways.size()])) m_driver.wait(1.0);
        }
        return false;
    }

private:
    void step() {
        switch (pick(10)) {
        case 0:
        case 1:
        case 2:
        case 3: {
            const auto names = m_driver.tappableNames();
            if (!names.empty()) tryTap(names[pick(static_cast<int>(names.size()))]);
            m_driver.wait(between(0.05, 1.0));
            break;
        }
        case 4:
        case 5:
        case 6:
            m_driver.press({between(0.05, 0.95), between(0.05, 0.95)});
            m_driver.wait(between(0.05, 2.5));
            m_driver.release();
            break;
        case 7:
        case 8: m_driver.wait(between(0.1, 6.0)); break;
        default: {
            auto& engine = m_driver.app().engine();
            const bool pause = pick(2) == 0;
            pause ? engine.setPaused(true) : engine.setFocused(false);
            m_driver.wait(between(0.1, 3.0));
            pause ? engine.setPaused(false) : engine.setFocused(true);
            break;
        }
        }
    }

    bool tryTap(const std::string& name) {
        try {
            m_driver.tap(name);
            return true;
        } catch (const velmora::DriveError&) {
            return false; // covered by what the last frame opened
        }
    }

    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    float between(double low, double high) {
        return static_cast<float>(std::uniform_real_distribution<double>(low, high)(m_random));
    }

    velmora::Driver& m_driver;
    std::mt19937_64 m_random;
    std::size_t m_wayBack = 0;
};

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
