#pragma once
// Sound through SDL_mixer. Opening the device can fail where there is no sound card: then open() says so once and the
// app plays on with SilentAudio.

#include "platform/audio/AudioDevice.h"

#include <map>
#include <memory>
#include <vector>

namespace korvel {

class SdlAudio final : public AudioDevice {
public:
    /// Opens the sound device; nullptr (with one log line) when there is none.
    static std::unique_ptr<SdlAudio> open();
    ~SdlAudio() override;

    std::shared_ptr<SoundData> load(const std::filesystem::path& file) override;
    int openVoice() override;
    void closeVoice(int voice) override;
    void play(int voice, const std::shared_ptr<SoundData>& sound, float volume, bool loop) override;
    void pause(int voice) override;
    void resume(int voice) override;
    void stop(int voice) override;
    void setVolume(int voice, float volume) override;
    [[nodiscard]] bool isPlaying(int voice) const override;
    void playOneShot(int voice, const std::shared_ptr<SoundData>& sound, float volume) override;
    void stopOneShots(int voice) override;
    void pauseAll(bool paused) override;

private:
    SdlAudio() = default;
    static constexpr int kVoiceChannels = 8; // channels 0..7 belong to sources' voices
    static constexpr int kOneShotChannels = 24;

    std::vector<bool> m_voiceOpen = std::vector<bool>(kVoiceChannels, false);
    std::map<int, int> m_oneShotOwner;                   // channel -> voice
    std::map<int, std::shared_ptr<SoundData>> m_holding; // keeps samples alive while a channel plays them
};

} // namespace korvel
