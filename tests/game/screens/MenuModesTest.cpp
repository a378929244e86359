/*
 * Switches the menu into troll mode, the minigame and the building screen and back again, checking
 * which objects are shown, which map was requested last, and what happens to light and music. A
 * change runs behind clouds, so a tap or call only starts it and the test must advance the clock
 * before looking. Content for the minigame and the building screen comes from templates that a
 * test registers before it opens them.
 */
#include "game/run/AudioManager.h"
#include "game/screens/estate/BuildingScreen.h"
#include "platform/render/RenderSettings.h"
#include "platform/scene/Templates.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

namespace velmora::testing {
namespace {

using namespace korvel;

// Seconds for one half of the cloud transition. The swapped content can be checked after one step,
// while waiting for a full pass takes two: 2 * 0.7 + 0.1 = 1.5 seconds.
constexpr double kCloudStep = 0.7;

class MenuModes : public ScreensFixture {
protected:
    MenuModes() {
        // Level 10 keeps the two counters apart: the normal mode requests Map/Map 10, while troll
        // mode starts at its own level 1.
        setMap(10, {});
        GameRes::SetLevel(Level_type::Normal, 10);
    }

    // An empty result means silence. A clip that is still assigned to a stopped source counts as
    // silent too, so the tests can't mistake a leftover track for music.
    [[nodiscard]] static std::string music() {
        auto& audio = *AudioManager::Instance;
        if (!audio.musicSource || !audio.musicSource->isPlaying() || !audio.musicSource->clip()) return "";
        return audio.musicSource->clip()->name();
    }
};

TEST_F(MenuModes, TrollModeSwitchesOnAndOffBehindTheClouds) {
    maps["Map/Map 1_troll"] = mapText({}); // troll mode has its own level counter
    startScreens();
    ASSERT_TRUE(tapWidget("m_TrollModeBtn"));
    EXPECT_TRUE(shown("CloudSTransition"));
    EXPECT_FALSE(shown("NormalGroup"));
    EXPECT_FALSE(tapWidget("m_BtnSetting")); // the clouds take every tap until the mode has changed
    runFor(2 * kCloudStep + 0.1);
    EXPECT_TRUE(game().isTrollMode);
    EXPECT_EQ(requested.back(), "Map/Map 1_troll");
    EXPECT_FALSE(shown("CloudSTransition"));
    EXPECT_TRUE(shown("KeptGroup"));
    EXPECT_FALSE(shown("NormalGroup"));
    EXPECT_EQ(PlayerPrefsUtil::FirstTutTrollMode, 1);

    ASSERT_TRUE(tapWidget("m_BackTrollBtn"));
    runFor(2 * kCloudStep + 0.1);
    EXPECT_FALSE(game().isTrollMode);
    EXPECT_EQ(requested.back(), "Map/Map 10");
    EXPECT_TRUE(shown("NormalGroup"));
    EXPECT_FALSE(shown("m_BackTrollBtn"));
}

TEST_F(MenuModes, TheBuildingScreenSwapsTheSceneAndTheLightAndComesBack) {
    Templates::add("Building", [](Object& root) { Object::create("BuildingScreen", root); });
    startScreens();
    ASSERT_TRUE(tapWidget("onclickBtnBuilding"));
    EXPECT_FALSE(shown("m_MainPanel"));
    // One step is enough for the scene behind the clouds to be swapped, although the transition
    // itself isn't over.
    runFor(kCloudStep + 0.05);
    EXPECT_TRUE(shown("BuildingScreen"));
    EXPECT_FALSE(shown("Character"));
    EXPECT_FALSE(shown("BackGround"));
    EXPECT_FALSE(shown("GameMng"));
    EXPECT_FALSE(shown("DirectionLight"));
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_NEAR(RenderSettings::ambientSkyColor().r, 134 / 255.0f, 1e-4);
    EXPECT_EQ(PlayerPrefsUtil::CountTutBuilding, 1);

    // 0 means that music is on, so the menu's track is expected after the way back.
    PlayerPrefsUtil::BgMusicSetting = 0;
    ui().onclickBtnBack();
    runFor(2 * kCloudStep + 0.1);
    EXPECT_TRUE(shown("m_MainPanel"));
    EXPECT_TRUE(shown("Character"));
    EXPECT_TRUE(shown("GameMng"));
    EXPECT_TRUE(RenderSettings::fog());
    // The red part of the ambient light was 134 / 255, about 0.53, in the building screen; a full
    // 1 shows that the menu's light was restored and not just the fog.
    EXPECT_FLOAT_EQ(RenderSettings::ambientSkyColor().r, 1);
    EXPECT_EQ(music(), "NightOnTheTown");
}

TEST_F(MenuModes, WithoutABuildingScreenTheMenuComesBack) {
    // No Building template is registered in this test. The clouds then have nothing to reveal, and
    // the menu is back after a single step instead of two.
    startScreens();
    ui().onclickBtnBuilding();
    runFor(kCloudStep + 0.1);
    EXPECT_TRUE(shown("m_MainPanel"));
    EXPECT_TRUE(shown("Character"));
    EXPECT_FALSE(shown("CloudSTransition"));
}

// With the music switched off no mode plays its track, and coming back leaves the menu silent; switched on, each mode
// has its own track and the menu's comes back.
TEST_F(MenuModes, TheModesTracksFollowTheMusicSetting) {
    Templates::add("MiniGame", [](Object&) {});
    Templates::add("Building", [](Object& root) { Object::create("Screen", root)->add<BuildingScreen>(); });
    startScreens();
    // 1 is music off and 0 is music on. Both rounds share one scene, so each must end in the menu
    // for the next one's taps to find their buttons.
    for (int off : {1, 0}) {
        SCOPED_TRACE(off);
        PlayerPrefsUtil::BgMusicSetting = off;
        // Changing the setting doesn't prove that a running track ends, so it is stopped here.
        // Whatever music() reports afterwards was started by a mode or by the return to the menu.
        AudioManager::Instance->Stop();
        ASSERT_TRUE(tapWidget("OpenMinigame"));
        runFor(kCloudStep + 0.1);
        EXPECT_EQ(music(), off ? "" : "BikeRidesBG");
        EXPECT_FALSE(shown("Character"));
        ui().CloseMinigame();
        runFor(kCloudStep + 0.1);
        EXPECT_EQ(music(), off ? "" : "NightOnTheTown");
        EXPECT_TRUE(shown("Character"));
        EXPECT_TRUE(shown("m_MainPanel"));

        ASSERT_TRUE(tapWidget("onclickBtnBuilding"));
        runFor(2 * kCloudStep + 0.1);
        EXPECT_EQ(music(), off ? "" : "BgGarden2");
        ui().onclickBtnBack();
        runFor(2 * kCloudStep + 0.1);
        EXPECT_EQ(music(), off ? "" : "NightOnTheTown");
    }
}

} // namespace
} // namespace velmora::testing
