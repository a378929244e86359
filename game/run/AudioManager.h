#pragma once
// The game's one sound player: effects and music by clip name, on two sources. It plays nothing while the game's
// sound setting is off; which music plays when is the callers' choice.

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class AudioManager final : public korvel::Component {
public:
    /// The last created manager.
    static inline korvel::Handle<AudioManager> Instance;

    std::vector<std::shared_ptr<const korvel::AudioClip>> soundsFX;
    std::vector<std::shared_ptr<const korvel::AudioClip>> musics;
    korvel::Handle<korvel::AudioSource> musicSource;
    korvel::Handle<korvel::AudioSource> soundSource;
    /// Set when the manager starts, cleared by Stop and Pause; nothing reads it.
    bool isPlayMusic = false;

    void PlayOneShot(std::string_view name, float volume);
    void PlayMusic(std::string_view name, float volume, bool isloop);
    void Stop();
    void Pause();
    /// Continues only music that Pause paused, so a continue never starts music the player had switched off.
    void Resume();
    void PauseAudio();
    void ResumeAudio();

    /// Calls PlayOneShot on the instance when there is one.
    static void playOneShot(std::string_view name, float volume = 1);

protected:
    void onCreate() override;
    void onStart() override { isPlayMusic = true; }

private:
    static std::shared_ptr<const korvel::AudioClip>
    find(const std::vector<std::shared_ptr<const korvel::AudioClip>>& clips, std::string_view name);
    static bool soundOn();

    bool m_pausedByPause = false;
};

} // namespace velmora
