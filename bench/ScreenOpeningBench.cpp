// The longest frame when each screen, popup and end screen opens for the first time in a run, every frame drawn at
// 540 x 960 on the software renderer with the default settings. Each row starts a run of its own, so that nothing
// an earlier screen built is warm, waits a second at the menu, then opens its screen by pointer as a player would.
// longestMs is the slowest frame from the opening press (or the frame the screen first shows) until it has been up
// for a second and a half; menuMs is the median frame at the menu just before, the same run's empty-frame figure.
// Frames are timed from the engine's first pass to the end of the drawing (glFinish), without the driver's own work.

#include "bench/ScratchFolder.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Object.h"
#include "platform/standins/OverlayAnswer.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Pilot.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;
using Clock = std::chrono::steady_clock;

constexpr double kMenuSettleSeconds = 1;
constexpr double kShownSeconds = 1.5;
/// The pilot looks at the screen every few frames, so an end screen may have shown that many frames before it knows.
constexpr int kPilotLookFrames = 6;
constexpr double kAdPatienceSeconds = 60;

/// Times the engine's frames: the start when the engine runs its systems' input, the end after the driver's frame
/// once the drawing is finished. Added last, its hooks close each phase: the input and the UI's events (where a press
/// builds a screen), the updates and animation, the drawing's own work, and the rest (the end of the frame and the
/// drawing finished on the renderer's threads).
class FrameTimer final : public FrameSystem {
public:
    struct Frame {
        double total = 0, events = 0, updates = 0, drawing = 0, rest = 0; // milliseconds
    };
    void input() override { m_start = Clock::now(); }
    void uiEvents() override { m_events = Clock::now(); }
    void animate() override { m_updates = Clock::now(); }
    void draw() override { m_drawn = Clock::now(); }
    void finish() {
        glFinish();
        const auto end = Clock::now();
        frames.push_back({ms(m_start, end), ms(m_start, m_events), ms(m_events, m_updates), ms(m_updates, m_drawn),
                          ms(m_drawn, end)});
    }
    std::vector<Frame> frames;

private:
    static double ms(Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    }
    Clock::time_point m_start = Clock::now(), m_events = m_start, m_updates = m_start, m_drawn = m_start;
};

bool tappable(Driver& driver, std::string_view name) {
    const auto names = driver.tappableNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

void frames(Driver& driver, double seconds) {
    driver.wait(seconds);
}

/// Frames until the named widget can be tapped; throws after `patience` seconds of game time.
void framesUntil(Driver& driver, std::string_view name, double patience) {
    for (int i = 0; i < static_cast<int>(patience / Driver::kFrameSeconds); ++i) {
        if (tappable(driver, name)) return;
        driver.frame();
    }
    throw DriveError("\"" + std::string(name) + "\" never came");
}

/// What a row does once the menu has settled. It returns the index of the first frame that belongs to the opening,
/// and leaves the screen up for kShownSeconds.
using Open = std::function<std::size_t(Driver&, const FrameTimer&)>;

Open tapAt(std::string_view button) {
    return [button](Driver& driver, const FrameTimer& timer) {
        const std::size_t from = timer.frames.size();
        driver.tap(button);
        frames(driver, kShownSeconds);
        return from;
    };
}

/// The frame the pilot saw an end screen, a look or so late.
std::size_t endScreenFrom(const FrameTimer& timer) {
    return timer.frames.size() - std::min<std::size_t>(timer.frames.size(), 2 * kPilotLookFrames);
}

std::size_t playToTheEnd(Driver& driver, const FrameTimer& timer, bool holds, bool wantWon) {
    const Pilot::Outcome outcome = Pilot(driver, holds).play();
    if (outcome.won != wantWon) throw DriveError(wantWon ? "the pilot lost level 1" : "the idle player won level 1");
    const std::size_t from = endScreenFrom(timer);
    frames(driver, kShownSeconds);
    return from;
}

/// A loss, then the press on the continue: its rewarded test ad, watched to the end, and the run going on.
std::size_t continueAfterALoss(Driver& driver, const FrameTimer& timer) {
    playToTheEnd(driver, timer, false, false);
    const std::size_t from = timer.frames.size();
    driver.tap("ClickWathAdsContinue");
    framesUntil(driver, kPatientAnswer, kAdPatienceSeconds);
    driver.tap(kPatientAnswer);
    frames(driver, kShownSeconds);
    return from;
}

/// A win, then the way on to the next level's press to play, whatever shows on the way (the first interstitial
/// test ad among it).
std::size_t onAfterAWin(Driver& driver, const FrameTimer& timer) {
    playToTheEnd(driver, timer, true, true);
    const std::size_t from = timer.frames.size();
    const std::string_view onwards[] = {kPatientAnswer, "btnGetIt", "btnContinue", "btnNoThask"};
    for (int look = 0; look < static_cast<int>(kAdPatienceSeconds / Driver::kFrameSeconds); ++look) {
        const std::vector<std::string> names = driver.tappableNames();
        if (std::find(names.begin(), names.end(), "m_TapToPlay") != names.end()) {
            frames(driver, kShownSeconds);
            return from;
        }
        const auto next = std::find_first_of(names.begin(), names.end(), std::begin(onwards), std::end(onwards));
        if (next != names.end())
            driver.tap(*next);
        else
            driver.frame();
    }
    throw DriveError("the next level never waited for the press to play");
}

struct Row {
    const char* name;
    Open open;
};

const std::array kRows = {
    Row{"shop", tapAt("m_ShopBtn")},
    Row{"rank", tapAt("m_BtnRank")},
    Row{"tasks", tapAt("m_BtnMission")},
    Row{"spin", tapAt("m_BtnSpin")},
    Row{"stock", tapAt("m_BtnStock")},
    Row{"skinAd", tapAt("btGetSkin")}, // the skin comes by a rewarded test ad: the run's first test ad
    Row{"switch", tapAt("m_SwitchBtn")},
    Row{"build", tapAt("onclickBtnBuilding")},
    Row{"board", tapAt("OpenMinigame")},
    Row{"settings", tapAt("m_BtnSetting")},
    Row{"win", [](Driver& d, const FrameTimer& t) { return playToTheEnd(d, t, true, true); }},
    Row{"lose", [](Driver& d, const FrameTimer& t) { return playToTheEnd(d, t, false, false); }},
    Row{"continue", continueAfterALoss},
    Row{"afterWin", onAfterAWin},
};

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

void BM_FirstOpen(benchmark::State& state, const Row& row) {
    for (auto _ : state) {
        ScratchFolder folder;
        if (folder.path().empty()) {
            state.SkipWithError("no temporary folder");
            return;
        }
        const Options options = folder.options();
        std::ostringstream out;
        Log::setSink([](LogLevel, std::string_view) {});
        FrameTimer timer;
        try {
            Driver driver(options, out, Display::Offscreen);
            driver.app().engine().addSystem(timer);
            driver.setAfterFrame([&timer] { timer.finish(); });
            driver.until("m_TapToPlay");
            const std::size_t settledFrom = timer.frames.size();
            frames(driver, kMenuSettleSeconds);
            std::vector<double> menu;
            for (std::size_t i = settledFrom; i < timer.frames.size(); ++i) menu.push_back(timer.frames[i].total);
            const std::size_t from = row.open(driver, timer);
            driver.setAfterFrame(nullptr);
            driver.app().engine().removeSystem(timer);

            const auto first = timer.frames.begin() + static_cast<std::ptrdiff_t>(from);
            const auto longest = std::max_element(first, timer.frames.end(),
                                                  [](const auto& a, const auto& b) { return a.total < b.total; });
            state.SetIterationTime(longest->total / 1000);
            state.counters["longestMs"] = longest->total;
            state.counters["eventsMs"] = longest->events;
            state.counters["updatesMs"] = longest->updates;
            state.counters["drawMs"] = longest->drawing;
            state.counters["restMs"] = longest->rest;
            state.counters["atFrame"] = static_cast<double>(longest - first);
            state.counters["frames"] = static_cast<double>(timer.frames.end() - first);
            state.counters["menuMs"] = median(menu);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
        }
        Log::setSink({});
    }
}

const bool kRegistered = [] {
    for (const Row& row : kRows)
        benchmark::RegisterBenchmark((std::string("BM_FirstOpen/") + row.name).c_str(), BM_FirstOpen, row)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmora
