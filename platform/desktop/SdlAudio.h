#pragma once
// Sound through SDL_mixer. Opening the device can fail where there is no sound card: then open() says so once and the
// app plays on with SilentAudio. Short sounds are decoded whole when loaded; long ones (the music) are decoded as they
// play, on the mixer's thread, by an effect that fills the channel of a short silent chunk.

#include "platform/audio/AudioDevice.h"
#include "platform/desktop/OggStream.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

struct Mix_Chunk;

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
    SdlAudio();
    /// Starts the sound on the channel from its beginning; false when it cannot play.
    bool start(int channel, SoundData& sound, bool loop);

    static constexpr int kVoiceChannels = 8; // channels 0..7 belong to sources' voices
    static constexpr int kOneShotChannels = 24;

    std::vector<bool> m_voiceOpen = std::vector<bool>(kVoiceChannels, false);
    std::map<int, int> m_oneShotOwner;                   // channel -> voice
    std::map<int, std::shared_ptr<SoundData>> m_holding; // keeps samples alive while a channel plays them
    OggStream::Format m_format;
    std::vector<std::uint8_t> m_silence; // the samples of the chunk that carries a stream
    Mix_Chunk* m_carrier = nullptr;
};

} // namespace korvel
