/*
 * Starts the app headless or offscreen and checks how it begins, counts time, logs frames and
 * ends. Some tests run a whole app through TestApp, others call the option parser alone, and the
 * settings and second-copy tests go through startupExitCode, which turns a StartupError into its
 * exit code and message. The tests use temporary folders, and where two apps use one data folder
 * in turn, the first must be destroyed before the second starts.
 */
#include "app/Options.h"
#include "platform/core/Time.h"
#include "tests/support/PinMesa.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <vector>

namespace korvel {
namespace {

TEST(App, StartsRunsFramesOnTheVirtualClockAndQuits) {
    testing::TestApp app;
    const auto startMillis = app.clock().unixMillis();
    // The comment and the blank line take no time, so the waits add up to 2 + 0.5 = 2.5 s, or 2500
    // ms on the app's clock.
    app.run("wait 2\n# a comment\n\nwait 0.5\n");
    EXPECT_NEAR(Time::unscaledTime(), 2.5, 1e-6);
    EXPECT_EQ(app.clock().unixMillis() - startMillis, 2500);
    EXPECT_THROW(app.run("wait soon\n"), velmora::DriveError);
}

TEST(App, CanStartAgainAfterTearDown) {
    testing::TempDir dir;
    {
        testing::TestApp first(dir / "data");
        first.frames(3);
    }
    testing::TestApp second(dir / "data");
    second.frames(1);
    // The count is 1 and not 4, so the first app's three frames do not carry over.
    EXPECT_EQ(Time::frameCount(), 1u);
}

// The driver flag changes what is accepted: "--seed 3" ends with code 2 without it, while a seed
// and a clock together run with it. Help and version end with code 0 yet give no options, so the
// exit code alone does not tell whether to run.
TEST(App, OptionsTable) {
    const struct {
        std::vector<std::string> arguments;
        bool driver;
        int exitCode;
        bool runs;
    } cases[] = {
        {{}, false, 0, true},
        {{"--help"}, false, 0, false},
        {{"--version"}, false, 0, false},
        {{"--bogus"}, false, 2, false},
        {{"--seed", "3"}, false, 2, false},
        {{"--seed", "3", "--clock", "1798502400"}, true, 0, true},
        {{"--clock", "soon"}, true, 2, false},
        {{"--data-dir"}, false, 2, false},
        {{"--frame-log", "frames.txt"}, false, 0, true},
        {{"--window"}, false, 2, false},
        {{"--window", "--frame-log", "frames.txt"}, true, 0, true},
    };
    for (const auto& c : cases) {
        const auto parsed = velmora::parseOptions(c.arguments, c.driver);
        EXPECT_EQ(parsed.exitCode, c.exitCode) << ::testing::PrintToString(c.arguments);
        EXPECT_EQ(parsed.options.has_value(), c.runs) << ::testing::PrintToString(c.arguments);
    }
}

TEST(App, FrameLogGetsOneRisingWallClockTimePerFrameShown) {
    testing::pinMesa();
    testing::TempDir dir;
    velmora::Options options;
    options.dataDir = dir / "data";
    options.frameLog = dir / "frames.txt";
    const auto before = std::chrono::system_clock::now();
    {
        velmora::Driver driver(options, std::cout, velmora::Display::Offscreen);
        for (int i = 0; i < 4; ++i) driver.frame();
    }
    std::ifstream log(options.frameLog);
    std::vector<double> times;
    for (double t = 0; log >> t;) times.push_back(t);
    // Each frame is shown when the next starts drawing, so the last may not have been shown.
    ASSERT_GE(times.size(), 3u);
    const double start = std::chrono::duration<double>(before.time_since_epoch()).count();
    EXPECT_GE(times.front(), start);
    EXPECT_TRUE(std::is_sorted(times.begin(), times.end()));
    // The upper bound also catches a wrong unit: times in milliseconds would lie far beyond 60 s
    // from the start.
    EXPECT_LT(times.back() - start, 60);
}

} // namespace
} // namespace korvel

namespace korvel {
namespace {

int startupExitCode(const std::filesystem::path& dataDir, const std::string& settingsText, std::string& message) {
    testing::TempDir files;
    velmora::Options options;
    options.dataDir = dataDir;
    if (settingsText != "<none>") {
        options.settingsFile = files / "settings.json";
        if (settingsText != "<missing>") std::ofstream(*options.settingsFile) << settingsText;
    }
    VirtualClock clock(1'798'502'400'000);
    try {
        // The app lives only inside the try block, so a successful start gives the data folder up
        // again before the return.
        velmora::App app(options, clock, velmora::Display::Headless);
    } catch (const velmora::StartupError& error) {
        message = error.what();
        return error.exitCode();
    }
    return 0;
}

TEST(App, BadSettingsEndTheStartWithOneLineAndCodeTwo) {
    const struct {
        std::string settings;
        std::string named;
    } cases[] = {
        {"<missing>", "settings.json"},
        {"{ not json", "settings.json"},
        {R"({"frameCap": "fast"})", "frameCap"},
        {R"({"noSuchKey": 1})", "noSuchKey"},
        {"[1, 2]", "settings.json"},
        {R"({"consentAnswer": "maybe"})", "consentAnswer"},
    };
    // All cases share one data folder, so the good start at the end also shows that the refused
    // ones left it usable.
    testing::TempDir dir;
    for (const auto& c : cases) {
        std::string message;
        EXPECT_EQ(startupExitCode(dir / "data", c.settings, message), 2) << c.settings;
        EXPECT_NE(message.find(c.named), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
    std::string message;
    EXPECT_EQ(startupExitCode(dir / "data", R"({"frameCap": 30, "adFill": false})", message), 0) << message;
}

TEST(App, ASecondCopyOnTheSameDataFolderIsRefused) {
    testing::TempDir dir;
    // This app must stay alive through the next start, because it is what keeps the folder taken.
    testing::TestApp first(dir / "data");
    std::string message;
    EXPECT_EQ(startupExitCode(dir / "data", "<none>", message), 1);
    EXPECT_NE(message.find((dir / "data").string()), std::string::npos) << message;
    // The mask keeps only the nine permission bits, which must be 0700: full access for the owner
    // and none for others.
    EXPECT_EQ(std::filesystem::status(dir / "data").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
}

} // namespace
} // namespace korvel
