/*
 * Chooses the menu track by level and season, then hands it to the shared player, which obeys the
 * music setting.
 */
#include "game/screens/MenuMusic.h"

#include "game/run/AudioManager.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"

namespace velmora {

using namespace korvel;

namespace {
constexpr std::string_view kMusicLevelKey = "key_config_bgmusic_level";
constexpr int kMusicOff = 1;
} // namespace

void playMenuMusic(int limitDefault) {
    // The level check is skipped when music is off, so the call below is still reached and stops
    // the current track.
    if (PlayerPrefsUtil::BgMusicSetting != kMusicOff) {
        const int limit = PlayerPrefsBase::Instance().getInt(kMusicLevelKey, limitDefault);
        // Reaching the limit is enough: with a limit of 10, level 10 starts nothing and leaves the
        // current track alone.
        if (GameRes::GetLevel(Level_type::Normal) >= limit) return;
    }
    playMusicUnlessOff(PlayerPrefsUtil::IsXMasMusic != 0 ? "JingleBells" : "NightOnTheTown");
}

void playMusicUnlessOff(std::string_view track, float volume) {
    auto* audio = AudioManager::Instance.tryGet();
    if (!audio) return;
    if (PlayerPrefsUtil::BgMusicSetting == kMusicOff) {
        if (auto* music = audio->musicSource.tryGet()) music->stop();
        return;
    }
    audio->PlayMusic(track, volume, true);
}

} // namespace velmora
