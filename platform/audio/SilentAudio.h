#pragma once
// The audio device with no sound card: it plays nothing, keeps time on the engine's real clock, and records what it
// was asked to play so tests can hear the game.

#include "platform/audio/AudioDevice.h"

#include <string>
#include <vector>

namespace korvel {

class SilentAudio final : public AudioDevice {
public:
    struct Played {
        std::string file;
        bool oneShot;
        bool loop;
        float volume;
    };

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
    void pauseAll(bool paused) override { m_pausedAll = paused; }

    /// Everything played since the start, in order.
    [[nodiscard]] const std::vector<Played>& played() const { return m_played; }

private:
    struct Voice {
        bool open = false;
        std::shared_ptr<SoundData> sound;
        bool loop = false;
        bool paused = false;
        double startedAt = 0; // unscaled seconds, less the time spent paused
        double pausedAt = 0;
        float volume = 1;
    };
    [[nodiscard]] double now() const;

    std::vector<Voice> m_voices;
    std::vector<Played> m_played;
    bool m_pausedAll = false;
};

} // namespace korvel
