/*
 * Covers two duties of the SDK manager: reporting levels to analytics, and the timed guards around
 * ads. The level cases pair onPlayGame with onEndGame and read the queued events, the play time
 * and the prefs. The guard cases move the clock to just before and just after a limit, so a change
 * to one of those delays shows up here.
 */
#include "platform/core/Time.h"
#include "tests/sdk/core/DeviceServicesFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

using LevelReports = testing::DeviceServicesFixture;
using AdGuards = testing::DeviceServicesFixture;

TEST_F(LevelReports, EventNamesCarryTheModeTheLevelAndTheOutcome) {
    build();
    frame();
    const struct {
        int level;
        const char* mode;
        LevelPassStatus start, end;
        // Names pad the level to three digits, so 7 becomes 007 while 1234 stays whole, and a mode
        // goes in front of the number. A repeated start or end sends the plain event first and its
        // own after it: PlayRe gives play, then playre.
        std::vector<const char*> events;
    } cases[] = {
        {7, "", LevelPassStatus::Play, LevelPassStatus::Lose, {"level_007_play", "level_007_lose"}},
        {12,
         "abc",
         LevelPassStatus::PlayRe,
         LevelPassStatus::Win,
         {"level_abc_012_play", "level_abc_012_playre", "level_abc_012_win"}},
        {1234, "", LevelPassStatus::Play, LevelPassStatus::Skip, {"level_1234_play", "level_1234_skip"}},
        {7,
         "",
         LevelPassStatus::PlayAgain,
         LevelPassStatus::WinAgain,
         {"level_007_play", "level_007_playagain", "level_007_win", "level_007_winagain"}},
        {8,
         "",
         LevelPassStatus::Play,
         LevelPassStatus::LoseAgain,
         {"level_008_play", "level_008_lose", "level_008_loseagain"}},
        {9, "", LevelPassStatus::Play, LevelPassStatus::End4Re, {"level_009_play", "level_009_endother"}},
    };
    for (const auto& c : cases) {
        // The queue is not emptied between rows, so a row owns only the events from this index on.
        const std::size_t before = FIRhelper::Instance->queuedEvents().size();
        SDKManager::Instance->onPlayGame(c.level, c.start, "main", c.mode, TypeDif::Normal);
        SDKManager::Instance->onEndGame(c.end, "");
        std::vector<std::string> names;
        const auto& events = FIRhelper::Instance->queuedEvents();
        for (std::size_t i = before; i < events.size(); ++i)
            if (events[i].name.starts_with("level_")) names.push_back(events[i].name);
        EXPECT_EQ(names, std::vector<std::string>(c.events.begin(), c.events.end())) << c.level;
    }
    // Has to be checked before the unpaired end below, which logs this very line.
    EXPECT_FALSE(logged("korvelsdk: sdkmanager Follow Play game is wrong, let double check play game!!!!!!!!!!!!"));
    SDKManager::Instance->onEndGame(LevelPassStatus::Win, ""); // an end without a start still reports
    EXPECT_TRUE(logged("korvelsdk: sdkmanager Follow Play game is wrong, let double check play game!!!!!!!!!!!!"));
    EXPECT_TRUE(sentEvent("level_009_win")); // the level of the last start
}

TEST_F(LevelReports, TheDurationCountsOnlyRunningTime) {
    build();
    frame();
    SDKManager& sdk = *SDKManager::Instance;
    sdk.onPlayGame(3, LevelPassStatus::Play, "main", "", TypeDif::Normal);
    runFor(2);
    Time::setTimeScale(0); // a full-screen ad stops the game
    runFor(30);
    Time::setTimeScale(1);
    runFor(1.5);
    // 2 + 1.5 seconds; the 30 seconds at scale 0 add nothing. The tolerance leaves room for frame
    // steps.
    EXPECT_NEAR(sdk.duarationPlayLv, 3.5f, 0.05f);
    sdk.onEndGame(LevelPassStatus::Win, "");
    // 3.5 is cut down to 3, not rounded up.
    EXPECT_EQ(sdk.totalTimePlayGame, 3); // whole seconds
    EXPECT_EQ(prefs.getInt("mem_tot_tim_gpla", 0), 3);
    // 0 means that no level is open. The default of -1 makes sure that the value was really
    // written.
    EXPECT_EQ(prefs.getInt("mem_status_play", -1), 0);
}

TEST_F(AdGuards, AClickVetoesTheAppOpenAdUntilTheReturnOrForTwoAndAHalfSeconds) {
    build();
    runFor(1);
    SDKManager& sdk = *SDKManager::Instance;
    GameHelper& helper = *GameHelper::Instance;
    helper.isAlowShowAppOpenAd = true; // a start without a splash leaves it off
    sdk.onClickAd();
    EXPECT_FALSE(helper.isAlowShowAppOpenAd);
    // 2.4 and then 2.6 seconds in all enclose the limit of 2.5.
    runFor(2.4);
    EXPECT_FALSE(helper.isAlowShowAppOpenAd);
    runFor(0.2);
    EXPECT_TRUE(helper.isAlowShowAppOpenAd);
    EXPECT_TRUE(logged("korvelsdk: sdkmanager ad click but not openLink"));

    // The click opened a link: the app is left, and the veto lasts until a moment after the return.
    sdk.onClickAd();
    // Leaving the app suspends that limit: 3 seconds pass and the veto still stands. It ends
    // between 0.3 and 0.4 seconds after the return.
    sdk.onPause(true);
    runFor(3);
    EXPECT_FALSE(helper.isAlowShowAppOpenAd);
    sdk.onPause(false);
    runFor(0.3);
    EXPECT_FALSE(helper.isAlowShowAppOpenAd);
    runFor(0.1);
    EXPECT_TRUE(helper.isAlowShowAppOpenAd);
    EXPECT_TRUE(logged("korvelsdk: sdkmanager set allow openad after open link"));
}

TEST_F(AdGuards, TheWaitOverlayCountsScaledTimeTwiceAndStandsStillWhenTimeStops) {
    build();
    frame();
    SDKManager& sdk = *SDKManager::Instance;
    const Handle<Object> wait = Object::create("WaitAd");
    wait->setActive(false);
    // The manager shows and hides whatever object the mediation holds, so this one must be
    // registered before the first countdown.
    AdsHelper::Instance->setObWaitAd(wait);
    const struct {
        float scale;
        double stillShownAt, hiddenBy;
    } cases[] = {{1, 1.0, 1.1}, {0.5f, 4.1, 4.3}, {0, 60, -1}};
    // At scale 0.5 the countdown runs at 0.5 * 0.5 = 0.25 of real speed, so what takes just over 1
    // second at scale 1 takes just over 4. At scale 0 it never ends; the -1 skips the check for
    // hiding, and only the explicit close takes the overlay away.
    for (const auto& c : cases) {
        Time::setTimeScale(c.scale);
        sdk.showWait4ShowFull();
        EXPECT_TRUE(wait->activeSelf()) << c.scale;
        runFor(c.stillShownAt);
        EXPECT_TRUE(wait->activeSelf()) << c.scale;
        if (c.hiddenBy > 0) {
            runFor(c.hiddenBy - c.stillShownAt);
            EXPECT_FALSE(wait->activeSelf()) << c.scale;
        }
        sdk.closeWaitShowFull();
        EXPECT_FALSE(wait->activeSelf()) << c.scale;
    }
    Time::setTimeScale(1);
    wait->setActive(true); // shown by other means: a close without a countdown leaves it
    sdk.closeWaitShowFull();
    EXPECT_TRUE(wait->activeSelf());
}

} // namespace
} // namespace korvel
