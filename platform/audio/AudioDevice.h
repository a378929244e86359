#pragma once
// What plays sound: SDL_mixer in the window, a silent recorder with no window or no sound device. Main thread only.

#include <filesystem>
#include <memory>
#include <string>

namespace korvel {

/// Decoded samples of one clip, owned by the device that loaded them.
class SoundData {
public:
    virtual ~SoundData() = default;
    [[nodiscard]] virtual float seconds() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    /// Decodes a sound file; nullptr when it cannot be read (the device logs why).
    virtual std::shared_ptr<SoundData> load(const std::filesystem::path& file) = 0;

    /// A voice is one sound at a time: a source's own channel.
    virtual int openVoice() = 0;
    virtual void closeVoice(int voice) = 0;
    virtual void play(int voice, const std::shared_ptr<SoundData>& sound, float volume, bool loop) = 0;
    virtual void pause(int voice) = 0;
    virtual void resume(int voice) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, float volume) = 0;
    [[nodiscard]] virtual bool isPlaying(int voice) const = 0;

    /// Plays on a spare channel on behalf of a voice, overlapping whatever else plays.
    virtual void playOneShot(int voice, const std::shared_ptr<SoundData>& sound, float volume) = 0;
    /// Stops the one-shots played on behalf of that voice.
    virtual void stopOneShots(int voice) = 0;
    /// The global listener pause: everything holds, and goes on where it was.
    virtual void pauseAll(bool paused) = 0;
};

} // namespace korvel
