#pragma once
// A seeded monkey at the real app's controls: random taps, holds, waits, pauses and lost focus; and the patient player
// who afterwards finds the way back to the menu.

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "sdk/core/GameRes.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace korvel::testing {

/// Widgets that a patient player taps to leave whatever is on screen; the win card's TAKE leads on to its CONTINUE.
inline bool leadsBack(const std::string& name) {
    for (const char* word :
         {"Close", "close", "Back", "back", "Continue", "NoThask", "Later", "Patient", "Ok", "OK", "GetIt"})
        if (name.find(word) != std::string::npos) return true;
    return false;
}

class Monkey {
public:
    Monkey(velmora::Driver& driver, std::uint64_t seed) : m_driver(driver), m_random(seed) {}

    /// Plays for that much virtual time; gold may never go below zero meanwhile.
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
            // A run put back by a continue waits for the press that its cue asks for; the run then ends somewhere.
            if (ways.empty() && std::find(names.begin(), names.end(), "BtnJumpDown") != names.end()) {
                tryTap("BtnJumpDown");
                m_driver.wait(1.0);
                continue;
            }
            if (ways.empty() || !tryTap(ways[m_wayBack++ % ways.size()])) m_driver.wait(1.0);
        }
        return false;
    }

    /// One random act.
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

private:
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

} // namespace korvel::testing
