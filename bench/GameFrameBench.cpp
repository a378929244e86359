// The game as a player meets it, every frame drawn at 540 x 960 on the software renderer, without anti-aliasing
// (argument 0) and with 4x (argument 1): the start to the first frame; frames in the middle of a run on a level
// (20, the busiest, and the first three), uncapped; the slowest frames over that level, its finish and the build of
// the next; and the process's peak
// memory. The peak is the whole process's, so each wants a process of its own: scripts/measure-game runs them so,
// with an empty frame beside each. The game's clock is virtual (60 frames a second) and the pilot plays by pointer.

#include "bench/CpuTime.h"
#include "bench/ScratchFolder.h"
#include "game/run/LoadMap.h"
#include "platform/core/Log.h"
#include "sdk/core/GameRes.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Pilot.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;
using Clock = std::chrono::steady_clock;

constexpr double kFramesPerSecond = 60;
/// Mid-run: from this long after the press to play until the runner reaches the finish ramp.
constexpr double kMidRunFromSeconds = 2;
constexpr double kStartSeconds = 30;
constexpr double kPercentile = 0.99;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// A scratch folder with a settings file of its own: anti-aliased or not.
class Scratch {
public:
    explicit Scratch(bool antiAliased) {
        if (!ready()) return;
        std::ofstream(m_folder.path() / "settings.json")
            << (antiAliased ? R"({"antialias": true})" : R"({"antialias": false})");
        m_options = m_folder.options();
        m_options.settingsFile = m_folder.path() / "settings.json";
    }

    [[nodiscard]] bool ready() const { return !m_folder.path().empty(); }
    [[nodiscard]] const Options& options() const { return m_options; }

private:
    ScratchFolder m_folder;
    Options m_options;
};

/// The most memory that the process has held, in MiB.
double peakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    return 0;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

/// The time from making the app to the end of its first drawn frame.
void BM_GameStartToFirstFrame(benchmark::State& state) {
    const bool antiAliased = state.range(0) != 0;
    double worst = 0;
    for (auto _ : state) {
        Scratch scratch(antiAliased);
        if (!scratch.ready()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        std::ostringstream out;
        Log::setSink([](LogLevel, std::string_view) {});
        const Clock::time_point start = Clock::now();
        {
            Driver driver(scratch.options(), out, Display::Offscreen);
            driver.frame();
            glFinish();
            const double elapsed = millisecondsSince(start);
            worst = std::max(worst, elapsed);
            state.SetIterationTime(elapsed / 1000);
        }
        Log::setSink({});
    }
    state.counters["worstMs"] = worst;
}
BENCHMARK(BM_GameStartToFirstFrame)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A level (the first argument) played by the pilot from the press to the end screen, then on to the next level's
/// press to play. The time shown is the mean frame mid-run.
void BM_GameLevel(benchmark::State& state) {
    const auto level = static_cast<int>(state.range(0));
    const bool antiAliased = state.range(1) != 0;
    for (auto _ : state) {
        Scratch scratch(antiAliased);
        if (!scratch.ready()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        std::ostringstream out;
        Driver driver(scratch.options(), out, Display::Offscreen);
        Log::setSink([](LogLevel, std::string_view) {});
        for (int i = 0; i < static_cast<int>(kStartSeconds * kFramesPerSecond) && !LoadMap::Instance; ++i)
            driver.frame();
        if (!LoadMap::Instance) {
            state.SkipWithError("the game scene did not start");
            Log::setSink({});
            return;
        }
        driver.wait(1);
        GameRes::SetLevel(Level_type::Normal, level);
        LoadMap::Instance->Load(true, false);
        driver.until("m_TapToPlay");

        std::vector<double> frames; // milliseconds, from one frame's end to the next's
        Clock::time_point last = Clock::now();
        // The renderer shows each frame when the next starts drawing, once the frame is finished, as a window does.
        driver.setAfterFrame([&] {
            frames.push_back(millisecondsSince(last));
            last = Clock::now();
        });
        Pilot::Outcome outcome;
        std::size_t levelFrames = 0;
        const double mainCpuStart = bench::cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID),
                     allCpuStart = bench::cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID);
        double mainCpu = 0, allCpu = 0;
        try {
            outcome = Pilot(driver, true).play();
            levelFrames = frames.size();
            mainCpu = bench::cpuMilliseconds(CLOCK_THREAD_CPUTIME_ID) - mainCpuStart;
            allCpu = bench::cpuMilliseconds(CLOCK_PROCESS_CPUTIME_ID) - allCpuStart;
            driver.onwards();
        } catch (const DriveError& error) {
            state.SkipWithError(error.what());
        }
        driver.setAfterFrame({});
        Log::setSink({});

        const auto from = std::min(static_cast<std::size_t>(kMidRunFromSeconds * kFramesPerSecond), levelFrames);
        const auto to = std::clamp(static_cast<std::size_t>(outcome.rampSeconds * kFramesPerSecond), from, levelFrames);
        const double midRunMs = std::accumulate(frames.begin() + static_cast<std::ptrdiff_t>(from),
                                                frames.begin() + static_cast<std::ptrdiff_t>(to), 0.0);
        const double midRunFrames = static_cast<double>(to - from);
        state.SetIterationTime(midRunFrames > 0 ? midRunMs / midRunFrames / 1000 : 0);
        state.counters["midRunFps"] = midRunMs > 0 ? midRunFrames * 1000 / midRunMs : 0;
        state.counters["midRunFrames"] = midRunFrames;
        state.counters["p99Ms"] = percentile(frames, kPercentile);
        state.counters["midRunP99Ms"] = percentile(
            {frames.begin() + static_cast<std::ptrdiff_t>(from), frames.begin() + static_cast<std::ptrdiff_t>(to)},
            kPercentile);
        state.counters["worstMs"] = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
        state.counters["frames"] = static_cast<double>(frames.size());
        // The CPU that each frame of the level took: steadier than the wall clock when the machine is busy. The
        // main thread's share bounds the frame rate however many cores the renderer's threads find.
        const double perFrame = levelFrames > 0 ? 1.0 / static_cast<double>(levelFrames) : 0;
        state.counters["mainThreadMs"] = mainCpu * perFrame;
        state.counters["allThreadsMs"] = allCpu * perFrame;
        state.counters["won"] = outcome.won ? 1 : 0;
    }
    state.counters["peakMiB"] = peakMemoryMiB();
}
// Level 20 is the busiest of the fixed levels; the first three are what a new player meets.
BENCHMARK(BM_GameLevel)
    ->Args({20, 0})
    ->Args({20, 1})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmora
