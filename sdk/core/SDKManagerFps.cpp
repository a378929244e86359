// The SDK manager's frame-rate watch, which can judge the device low-end while it runs.

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/SDKManager.h"

#include <fmt/core.h>

namespace korvel {
namespace {

// Measured on timeTurnEnter, so time spent at a zero time scale does not count.
constexpr float kWarmUpSeconds = 5;
constexpr float kVeryLowFps = 15;

} // namespace

void SDKManager::calculatorFps() {
    timeTurnEnter += Time::unscaledDeltaTime() * Time::timeScale();
    auto* optimizer = AutoPerformanceOptimizer::Instance.tryGet();
    if (timeTurnEnter < kWarmUpSeconds || !optimizer || optimizer->devicesIsLowEnd()) return;
    // Each call moves the smoothed frame time a tenth of the way to the new one: from 0.020 s, one
    // frame of 0.120 s gives 0.030 s, about 33 fps.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    // A good frame ends both unbroken runs but keeps the totals. countLowFpsCon5 outlives short
    // recoveries and clears only when the last low frame is over 5 seconds old.
    if (fps >= static_cast<float>(optimizer->FPSDetectLowEnd)) {
        countLowFpsCon = 0;
        countVerylowCon = 0;
        ++countHighFps;
        if (timeTurnEnter - time4countCon5 > 5) countLowFpsCon5 = 0;
        return;
    }
    ++countLowFps;
    ++countLowFpsCon;
    ++countLowFpsCon5;
    time4countCon5 = timeTurnEnter;
    if (fps <= kVeryLowFps) {
        ++countVerylow;
        ++countVerylowCon;
    }
    Log::info(fmt::format("low={} lowcon={} lowcon5={} vlow={} vlowcon={} hfps={}", countLowFps, countLowFpsCon,
                          countLowFpsCon5, countVerylow, countVerylowCon, countHighFps));
    if (countVerylowCon >= 300 || countLowFpsCon >= 500 || countLowFpsCon5 >= 600 ||
        (countLowFps > 1000 && countHighFps <= 200)) {
        Log::info("low=detect1");
        optimizer->ApplyLowEndSettings(2);
        return;
    }
    // Low frames per hundred high ones, not a share of all: 200 low and 900 high give 22, and 1100
    // frames pass the minimum. Without high frames both stay 0, leaving that case to the limits
    // above.
    const int p1 = countHighFps == 0 ? 0 : countLowFps * 100 / countHighFps;
    const int p2 = countHighFps == 0 ? 0 : countVerylow * 100 / countHighFps;
    if ((p1 >= 20 || p2 >= 15) && countLowFps + countHighFps > 1000) {
        Log::info("low=detect2");
        optimizer->ApplyLowEndSettings(3);
    }
}

} // namespace korvel
