#pragma once
// The settings panel over the menu: sound, background music and vibration toggles kept in stored preferences, a
// rate button and a close button. Every showing reloads the toggles from what is stored.

#include "platform/scene/Component.h"

namespace korvel {
class Button;
}

namespace velmora {

class SettingsController final : public korvel::Component {
public:
    /// Child 0 of each toggle is its "on" icon.
    korvel::Handle<korvel::Button> soundButton;
    korvel::Handle<korvel::Button> bgMusic;
    korvel::Handle<korvel::Button> vibrationButton;
    korvel::Handle<korvel::Button> rattingButton;
    korvel::Handle<korvel::Button> closeButton;
    /// Nothing uses it.
    korvel::Handle<korvel::Object> panelRating;

    bool isTurnMusicOn = false;
    bool isTurnBgMusic = true;
    bool isTurnVibrationOn = true;

    void Init();
    void SettingMusic();
    void SettingBGMusic();
    void SettingVibration();
    void Ratting();
    void Close();
    void EnableIconAudio(int soundSetting);
    void EnableIconVibrate(int vibrateSetting);
    void EnableIconBgMusic(int vibrateSetting);

protected:
    void onCreate() override;
    void onActivate() override { Init(); }
};

} // namespace velmora
