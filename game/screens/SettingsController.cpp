/*
 * Keeps three toggles in step across the panel's flags, the stored preferences and the button
 * icons. Init fills the flags from storage and redraws the icons on each activation; after that
 * every click handler flips its own flag, stores it and updates its icon. The sound flag is also
 * copied to GameManager, while the two audio toggles start the menu music or stop AudioManager.
 */
#include "game/screens/SettingsController.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/screens/MenuMusic.h"
#include "platform/ui/Button.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"

namespace velmora {

using namespace korvel;

namespace {

/// The menu music plays below this normal level when no limit is stored.
constexpr int kMusicLevelDefault = 999;
// The stored sound and music settings are 0 for on, the vibration setting 1 for on.
constexpr int kStoredOn = 0;
constexpr int kStoredOff = 1;

// Here 1 means on for every toggle, unlike the stored sound and music values, so callers convert
// from their bool first. A button without children is left alone.
void showOnIcon(const Handle<Button>& button, int setting) {
    auto* target = button.tryGet();
    if (target && target->object().childCount() > 0) target->object().child(0).setActive(setting == 1);
}

// Only the sound toggle and Init reach this; the background music toggle leaves the game's flag as
// it is.
void setGameSound(bool on) {
    if (auto* game = GameManager::Instance.tryGet()) game->m_IsTurnOnAudio = on;
}

void stopAll() {
    if (auto* audio = AudioManager::Instance.tryGet()) audio->Stop();
}

void buttonSound() {
    AudioManager::playOneShot("Button", 1);
}

} // namespace

void SettingsController::onCreate() {
    const std::pair<Handle<Button>*, void (SettingsController::*)()> wiring[] = {
        {&soundButton, &SettingsController::SettingMusic},
        {&bgMusic, &SettingsController::SettingBGMusic},
        {&vibrationButton, &SettingsController::SettingVibration},
        {&rattingButton, &SettingsController::Ratting},
        {&closeButton, &SettingsController::Close}};
    for (const auto& [button, handler] : wiring)
        if (auto* target = button->tryGet()) target->onClick.subscribe(*this, handler);
}

void SettingsController::Init() {
    isTurnMusicOn = PlayerPrefsUtil::MusicSetting == kStoredOn;
    // The fallback of 1 makes vibration count as on until a choice has been stored.
    isTurnVibrationOn = PlayerPrefsBase::Instance().getInt(GameHelper::KeyConfigVibrate, 1) == 1;
    isTurnBgMusic = PlayerPrefsUtil::BgMusicSetting == kStoredOn;
    EnableIconAudio(isTurnMusicOn ? 1 : 0);
    EnableIconVibrate(isTurnVibrationOn ? 1 : 0);
    EnableIconBgMusic(isTurnBgMusic ? 1 : 0);
    setGameSound(isTurnMusicOn);
}

void SettingsController::SettingMusic() {
    buttonSound();
    const bool wasOn = isTurnMusicOn;
    isTurnMusicOn = !wasOn;
    // The stored value is inverted: switching off from on writes 1, switching on writes 0. Init
    // compares with the same constants, so both places must change together.
    PlayerPrefsUtil::MusicSetting = wasOn ? kStoredOff : kStoredOn;
    setGameSound(isTurnMusicOn);
    EnableIconAudio(isTurnMusicOn ? 1 : 0);
    // The preference and the game's flag are already updated when the music starts or everything
    // stops.
    if (isTurnMusicOn)
        playMenuMusic(kMusicLevelDefault);
    else
        stopAll();
}

void SettingsController::SettingBGMusic() {
    buttonSound();
    const bool wasOn = isTurnBgMusic;
    isTurnBgMusic = !wasOn;
    PlayerPrefsUtil::BgMusicSetting = wasOn ? kStoredOff : kStoredOn;
    EnableIconBgMusic(isTurnBgMusic ? 1 : 0);
    // Switching off stops AudioManager as a whole, by the same call that the sound toggle uses.
    if (isTurnBgMusic)
        playMenuMusic(kMusicLevelDefault);
    else
        stopAll();
}

void SettingsController::SettingVibration() {
    buttonSound();
    isTurnVibrationOn = !isTurnVibrationOn;
    // Storing is left to GameHelper, which is handed the flag after the flip, not the old value.
    GameHelper::ChangeSettingVibrate(isTurnVibrationOn);
    EnableIconVibrate(isTurnVibrationOn ? 1 : 0);
}

void SettingsController::Ratting() {
    buttonSound();
    if (auto* helper = GameHelper::Instance.tryGet()) helper->rate();
}

void SettingsController::Close() {
    buttonSound();
    object().setActive(false);
}

void SettingsController::EnableIconAudio(int soundSetting) {
    showOnIcon(soundButton, soundSetting);
}

void SettingsController::EnableIconVibrate(int vibrateSetting) {
    showOnIcon(vibrationButton, vibrateSetting);
}

void SettingsController::EnableIconBgMusic(int vibrateSetting) {
    showOnIcon(bgMusic, vibrateSetting);
}

} // namespace velmora
