// The screens between runs in the real app, by taps alone: what they store survives a restart, and the leaderboard
// stays usable with a game server that cannot be reached. Named Slow: each start plays the splash.

#include "platform/desktop/SqlitePrefsBackend.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

constexpr int kShopGold = 1000;

// Reads the preferences file through a backend of its own, not through the app, so it sees only
// what has really been written; a missing key gives nullopt, which equals no expected value.
std::optional<PrefValue> stored(const std::filesystem::path& dataDir, const std::string& key) {
    const PrefMap all = SqlitePrefsBackend(dataDir / SqlitePrefsBackend::kFileName).loadAll();
    const auto at = all.find(key);
    if (at == all.end()) return std::nullopt;
    return at->second;
}

// The whole text must equal a screen entry; a part of one does not count.
bool onScreen(TestApp& app, const std::string& text) {
    const auto lines = app.driver().screen();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

TEST(SlowBetweenRuns, SpinsSettingsAndTheNameAreKeptAcrossARestart) {
    TempDir dir;
    {
        // The inner scope destroys the first app before the store is read and before a second app
        // opens the same folder.
        TestApp app(dir / "data");
        app.run("until m_TapToPlay\n"
                "tap m_BtnSpin\ntap m_BtnFreeSpin\nwait 5\ntap getIt\ntap m_BtnCloseSpin\n"
                "tap m_BtnSetting\ntap bgMusic\ntap closeButton\n"
                "tap m_BtnRank\nwait 1\ntap nametxt\ntype Ann\ntap updateNameBtn\nwait 1\ntap backBtn\n"
                "tap m_BtnMission\ntap closeBtn\n");
        EXPECT_TRUE(onScreen(app, "m_TapToPlay"));
    }
    EXPECT_EQ(stored(dir / "data", "count_xnspin"), PrefValue(2));
    EXPECT_EQ(stored(dir / "data", "key_config_bgmusic"), PrefValue(1));
    EXPECT_EQ(stored(dir / "data", "PlayerName"), PrefValue(std::string("Ann")));

    TestApp again(dir / "data");
    again.run("until m_TapToPlay\ntap m_BtnSpin\nwait 0.5\n");
    // The label must agree with the spin count of 2 found in the store above.
    EXPECT_TRUE(onScreen(again, "x2"));
    again.run("tap m_BtnCloseSpin\ntap m_BtnRank\nwait 2\n");
    EXPECT_FALSE(onScreen(again, "updateNameBtn")); // named already: no dialog
    EXPECT_TRUE(onScreen(again, "Ann"));            // the own row
    again.run("tap backBtn\n");
    EXPECT_TRUE(onScreen(again, "m_TapToPlay"));
}

TEST(SlowBetweenRuns, TheShopsAdGoldIsPaidOnceAlsoWhenTheShopClosesDuringItsRollUp) {
    // Declared before the app, so it is destroyed after it and the folder exists for as long as
    // the app runs.
    TempDir dir;
    TestApp app(dir / "data");
    app.run("until m_TapToPlay\ntap m_ShopBtn\ntap m_WatchAdsBtn\nuntil m_CloseBtn\ntap m_CloseBtn\nwait 0.1\n");
    // Checked just after the shop was closed: the full amount must be stored by then, without
    // waiting for the roll-up.
    EXPECT_EQ(stored(dir / "data", "game_res_gold"), PrefValue(kShopGold));
    // Reopening the shop and waiting gives a second payment the chance to show; the balance must
    // not have moved.
    app.run("wait 3\ntap m_ShopBtn\nwait 3\n");
    EXPECT_EQ(stored(dir / "data", "game_res_gold"), PrefValue(kShopGold));
}

TEST(SlowBetweenRuns, TheLeaderboardStaysUsableWhenTheServerCannotBeReached) {
    TempDir dir;
    const auto settings = dir / "settings.json";
    // The temporary stream is destroyed at the end of this statement, so the settings are flushed
    // and closed before the app reads them.
    std::ofstream(settings) << R"({"gameServerUrl": "http://127.0.0.1:9"})";
    velmora::Options options;
    options.dataDir = dir / "data";
    options.settingsFile = settings;
    TestApp app(options);
    // The script names the player, switches between both boards, waits long and then refreshes, so
    // each of these steps has to cope without a server.
    app.run("until m_TapToPlay\ntap m_BtnRank\nwait 1\ntap nametxt\ntype Ann\ntap updateNameBtn\n"
            "tap countryBtn\ntap worldBtn\nwait 200\ntap Refresh\nwait 4\ntap backBtn\n");
    // Being back at the menu shows that the back button still worked after the failed requests.
    EXPECT_TRUE(onScreen(app, "m_TapToPlay"));
}

} // namespace
} // namespace korvel
