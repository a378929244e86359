/*
 * Starts the whole app on a temporary data directory, often several times in a row, and checks
 * what carries over between starts and how the splash leads to the game scene. Each TestApp lives
 * in its own scope: destroying it plays the part of a kill, and the next one on the same directory
 * is the restart. The start time is passed in explicitly, so gaps between runs are exact. The
 * splash cases also count one log line to show that the hand-off happens once.
 */
#include "sdk/core/SDKManager.h"

#include "platform/io/Prefs.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/StandinAnalytics.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/DownLoadUtil.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/ImageLoader.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/SplashLoadingCtr.h"
#include "tests/platform/io/LogCapture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace korvel {
namespace {

constexpr std::int64_t kStart = 1'798'502'400; // 2026-12-29 00:00 UTC
constexpr int kRunSeconds = 7;                 // the first 5 s session step comes at 6 s
// Seconds from a start to its last session step. The gap to the next run is measured from here,
// not from the end of the run at 7 seconds.
constexpr int kLastCheck = 6;
constexpr const char* kHandOff = "korvelsdk: sdkmanager onSplashFinishLoding";

// Two apps given the same directory share their prefs, which is what makes the second one a
// restart.
velmora::Options at(const std::filesystem::path& data, std::int64_t unixSeconds) {
    velmora::Options options;
    options.dataDir = data;
    options.clockUnixSeconds = unixSeconds;
    return options;
}

/// The same with unfilled ads: a first-open ad on screen would wait for a player that these tests do not have.
velmora::Options unfilled(const std::filesystem::path& data, std::int64_t unixSeconds) {
    velmora::Options options = at(data, unixSeconds);
    // The settings file lies beside the data directory, whose parent exists already. It has to be
    // written before the app starts.
    std::ofstream(data.parent_path() / "settings.json") << R"({"adFill": false})";
    options.settingsFile = data.parent_path() / "settings.json";
    return options;
}

int handOffs(const testing::LogCapture& log) {
    return static_cast<int>(
        std::count_if(log.lines().begin(), log.lines().end(), [](const auto& line) { return line.text == kHandOff; }));
}

// Every analytics event reaches the engine's analytics at once, whether or not the analytics service is ready.
bool queuedEvent(std::string_view name) {
    // If the current analytics is of another kind, the cast gives null and the answer is false for
    // every name.
    const auto* analytics = dynamic_cast<const StandinAnalytics*>(EngineAnalytics::current());
    const auto events = analytics ? analytics->sent() : std::vector<SentAnalytics>{};
    return std::any_of(events.begin(), events.end(), [&](const auto& event) { return event.name == name; });
}

TEST(SDKManagerRestarts, SessionsActiveDaysAndPlayTimeFollowTheClock) {
    // A gap of 29 minutes continues the session and one of 31 opens a new one. Each run adds one 5
    // second step to the total, hence 5, 10, 15 and 20 at the following starts. Session time goes
    // back to 0 with a new session. With the date set back, neither a session nor a day is added,
    // and the session time goes on from 5.
    const struct {
        const char* what;
        std::int64_t startsAfterLastCheck; // seconds
        int sessions;
        int activeDays;
        float timeEnterGameAtStart;
        float timeEnterSessionAtStart;
    } runs[] = {
        {"first launch", 0, 1, 1, 0, 0},
        {"29 minutes later", 29 * 60, 1, 1, 5, 5},
        {"31 minutes later", 31 * 60, 2, 1, 10, 0},
        {"the next day", 24 * 3600, 3, 2, 15, 0},
        {"the date set back two days", -2 * 24 * 3600, 3, 2, 20, 5},
    };
    testing::TempDir dir;
    // Unfilled ads: an app-open ad on screen would hold the play time that this test counts.
    std::ofstream(dir / "settings.json") << R"({"adFill": false})";
    std::int64_t start = kStart;
    for (const auto& run : runs) {
        start += run.startsAfterLastCheck;
        velmora::Options options = at(dir / "data", start);
        options.settingsFile = dir / "settings.json";
        testing::TestApp app(options);
        const SDKManager& sdk = *SDKManager::Instance;
        EXPECT_EQ(sdk.counSessionGame(), run.sessions) << run.what;
        EXPECT_EQ(sdk.activeDay(), run.activeDays) << run.what;
        EXPECT_NEAR(sdk.timeEnterGame(), run.timeEnterGameAtStart, 0.01) << run.what;
        EXPECT_NEAR(sdk.timeEnterSession(), run.timeEnterSessionAtStart, 0.01) << run.what;
        app.wait(kRunSeconds);
        EXPECT_EQ(Prefs::current().getInt("mem_gl_count_play", 0), run.sessions) << run.what;
        EXPECT_EQ(Prefs::current().getInt("mem_gl_count_acdy", 0), run.activeDays) << run.what;
        // One step of 5 seconds has been saved, although the run lasted 7.
        EXPECT_NEAR(Prefs::current().getFloat("mem_tenter_game", 0), run.timeEnterGameAtStart + 5, 0.01) << run.what;
        EXPECT_EQ(Prefs::current().getInt("mem_ver_app_ins", -1), 216) << run.what;
        // Moves the base to the moment of the last check, so that the next row's gap is exactly
        // the one it names.
        start += kLastCheck;
    }
}

TEST(SDKManagerRestarts, ALevelLeftOpenByAKillIsClosedAtTheNextStart) {
    testing::TempDir dir;
    {
        testing::TestApp app(at(dir / "data", kStart));
        app.wait(1);
        SDKManager::Instance->onPlayGame(9, LevelPassStatus::Play, "main", "", TypeDif::Normal);
        EXPECT_TRUE(queuedEvent("level_009_play"));
        app.wait(20); // killed mid-level: no end report
    }
    // Capturing starts after the first app is gone, so the search for errors covers the restart
    // alone.
    testing::LogCapture log;
    testing::TestApp app(at(dir / "data", kStart + 60));
    app.frames(2);
    // Nothing in this run opened a level, so the number 9 can come only from what the first run
    // stored.
    EXPECT_TRUE(queuedEvent("level_009_endother"));
    EXPECT_EQ(SDKManager::Instance->statusCheckFollowPlay, 0);
    EXPECT_EQ(Prefs::current().getInt("mem_status_play", -1), 0);
    EXPECT_EQ(SDKManager::Instance->totalTimePlayGame, 0); // the duration lived in memory only
    EXPECT_TRUE(std::none_of(log.lines().begin(), log.lines().end(),
                             [](const auto& line) { return line.level == LogLevel::Error; }));
}

TEST(SDKManagerSplash, TheBarRunsLoadsTheGameSceneAndHandsOverOnce) {
    testing::LogCapture log;
    testing::TempDir dir;
    testing::TestApp app(unfilled(dir / "data", kStart)); // first session: a 3 s splash
    app.frames(1);
    ASSERT_TRUE(SDKManager::Instance->splashLoadingCtr);
    SplashLoadingCtr& splash = *SDKManager::Instance->splashLoadingCtr;
    EXPECT_FALSE(GameHelper::Instance->isAlowShowAppOpenAd);
    // The bar reaches 90 % at three quarters of its length; the text follows it within a frame.
    const struct {
        double at;
        int percent;
    } bar[] = {{0.25, 10}, {1.0, 40}, {2.0, 80}};
    const double shownAt = app.clock().monotonicSeconds();
    for (const auto& [at, percent] : bar) {
        // The times count from when the splash appeared, so each wait covers only what is left;
        // the second is 0.75 seconds.
        app.wait(at - (app.clock().monotonicSeconds() - shownAt));
        const int shown = std::stoi(splash.txtFill->text());
        EXPECT_NEAR(shown, percent, 1) << at;
        // Loading of the next scene begins at 20 %: not yet at the first row, under way at the
        // second.
        EXPECT_EQ(splash.isLoadNext, shown >= 20) << at;
    }
    EXPECT_EQ(Scenes::activeIndex(), 0);
    EXPECT_EQ(handOffs(log), 0);
    // 3.5 seconds in all, past the end of the 3 second splash.
    app.wait(1.5);
    EXPECT_EQ(Scenes::activeIndex(), 1);
    EXPECT_EQ(handOffs(log), 1);
    // The SDK's objects outlive the first scene.
    EXPECT_TRUE(AdsProcessCB::Exists());
    EXPECT_TRUE(FIRhelper::Instance && GameHelper::Instance && GameAdsHelperBridge::Instance);
    EXPECT_TRUE(DownLoadUtil::Instance && ImageLoader::Instance && AutoPerformanceOptimizer::Instance);
    EXPECT_TRUE(GameHelper::Instance->isAlowShowAppOpenAd);
    EXPECT_TRUE(SDKManager::Instance->isCallShowSplash);
    // A long wait after the hand-off catches a second one, and shows that the splash object is
    // gone for good.
    app.wait(10);
    EXPECT_EQ(handOffs(log), 1);
    EXPECT_FALSE(SDKManager::Instance->splashLoadingCtr);
    EXPECT_FALSE(Object::find("PopupSplashLoading"));
}

TEST(SDKManagerSplash, WithoutASplashTheGameSceneStillLoads) {
    testing::TempDir dir;
    {
        testing::TestApp app(at(dir / "data", kStart));
        app.wait(kRunSeconds);
        // With a stored length of 0 the next start creates no splash, and the hand-off comes
        // within its first frame.
        Prefs::current().setInt("time_splash_scr", 0);
        app.frames(1);
    }
    testing::LogCapture log;
    testing::TestApp app(at(dir / "data", kStart + 3600)); // a second session
    app.frames(1);
    EXPECT_FALSE(SDKManager::Instance->splashLoadingCtr);
    EXPECT_EQ(handOffs(log), 1);
    EXPECT_FALSE(GameHelper::Instance->isAlowShowAppOpenAd); // off again once the start has run
    app.wait(0.5);
    EXPECT_EQ(Scenes::activeIndex(), 1);
}

TEST(SDKManagerSplash, AClockThatOutrunsTheLoadStepStillLoadsTheGameScene) {
    testing::TempDir dir;
    {
        testing::TestApp app(unfilled(dir / "data", kStart));
        app.wait(12); // ten counted seconds: the next start shows the full 8 s splash
    }
    testing::LogCapture log;
    testing::TestApp app(unfilled(dir / "data", kStart + 60));
    app.wait(1.25);
    ASSERT_TRUE(SDKManager::Instance->splashLoadingCtr);
    // On an 8 second splash 90 % falls at 6 seconds, which is 15 % a second. After 1.25 seconds
    // the bar is near 19 %, just short of the 20 % at which loading begins.
    EXPECT_FALSE(SDKManager::Instance->splashLoadingCtr->isLoadNext);
    // This brings the splash to its end within the next 2 seconds, before the bar has started the
    // load in its usual way. The scene must load all the same, with a single hand-off.
    SDKManager::Instance->updateTimeSplash(1);
    app.wait(2);
    EXPECT_EQ(Scenes::activeIndex(), 1);
    EXPECT_EQ(handOffs(log), 1);
}

} // namespace
} // namespace korvel
