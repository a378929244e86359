#pragma once
// How an ad stand-in is told to answer: whether its ads fill and are drawn, and scripts for its loads and shows.

#include "platform/standins/StandinScript.h"

namespace korvel {

class AdScripts {
public:
    struct Options {
        bool fill = true;
        /// Draws the ads and waits for the player; without it a show plays out by the show script on its own.
        bool draw = true;
    };
    /// A rewarded ad pays once it has played this long.
    static constexpr double kRewardSeconds = 2.0;

    explicit AdScripts(Options options) : m_options(options) {
        m_loads.setDefault(options.fill ? StandinOutcome::Fill : StandinOutcome::Failure);
    }

    /// Load outcomes: Fill, Failure or Silence. Any thread.
    StandinScript& loads() { return m_loads; }
    /// Show outcomes: Fill (plays to its end), Skip (closed at once), Refusal, Failure, Click (then as Fill).
    StandinScript& shows() { return m_shows; }

protected:
    const Options m_options;
    StandinScript m_loads;
    StandinScript m_shows;
};

} // namespace korvel
