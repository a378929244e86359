// The settings screen's native slot in the real app, filled from the makers' own games that a default build lists.
// Named Slow: each start plays the splash.

#include "content/screens/NativeSlot.h"
#include "platform/io/Prefs.h"
#include "platform/standins/RecordingLinks.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "sdk/services/FIRhelper.h"
#include "tests/support/TestApp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace korvel {
namespace {

using testing::TempDir;
using testing::TestApp;

// Matches a whole entry of the screen listing, so text inside a longer entry does not count. Both
// object names such as closeButton and shown texts such as INSTALL are looked up this way.
bool onScreen(TestApp& app, const std::string& text) {
    const auto lines = app.driver().screen();
    return std::find(lines.begin(), lines.end(), text) != lines.end();
}

// The cast to a reference throws if the app runs with another kind of links. Opened links stand in
// order, the newest last.
const std::vector<std::string>& links(TestApp& app) {
    return dynamic_cast<RecordingLinks&>(app.app().links()).opened();
}

std::string storeLink(const std::string& pkg) {
    return "market://details?id=" + pkg;
}

TEST(SlowNativeSlot, TheSettingsShowAPromotedGameWhoseInstallOpensItsStorePage) {
    TestApp app;
    app.run("until m_TapToPlay\ntap m_BtnSetting\nuntil btntGame\n");
    // Kept before the tap, because the tap moves gameNtPromoCurr on to the next game while the
    // link and the click record belong to this one.
    const auto game = FIRhelper::Instance->gameNtPromoCurr;
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(onScreen(app, game->name));
    EXPECT_TRUE(onScreen(app, game->des));
    EXPECT_TRUE(onScreen(app, "INSTALL"));
    app.run("tap btntGame\n");
    ASSERT_FALSE(links(app).empty());
    EXPECT_EQ(links(app).back(), storeLink(game->pkg));
    // The separators on both sides make the match exact: a package name that is only the beginning
    // or the end of another is not found.
    EXPECT_NE(Prefs::current().getString("mem_game_ntpromo_click", "").find(";" + game->pkg + ","), std::string::npos);
    EXPECT_NE(FIRhelper::Instance->gameNtPromoCurr->pkg, game->pkg) << "the next slot shows the next game";
}

TEST(SlowNativeSlot, ASlotOpenedAboveTakesTheTapsUntilItCloses) {
    TestApp app;
    app.run("until m_TapToPlay\ntap m_BtnSetting\nuntil btntGame\n");
    const Handle<Object> below = Object::find("btntGame");
    // Copied as text now, so the last check does not depend on what gameNtPromoCurr holds after
    // the second slot opens.
    const std::string belowGame = FIRhelper::Instance->gameNtPromoCurr->pkg;

    const Handle<Object> screen = Object::create("ScreenAbove");
    screen->add<Canvas>().setSortingOrder(300);
    velmora::screens::nativeSlot(screen, E_PlacementNative::nt_other1, {680, 240}, {0, 300});
    Handle<Button> above;
    // Polls for at most 600 times 0.1 s, a minute of app time. Searching only under the new screen
    // keeps out the covered slot's button, which has the same name.
    for (int i = 0; i < 600 && !above; ++i) {
        app.wait(0.1);
        for (Button* button : screen->getAllInChildren<Button>())
            if (button->object().name() == "btntGame" && button->isInteractable()) above = button;
    }
    ASSERT_TRUE(above) << "the slot above shows its game";
    EXPECT_FALSE(below->get<Button>()->isInteractable()) << "the covered slot is off";
    // Clicks the component directly, so it is the switched-off button itself that must refuse,
    // whatever is drawn over it.
    below->get<Button>()->click();
    app.frames(2);
    EXPECT_TRUE(links(app).empty());
    above->click();
    app.frames(2);
    EXPECT_EQ(links(app).size(), 1u);

    Object::destroy(screen);
    app.frames(2);
    app.run("tap btntGame\nwait 0.1\n");
    ASSERT_EQ(links(app).size(), 2u) << "closing the screen above gives the taps back";
    EXPECT_EQ(links(app).back(), storeLink(belowGame));
}

TEST(SlowNativeSlot, WithoutAPromotionListTheSlotStaysHidden) {
    TempDir dir;
    // The unnamed stream closes at the end of this statement, so the settings are on disk before
    // the app is made.
    std::ofstream(dir / "settings.json") << R"({"housePromotion": false})";
    velmora::Options options;
    options.settingsFile = dir / "settings.json";
    TestApp app(options);
    // An absence cannot be awaited, so a fixed time passes; closeButton then proves that the
    // settings did open.
    app.run("until m_TapToPlay\ntap m_BtnSetting\nwait 5\n");
    EXPECT_TRUE(onScreen(app, "closeButton"));
    EXPECT_FALSE(onScreen(app, "btntGame"));
    EXPECT_FALSE(onScreen(app, "INSTALL"));
}

} // namespace
} // namespace korvel
