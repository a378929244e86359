/*
 * Times preference reads from a store in memory, and the commit of a frame's writes to an SQLite
 * file. The read benchmarks each fill a store of 900 keys before their timed loop, then look up
 * one key again and again. The commit benchmark makes three writes and ends the frame in each
 * iteration, in a temporary folder that it deletes afterwards.
 */
#include "platform/desktop/SqlitePrefsBackend.h"
#include "platform/io/MemoryPrefsBackend.h"
#include "platform/io/Prefs.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <filesystem>
#include <memory>

#include <stdlib.h>

namespace korvel {
namespace {

/// A store about the size the game keeps: a few hundred keys of every type.
std::unique_ptr<Prefs> filledStore() {
    auto prefs = std::make_unique<Prefs>(std::make_unique<MemoryPrefsBackend>());
    for (int i = 0; i < 300; ++i) {
        prefs->setInt(fmt::format("game_res_level_{}", i), i);
        prefs->setFloat(fmt::format("cf_ratio_{}", i), static_cast<float>(i) / 3);
        prefs->setString(fmt::format("mem_text_{}", i), "short");
    }
    prefs->flush();
    return prefs;
}

void PrefsReadInt(benchmark::State& state) {
    const auto prefs = filledStore();
    for (auto _ : state) benchmark::DoNotOptimize(prefs->getInt("game_res_level_150", -1));
}
BENCHMARK(PrefsReadInt);

void PrefsReadString(benchmark::State& state) {
    const auto prefs = filledStore();
    for (auto _ : state) benchmark::DoNotOptimize(prefs->getString("mem_text_150"));
}
BENCHMARK(PrefsReadString);

void PrefsReadAbsentKey(benchmark::State& state) {
    const auto prefs = filledStore();
    // No key of this name is put in by filledStore, so the lookup ends in the default, 0.
    for (auto _ : state) benchmark::DoNotOptimize(prefs->getInt("mem_gl_count_play", 0));
}
BENCHMARK(PrefsReadAbsentKey);

/// What a frame with a few writes costs at its end, on the real file in a temporary folder.
void PrefsCommitFrameToSqlite(benchmark::State& state) {
    // mkdtemp writes the real name over the X's in place, so the string must be modifiable and
    // holds the created path afterwards.
    std::string folder = (std::filesystem::temp_directory_path() / "korvel-bench-XXXXXX").string();
    if (!::mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        // The inner scope closes the store before its folder is removed.
        Prefs prefs(
            std::make_unique<SqlitePrefsBackend>(std::filesystem::path(folder) / SqlitePrefsBackend::kFileName));
        int frame = 0;
        for (auto _ : state) {
            // The count makes the values differ from the last frame's: frame 90 writes 90, 1.5 and
            // "menu", frame 91 writes "play".
            ++frame;
            prefs.setInt("mem_gl_count_play", frame);
            prefs.setFloat("mem_time_play", static_cast<float>(frame) / 60);
            prefs.setString("mem_status_play", frame % 2 ? "play" : "menu");
            prefs.endFrame();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PrefsCommitFrameToSqlite);

} // namespace
} // namespace korvel
