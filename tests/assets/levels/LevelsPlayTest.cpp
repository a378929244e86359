// Every map of the game played through the real app and physics by pointer input alone: each fixed level and its
// troll variant is won by a player who reads the road, and from level 4 on a player who never holds loses or reaches
// the finish poorer; every chunk of the random levels, in both modes, in chains with repeats and put first in a chain
// the game drew, where the runner meets it with no notes; and chains the game draws itself. No continue is taken, and
// every run ends in a win or a loss. scripts/level-table plays the same runs for levels 1 to 100.

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "sdk/core/GameRes.h"
#include "tests/support/TestApp.h"
#include "tools/drive/Pilot.h"
#include "tools/levels/LevelRun.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Playing every map is a test of the maps, not of memory or threads, and a sanitizer build plays them many times
// slower: it plays a few.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPlaysFew = true;
#else
constexpr bool kPlaysFew = false;
#endif

constexpr int kFirstRandomLevel = LevelRun::kFirstChainedLevel;
constexpr int kIdleMustLoseFrom = 4;
constexpr int kChunks = LevelRun::kChunks;
constexpr double kShortestRamp = 25;
constexpr double kLongestRamp = 60;

/// Builds the chain of chunks the test asks for in place of the first level, then plays it.
Pilot::Outcome playChain(korvel::testing::TestApp& app, bool troll, const std::vector<int>& chunks) {
    app.driver().until("m_TapToPlay");
    korvel::GameRes::SetLevel(troll ? korvel::Level_type::Troll : korvel::Level_type::Normal, kFirstRandomLevel);
    auto& game = *GameManager::Instance;
    game.isTrollMode = troll;
    LoadMap::Instance->ListModuleMapRandom = chunks;
    game.Restart();
    return Pilot(app.driver(), true).play();
}

Pilot::Outcome play(korvel::testing::TestApp& app, int level, bool troll, bool holds) {
    return playLevel(app.driver(), {.level = level, .troll = troll, .holds = holds}).outcome;
}

std::string where(const Pilot::Outcome& o) {
    return fmt::format(
        "ended at ({}, {}, {}) after {:.1f} s; at the ramp after {:.1f} s: money {}, status {}, notes {}", o.endX,
        o.endY, o.endZ, o.seconds, o.rampSeconds, o.moneyAtRamp, o.statusAtRamp, o.notesAtRamp);
}

struct Fixed {
    int level;
    bool troll;
};

class FixedMap : public ::testing::TestWithParam<Fixed> {};

TEST_P(FixedMap, IsWonByReadingTheRoadAndLostByNeverHolding) {
    const auto [level, troll] = GetParam();
    if (kPlaysFew && level != 1 && level != 12) GTEST_SKIP() << "a sanitizer build plays levels 1 and 12";
    Pilot::Outcome good;
    {
        korvel::testing::TestApp app;
        good = play(app, level, troll, true);
        EXPECT_TRUE(good.won) << where(good);
        std::printf("level %d%s: %s\n", level, troll ? " troll" : "", where(good).c_str());
        EXPECT_GE(good.rampSeconds, kShortestRamp) << "the road of a level lasts 25 to 60 s";
        EXPECT_LE(good.rampSeconds, kLongestRamp);
    }
    if (level < kIdleMustLoseFrom) return;
    korvel::testing::TestApp app;
    const Pilot::Outcome idle = play(app, level, troll, false);
    if (idle.won) {
        EXPECT_LT(idle.statusAtRamp, good.statusAtRamp) << where(idle);
    }
}

std::vector<Fixed> fixedMaps() {
    std::vector<Fixed> maps;
    for (int level = 1; level < kFirstRandomLevel; ++level)
        for (bool troll : {false, true}) maps.push_back({level, troll});
    return maps;
}

INSTANTIATE_TEST_SUITE_P(Levels, FixedMap, ::testing::ValuesIn(fixedMaps()), [](const auto& info) {
    return fmt::format("Level{}{}", info.param.level, info.param.troll ? "Troll" : "");
});

struct Chain {
    std::vector<int> chunks; // the entry at the middle is always the special chunk
    bool troll;
};

class RandomChain : public ::testing::TestWithParam<Chain> {};

TEST_P(RandomChain, IsWonWithoutAContinue) {
    const auto& [chunks, troll] = GetParam();
    if (kPlaysFew && chunks.front() != 1) GTEST_SKIP() << "a sanitizer build plays the first chains";
    korvel::testing::TestApp app;
    const Pilot::Outcome outcome = playChain(app, troll, chunks);
    EXPECT_TRUE(outcome.won) << where(outcome);
}

// Four chunks a chain, each chunk in one chain of each mode; the last chains repeat a chunk back to back.
std::vector<Chain> chains() {
    std::vector<Chain> list;
    for (bool troll : {false, true})
        for (int first = 1; first <= kChunks; first += 4)
            list.push_back({{first, first + 1, 0, first + 2, first + 3}, troll});
    list.push_back({{7, 7, 0, 7, 7, 7}, false});
    list.push_back({{30, 30, 0, 30, 30}, true});
    return list;
}

INSTANTIATE_TEST_SUITE_P(Chunks, RandomChain, ::testing::ValuesIn(chains()), [](const auto& info) {
    std::string name = info.param.troll ? "Troll" : "Normal";
    for (int chunk : info.param.chunks)
        if (chunk) name += fmt::format("_{}", chunk);
    return name;
});

struct First {
    int chunk;
    bool troll;
};

// Slow: a run for every chunk in each form. The sanitizer builds play the chunks that were once lost there.
class SlowChunkFirst : public ::testing::TestWithParam<First> {};

TEST_P(SlowChunkFirst, IsWonWithNoNotesAtTheStartAndTheChainReachesTheRampInAMinute) {
    const auto [chunk, troll] = GetParam();
    if (kPlaysFew && chunk != 35 && chunk != 40) GTEST_SKIP() << "a sanitizer build plays chunks 35 and 40 first";
    const LevelRun run{.level = kFirstRandomLevel, .troll = troll, .firstChunk = chunk};
    korvel::testing::TestApp app({}, levelSeed(chunk, 7));
    const LevelResult result = playLevel(app.driver(), run);
    ASSERT_FALSE(result.chain.empty());
    EXPECT_EQ(result.chain.front(), chunk);
    EXPECT_TRUE(result.outcome.won) << describe(run) << ": " << where(result.outcome);
    EXPECT_GE(result.outcome.rampSeconds, kShortestRamp) << where(result.outcome);
    EXPECT_LE(result.outcome.rampSeconds, kLongestRamp) << where(result.outcome);
}

std::vector<First> firsts() {
    std::vector<First> list;
    for (int chunk = 1; chunk <= kChunks; ++chunk)
        for (bool troll : {false, true}) list.push_back({chunk, troll});
    return list;
}

INSTANTIATE_TEST_SUITE_P(Chunks, SlowChunkFirst, ::testing::ValuesIn(firsts()), [](const auto& info) {
    return fmt::format("{}{}", info.param.troll ? "Troll" : "Normal", info.param.chunk);
});

// A sample of the chained levels up to 100, with the seeds that scripts/level-table plays for them.
class ChainedLevel : public ::testing::TestWithParam<Fixed> {};

TEST_P(ChainedLevel, IsWonOnTheChainItsSeedDraws) {
    const auto [level, troll] = GetParam();
    if (kPlaysFew && level != kFirstRandomLevel) GTEST_SKIP() << "a sanitizer build plays the first chained level";
    const LevelRun run{.level = level, .troll = troll};
    korvel::testing::TestApp app({}, levelSeed(level, 1));
    const LevelResult result = playLevel(app.driver(), run);
    EXPECT_TRUE(result.outcome.won) << describe(run) << ": " << where(result.outcome);
    EXPECT_LE(result.outcome.rampSeconds, kLongestRamp) << where(result.outcome);
}

INSTANTIATE_TEST_SUITE_P(Sample, ChainedLevel,
                         ::testing::Values(Fixed{21, false}, Fixed{38, true}, Fixed{54, false}, Fixed{67, true},
                                           Fixed{83, false}, Fixed{100, true}),
                         [](const auto& info) {
                             return fmt::format("Level{}{}", info.param.level, info.param.troll ? "Troll" : "");
                         });

TEST(RandomLevel, ChainsTheGameDrawsAreWon) {
    if (kPlaysFew) GTEST_SKIP() << "a sanitizer build plays the chains it is given";
    for (std::uint64_t seed : {3u, 11u}) {
        korvel::testing::TestApp app({}, seed);
        const Pilot::Outcome outcome = play(app, kFirstRandomLevel + static_cast<int>(seed), seed % 2 == 0, true);
        EXPECT_TRUE(outcome.won) << "seed " << seed << ": " << where(outcome);
    }
}

TEST(RandomLevel, ARetryRebuildsTheSameChainWithEveryObjectOnceAndAWinDrawsANewOne) {
    korvel::testing::TestApp app;
    app.driver().until("m_TapToPlay");
    korvel::GameRes::SetLevel(korvel::Level_type::Normal, kFirstRandomLevel + 4);
    auto& game = *GameManager::Instance;
    auto& map = *LoadMap::Instance;
    auto built = [&] {
        std::multiset<std::string> names;
        std::set<const korvel::Object*> objects;
        for (const auto& handle : map.ListOb4Pool) {
            EXPECT_TRUE(handle);
            names.insert(handle->name());
            objects.insert(handle.tryGet());
        }
        EXPECT_EQ(objects.size(), map.ListOb4Pool.size()) << "an object handed out twice";
        return names;
    };
    game.Restart();
    const std::vector<int> chain = map.ListModuleMapRandom;
    const auto first = built();
    ASSERT_GE(chain.size(), 5u);
    game.Restart();
    EXPECT_EQ(map.ListModuleMapRandom, chain);
    EXPECT_EQ(built(), first);
    game.WinGame(0);
    app.wait(1);
    game.Restart();
    EXPECT_NE(map.ListModuleMapRandom, chain);
}

// Screenshots along every level, to look at: VELMORA_LEVEL_SHOTS=DIR velmora-tests --gtest_filter='LevelShots.*'.
// VELMORA_LEVEL_SHOTS_LEVELS=5,12 takes only those levels.
TEST(LevelShots, AlongEachLevelWhenAsked) {
    const char* dir = std::getenv("VELMORA_LEVEL_SHOTS");
    if (!dir) GTEST_SKIP() << "set VELMORA_LEVEL_SHOTS to a folder";
    std::set<int> only;
    if (const char* list = std::getenv("VELMORA_LEVEL_SHOTS_LEVELS"))
        for (const char* at = list; *at;) {
            char* end = nullptr;
            only.insert(static_cast<int>(std::strtol(at, &end, 10)));
            at = *end ? end + 1 : end;
        }
    for (int level = 1; level < kFirstRandomLevel; ++level) {
        if (!only.empty() && !only.contains(level)) continue;
        korvel::testing::TestApp app;
        app.driver().until("m_TapToPlay");
        korvel::GameRes::SetLevel(korvel::Level_type::Normal, level);
        GameManager::Instance->Restart();
        Pilot pilot(app.driver(), true);
        pilot.every(6, [&](double t) {
            app.driver().shot(fmt::format("{}/level{:02}_{:02}.png", dir, level, static_cast<int>(t)));
        });
        pilot.play();
    }
}

} // namespace
} // namespace velmora
