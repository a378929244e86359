// Building one of the real levels, with the game's own art, from a pool that earlier builds have filled: the app
// runs with no window until its first level waits for the first press, then builds the level again and again.

#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "platform/core/Log.h"
#include "sdk/core/GameRes.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace velmora {
namespace {

using namespace korvel;

/// Builds before the clock starts: enough for every surroundings and every object of the level to be in the pool.
constexpr int kWarmingBuilds = 12;
constexpr double kStartSeconds = 30;

void BM_BuildRealLevelFromWarmPool(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        Options options;
        options.dataDir = std::filesystem::path(folder) / "data";
        std::ostringstream out;
        Driver driver(options, out);
        Log::setSink([](LogLevel, std::string_view) {});
        for (int i = 0; i < static_cast<int>(kStartSeconds * 60) && !LoadMap::Instance; ++i) driver.frame();
        driver.wait(1);
        if (!LoadMap::Instance || !GameManager::Instance) {
            state.SkipWithError("the game scene did not start");
        } else {
            GameRes::SetLevel(Level_type::Normal, static_cast<int>(state.range(0)));
            LoadMap& map = *LoadMap::Instance;
            const auto coldStart = std::chrono::steady_clock::now();
            map.Load(true, false);
            const std::chrono::duration<double, std::milli> cold = std::chrono::steady_clock::now() - coldStart;
            for (int i = 1; i < kWarmingBuilds; ++i) map.Load(true, false);
            for (auto _ : state) map.Load(true, false);
            state.counters["objects"] = static_cast<double>(map.ListOb4Pool.size());
            // The first build of this level, when the pool held only what the start had spawned.
            state.counters["firstBuildMs"] = cold.count();
        }
    }
    Log::setSink({});
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_BuildRealLevelFromWarmPool)->DenseRange(1, 3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
