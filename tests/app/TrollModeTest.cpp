// Troll mode as a player meets it: the menu's TROLL button, then a troll level started and won from the menu.

#include "sdk/core/GameRes.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

TEST(TrollMode, IsStartedFromTheMenuAndItsLevelIsWon) {
    TempDir dir;
    const auto settings = dir / "settings.json";
    // The button shows from the first level on, rather than from the tenth.
    std::ofstream(settings) << R"({"remoteConfig": {"cf_show_troll_mode": "1"}})";
    velmora::Options options;
    options.dataDir = dir / "data";
    options.settingsFile = settings;
    TestApp app(options);
    app.run("until m_TrollModeBtn\ntap m_TrollModeBtn\nuntil m_BackTrollBtn\n");
    const auto names = app.driver().tappableNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "m_TapToPlay"), names.end()) << "troll mode offers a start";
    EXPECT_EQ(std::find(names.begin(), names.end(), "m_ShopBtn"), names.end()) << "the normal menu is put away";
    app.run("autoplay\n");
    EXPECT_EQ(app.output(), "won\n");
    EXPECT_EQ(GameRes::GetLevel(Level_type::Troll), 2);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), 1) << "a troll win leaves the normal levels alone";
}

} // namespace
} // namespace korvel
