/*
 * Checks that the toggles for sound, music and vibration are stored, take effect at once and come
 * back when the scene is rebuilt. The test taps the toggles and compares the stored values with
 * what the AudioManager is really playing.
 */
#include "game/run/AudioManager.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

namespace velmora::testing {
namespace {

using namespace korvel;

class SettingsPanel : public ScreensFixture {
protected:
    SettingsPanel() { setMap(1, {}); }

    // Gives the name of the clip being played, and an empty string when there is no source,
    // nothing plays or no clip is set, so one comparison covers both silence and the right tune.
    [[nodiscard]] static std::string music() {
        auto& audio = *AudioManager::Instance;
        if (!audio.musicSource || !audio.musicSource->isPlaying() || !audio.musicSource->clip()) return "";
        return audio.musicSource->clip()->name();
    }
};

TEST_F(SettingsPanel, TogglesAreStoredShownAndKeptAcrossARestart) {
    startScreens();
    ASSERT_TRUE(tapWidget("m_BtnSetting"));
    EXPECT_TRUE(shown("m_SettingPanel"));
    EXPECT_TRUE(shown("On"));
    ASSERT_TRUE(tapWidget("soundButton"));
    ASSERT_TRUE(tapWidget("bgMusic"));
    ASSERT_TRUE(tapWidget("vibrationButton"));
    // The two sound settings are stored the other way round from vibration: 1 means off here,
    // while the vibration key holds 0 for off.
    EXPECT_EQ(PlayerPrefsUtil::MusicSetting, 1);
    EXPECT_EQ(PlayerPrefsUtil::BgMusicSetting, 1);
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("key_config_vibrate", 1), 0);
    EXPECT_FALSE(game().m_IsTurnOnAudio);
    EXPECT_EQ(music(), "");
    EXPECT_FALSE(shown("On")); // no toggle shows its "on" face
    ASSERT_TRUE(tapWidget("closeButton"));
    EXPECT_FALSE(shown("m_SettingPanel"));

    for (const auto& root : engine.world().roots()) Object::destroy(root);
    frame();
    startScreens();
    // The faces must come from the stored values now, since the panel has been built anew.
    ui().TurnOnSetting();
    frame();
    EXPECT_FALSE(shown("On"));
    EXPECT_FALSE(game().m_IsTurnOnAudio);

    // With the music off, the sound coming back brings no music; the music coming back does.
    ASSERT_TRUE(tapWidget("soundButton"));
    EXPECT_TRUE(game().m_IsTurnOnAudio);
    EXPECT_EQ(music(), "");
    ASSERT_TRUE(tapWidget("bgMusic"));
    EXPECT_EQ(music(), "NightOnTheTown");
    EXPECT_EQ(PlayerPrefsUtil::BgMusicSetting, 0);
}

} // namespace
} // namespace velmora::testing
