/*
 * Starts a complete app for each described device and checks how the optimizer classifies it and
 * what follows from that. The device facts travel from a settings file through the app's options
 * to AutoPerformanceOptimizer, which runs during the first frames. The result is visible in three
 * places: its own flag, an event queued at FIRhelper, and the global frame rate and quality
 * settings.
 */
#include "sdk/core/AutoPerformanceOptimizer.h"

#include "platform/core/Time.h"
#include "platform/render/QualitySettings.h"
#include "sdk/services/FIRhelper.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

// Reads the queue through FIRhelper::Instance without a check, so it may be called only while an
// app is running.
bool sent(std::string_view name) {
    const auto& events = FIRhelper::Instance->queuedEvents();
    return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.name == name; });
}

// Facts that a case leaves out keep their defaults, so a case names just what matters to it. The
// two score cases differ only in the graphics chip: the same memory and cores give type 3 with
// Mali-G57 MC2 and no low-end type with Mali-G76 MC4.
TEST(LowEndDevices, TheSettingsDeviceFactsReachEachTest) {
    const struct {
        const char* what;
        const char* settings;
        int lowEndType; // 0: not low-end
    } cases[] = {
        {"the default phone", "{}", 0},
        {"a model by name, in lower case", R"({"deviceModel": "samsung sm-j250f"})", 1},
        {"little memory", R"({"deviceMemoryMB": 2900, "deviceProcessorCount": 4, "deviceProcessorMHz": 2000})", 2},
        {"four slow cores", R"({"deviceProcessorCount": 4, "deviceProcessorMHz": 1700})", 2},
        {"four fast cores", R"({"deviceMemoryMB": 4096, "deviceProcessorCount": 4, "deviceProcessorMHz": 2000,
            "deviceGraphics": "Adreno (TM) 640"})",
         0},
        {"an old graphics chip", R"({"deviceGraphics": "PowerVR Rogue GE8320"})", 2},
        {"a low score", R"({"deviceMemoryMB": 3500, "deviceProcessorCount": 2, "deviceProcessorMHz": 2000,
            "deviceGraphics": "Mali-G57 MC2"})",
         3},
        {"a middling score", R"({"deviceMemoryMB": 3500, "deviceProcessorCount": 2, "deviceProcessorMHz": 2000,
            "deviceGraphics": "Mali-G76 MC4"})",
         0},
    };
    // Each case gets its own folder and app, and the app is declared after the folder, so it is
    // destroyed before the folder goes away.
    for (const auto& [what, settings, lowEndType] : cases) {
        testing::TempDir dir;
        // The stream is a temporary that closes at the end of the statement, so the file is
        // completely written before the app reads it.
        std::ofstream(dir / "settings.json") << settings;
        velmora::Options options;
        options.settingsFile = dir / "settings.json";
        testing::TestApp app(options);
        app.frames(2);
        ASSERT_TRUE(AutoPerformanceOptimizer::Instance) << what;
        const AutoPerformanceOptimizer& optimizer = *AutoPerformanceOptimizer::Instance;
        EXPECT_EQ(optimizer.devicesIsLowEnd(), lowEndType != 0) << what;
        // Trying all three suffixes also proves that no second event was sent: type 2 must yield
        // to_low_devices_2 but neither 1 nor 3, and type 0 none of them.
        for (int type = 1; type <= 3; ++type)
            EXPECT_EQ(sent("to_low_devices_" + std::to_string(type)), type == lowEndType) << what << " " << type;
        // Comparing two conditions checks both directions: low-end devices run at 30 and the
        // others must not.
        EXPECT_EQ(Time::targetFrameRate() == 30, lowEndType != 0) << what;
        if (lowEndType != 0) {
            EXPECT_FLOAT_EQ(QualitySettings::renderScale(), 0.75f) << what;
            EXPECT_EQ(QualitySettings::qualityLevel(), 0) << what;
        }
    }
}

} // namespace
} // namespace korvel
