// A whole frame of the estate and of a board match, stepped and drawn (world and screen) by the real app on the
// software renderer at 540 x 960, read back as a screenshot is. The read-back makes it a little pessimistic.

#include "platform/core/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/scene/Engine.h"
#include "tools/drive/Driver.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

#include <unistd.h>

namespace velmora {
namespace {

void drawScene(benchmark::State& state, const std::string& opening) {
    korvel::Log::setExceptionsOnly(true);
    const auto data = std::filesystem::temp_directory_path() / ("velmora-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::ostringstream out;
    {
        Options options;
        options.dataDir = data;
        Driver driver(options, out);
        try {
            std::istringstream script("until m_TapToPlay\n" + opening);
            driver.run(script);
            if (driver.app().screenshot().empty()) throw DriveError("nothing can be drawn here");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
        for (auto _ : state) {
            driver.frame();
            benchmark::DoNotOptimize(driver.app().screenshot());
        }
        state.counters["fps"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(data);
}

void BM_EstateFrame(benchmark::State& state) {
    // After the tutorial, the whole estate in view.
    drawScene(state,
              "tap onclickBtnBuilding\nwait 3.5\npress 0.41 0.54\nrelease\nwait 0.5\ntap buttonUpgrade_1\nwait 8\n");
}
void BM_BoardMatchFrame(benchmark::State& state) {
    drawScene(state, "tap OpenMinigame\nwait 6\n");
}
// The menu over the first level, drawn the same way, to compare with on a busy machine.
void BM_MenuFrame(benchmark::State& state) {
    drawScene(state, "wait 1\n");
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(BM_EstateFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(BM_BoardMatchFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

} // namespace
} // namespace velmora
