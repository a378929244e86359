/*
 * Runs up to three checks at start and applies the low-end settings on the first that hits. The
 * checks read the platform's device facts and change nothing themselves. ApplyLowEndSettings sets
 * the flag that guards against a second run, lowers quality, frame rate and render scale, and
 * starts a cleanup routine that repeats from then on.
 */
#include "sdk/core/AutoPerformanceOptimizer.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/java/JavaClass.h"
#include "platform/render/QualitySettings.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace korvel {
namespace {

// "VIVO 1906" stands twice, as the list has always had it.
constexpr std::array<std::string_view, 34> kLowEndModels = {
    "SM-A107F",
    "SAMSUNG J6PRIMELTE",
    "SM-J2",
    "SM-J200",
    "SM-J250",
    "VIVO Y11",
    "VIVO Y12",
    "VIVO Y15",
    "VIVO 2034",
    "VIVO 1906",
    "VIVO 1904",
    "VIVO 1906",
    "VIVO 2015",
    "VIVO 1915",
    "VIVO 1907",
    "VIVO 2120",
    "REDMI 6A",
    "REDMI 7A",
    "REDMI 8A",
    "REALME RMX2185",
    "XIAOMI OLIVELITE",
    "REDMI OLIVEWOOD",
    "CPH1803",
    "CPH1909",
    "TECNO",
    "INFINIX",
    "ITEL",
    "MALI-400",
    "MALI-450",
    "MALI-T720",
    "POSITIVO T770G",
    "LENOVO 8505F",
    "LGE DH0LM",
    "MOTOROLA CHANNEL",
};
// Entries must be lower case, because they are searched for in a lower-cased GPU name. "mali-t"
// matches every name with that prefix in it, such as "mali-t830".
constexpr std::array<std::string_view, 7> kLowEndGraphics = {"mali-400", "mali-450", "mali-t", "adreno 3",
                                                             "powervr",  "g52",      "g57 mp1"};
constexpr float kCleanupSeconds = 15;

// Without a platform the checks work on default facts. The object is static so that the returned
// reference stays valid.
const DeviceFacts& device() {
    static const DeviceFacts kNone;
    return SdkPlatform::exists() ? SdkPlatform::current().device : kNone;
}

} // namespace

Handle<AutoPerformanceOptimizer> AutoPerformanceOptimizer::Instance;

void AutoPerformanceOptimizer::onCreate() {
    Instance = this;
    m_devicesIsLowEnd = false;
}

// The order decides which number is logged: a listed model reports 1 even if its hardware would
// also qualify for 2 or 3.
void AutoPerformanceOptimizer::onStart() {
    if (IslowDeviceByName())
        ApplyLowEndSettings(1);
    else if (IsLowEndDevice())
        ApplyLowEndSettings(2);
    else if (IslowDeviceByScore())
        ApplyLowEndSettings(3);
}

// The model is upper-cased to match the table, whose entries must stay upper case. Matching is by
// substring, so "SM-J2" alone already covers "SM-J200F" and "SM-J250F".
bool AutoPerformanceOptimizer::IslowDeviceByName() const {
    const std::string model = toUpper(device().model);
    Log::info("[AutoPerformanceOptimizer] IslowDeviceByName deviceModel=" + model);
    for (std::string_view entry : kLowEndModels)
        if (contains(model, entry)) return true;
    return false;
}

// One hit is enough. With the default threshold, 2999 MB qualifies and 3000 MB goes on to the next
// test.
bool AutoPerformanceOptimizer::IsLowEndDevice() const {
    const DeviceFacts& facts = device();
    const std::string gpu = toLower(facts.graphicsDevice);
    Log::info(fmt::format("[AutoPerformanceOptimizer] IsLowEndDevice RAM:{}MB | GPU:{} (cpuCores:{}) | cpuMHz:{}",
                          facts.memoryMB, gpu, facts.processorCount, facts.processorMHz));
    if (facts.memoryMB < lowRamThresholdMB) return true;
    // Both parts must hold: four cores at 1700 MHz qualify, while four at 1800 MHz or eight at
    // 1700 MHz are left to the GPU list.
    if (facts.processorCount <= 4 && facts.processorMHz < 1800) return true;
    for (std::string_view entry : kLowEndGraphics)
        if (contains(gpu, entry)) return true;
    return false;
}

// Each part gives 1 to 3 points, so the sum runs from 3 to 9 and only the lowest sum counts as
// low-end. 3500 MB, two cores and an unlisted GPU give 1 + 1 + 1 = 3, a hit; with four cores the
// sum is 4 and the device passes.
bool AutoPerformanceOptimizer::IslowDeviceByScore() const {
    const DeviceFacts& facts = device();
    const std::string gpu = toLower(facts.graphicsDevice);
    const int memory = facts.memoryMB >= 8000 ? 3 : (facts.memoryMB < 4000 ? 1 : 2);
    const int processor = facts.processorCount >= 8 ? 3 : (facts.processorCount < 4 ? 1 : 2);
    // A GPU in neither list scores 1, so a new or unknown chip counts as the weakest.
    int graphics = 1;
    if (contains(gpu, "g710") || contains(gpu, "adreno 7"))
        graphics = 3;
    else if (contains(gpu, "g76") || contains(gpu, "adreno 6"))
        graphics = 2;
    const int score = memory + processor + graphics;
    Log::info(fmt::format("[AutoPerformanceOptimizer] IslowDeviceByScore score={}", score));
    return score < 4;
}

void AutoPerformanceOptimizer::ApplyLowEndSettings(int type) {
    // Without this guard a second call would log the event again and start another cleanup routine
    // beside the first.
    if (m_devicesIsLowEnd) {
        Log::info("[AutoPerformanceOptimizer] ApplyLowEndSettings but is low devices");
        return;
    }
    Log::info(fmt::format("[AutoPerformanceOptimizer] ApplyLowEndSettings {}", type));
    FIRhelper::logEvent(fmt::format("to_low_devices_{}", type));
    // The ads helper may not exist yet or any more; the other settings are applied all the same.
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->hideBanner(0, false);
    m_devicesIsLowEnd = true;
    QualitySettings::setQualityLevel(0);
    Time::setTargetFrameRate(lowEndTargetFPS);
    QualitySettings::setRenderScale(lowEndRenderScale);
    start(PeriodicMemoryCleanup());
}

// Leaves the low-end flag and a running cleanup routine as they are. After a low-end switch,
// devicesIsLowEnd therefore still answers true.
void AutoPerformanceOptimizer::ApplyHighEndSettings() {
    Log::info("[AutoPerformanceOptimizer] ApplyHighEndSettings");
    QualitySettings::setQualityLevel(QualitySettings::kLevels - 1);
    Time::setTargetFrameRate(highEndTargetFPS);
    QualitySettings::setRenderScale(highEndRenderScale);
}

// Gives -1 when the Java lookup throws, so callers must treat a negative level as unknown.
int AutoPerformanceOptimizer::GetAndroidAPILevel() {
    try {
        return JavaClass("android.os.Build$VERSION").getStatic<int>("SDK_INT");
    } catch (const std::exception&) {
        return -1;
    }
}

// Waits before it cleans, so the first cleanup comes 15 seconds after the switch. The platform and
// its unload hook are checked on every round, as either may be absent.
Routine AutoPerformanceOptimizer::PeriodicMemoryCleanup() {
    for (;;) {
        co_await seconds(kCleanupSeconds);
        if (SdkPlatform::exists())
            if (const auto& unload = SdkPlatform::current().unloadUnusedAssets) unload();
    }
}

} // namespace korvel
