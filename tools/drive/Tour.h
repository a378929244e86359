#pragma once
// The tour: every screen, popup and mini-game, each ending at three moments, a run early, mid and late in each of
// the five surroundings, and each ad kind, played by pointer input on data folders set up before each start. It
// writes a screenshot of each, runs the layout check on every screen and the camera check on every ending, and
// composes DIR/sheet.png. Each stop starts the app afresh, so no stop depends on another.

#include <filesystem>
#include <iosfwd>

namespace velmora {

struct TourOptions {
    std::filesystem::path dir;
    /// Without shots the tour runs only the checks: what CI needs.
    bool shots = true;
    /// When set, only the endings of this level are played: a quick look at one level's cameras.
    int level = 0;
};

/// Prints every finding; returns how many there were.
int runTour(const TourOptions& options, std::ostream& out);

} // namespace velmora
