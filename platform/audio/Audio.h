#pragma once
// Clips by name and the sources that play them. The app installs one AudioDevice; with none, every call is silent.

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Component.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace korvel {

/// A named sound, decoded once and shared.
class AudioClip {
public:
    AudioClip(std::string name, std::shared_ptr<SoundData> data) : m_name(std::move(name)), m_data(std::move(data)) {}
    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] float length() const { return m_data ? m_data->seconds() : 0; }
    [[nodiscard]] const std::shared_ptr<SoundData>& data() const { return m_data; }

private:
    std::string m_name;
    std::shared_ptr<SoundData> m_data;
};

class Audio {
public:
    /// Installs the device and the folder that holds the clips ("<name>.ogg"); the app does this at start.
    static void install(AudioDevice* device, std::filesystem::path clipFolder);
    static void uninstall();
    [[nodiscard]] static AudioDevice* device();

    /// The clip of that name, loaded on first use; nullptr when there is none.
    static std::shared_ptr<const AudioClip> clip(std::string_view name);

    /// Pauses or resumes all sound of the app.
    static void setListenerPaused(bool paused);
    [[nodiscard]] static bool listenerPaused();
};

/// Plays clips on its own voice: one clip at a time, plus overlapping one-shots.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    void setClip(std::shared_ptr<const AudioClip> clip) { m_clip = std::move(clip); }
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    void setLoop(bool loop) { m_loop = loop; }
    [[nodiscard]] bool loop() const { return m_loop; }
    void setVolume(float volume);
    [[nodiscard]] float volume() const { return m_volume; }

    /// Plays the clip from its start.
    void play();
    void pause();
    /// Goes on from where pause() left it; does nothing unless paused.
    void unPause();
    void stop();
    [[nodiscard]] bool isPlaying() const;
    void playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

protected:
    void onDestroy() override;

private:
    int voice();

    std::shared_ptr<const AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1;
    int m_voice = -1;
};

} // namespace korvel
