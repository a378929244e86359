#pragma once
// One level played by the pilot on an app at its menu: a fixed level, or a chain of chunks drawn by the game's own
// rule, optionally with a chosen chunk put first. The level table and the level tests play through it, so that the
// figures written down are those the tests hold the levels to.

#include "tools/drive/Pilot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

class Driver;

struct LevelRun {
    static constexpr int kFirstChainedLevel = 21;
    static constexpr int kChunks = 48;

    int level = 1;
    bool troll = false;
    bool holds = true;
    /// From kFirstChainedLevel on: the chunk put first in the chain the game drew, 0 to keep the drawn one.
    int firstChunk = 0;
};

struct LevelResult {
    Pilot::Outcome outcome;
    std::vector<int> chain; // the chunks played, for a chained level
};

/// Plays the run on a driver whose app shows its menu. Throws DriveError when the run ends on neither screen.
LevelResult playLevel(Driver& driver, const LevelRun& run);

/// The seed for the n-th run of a level: it differs by level, so that the chained levels draw different chains.
std::uint64_t levelSeed(int level, int n);

/// "7", "21 troll", "21 (chunk 35 first)": how a run is named in the table and in test messages.
std::string describe(const LevelRun& run);

} // namespace velmora
