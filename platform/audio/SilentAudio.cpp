/*
 * Simulates playback with timestamps alone: a voice is an index into m_voices, and whether it
 * plays is worked out from its start time, its sound's length and its flags when someone asks.
 * Sounds handed to play and playOneShot must be non-null and come from load, because both cast
 * them to SilentSound to log the file name. Calls with an index out of range do nothing.
 */
#include "platform/audio/SilentAudio.h"

#include "platform/audio/OggLength.h"
#include "platform/core/Time.h"

#include <filesystem>
#include <string>

namespace korvel {
namespace {

class SilentSound final : public SoundData {
public:
    SilentSound(std::string file, float seconds) : file(std::move(file)), m_seconds(seconds) {}
    [[nodiscard]] float seconds() const override { return m_seconds; }
    std::string file;

private:
    float m_seconds;
};

} // namespace

double SilentAudio::now() const {
    return TimeState::current() ? Time::unscaledTime() : 0;
}

std::shared_ptr<SoundData> SilentAudio::load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return std::make_shared<SilentSound>(file.filename().string(), oggSeconds(file));
}

// Reuses the lowest closed slot before growing, so indices held by callers stay valid and the
// vector never shrinks.
int SilentAudio::openVoice() {
    for (std::size_t i = 0; i < m_voices.size(); ++i)
        if (!m_voices[i].open) {
            m_voices[i] = Voice{.open = true};
            return static_cast<int>(i);
        }
    m_voices.push_back(Voice{.open = true});
    return static_cast<int>(m_voices.size() - 1);
}

void SilentAudio::closeVoice(int voice) {
    if (voice >= 0 && static_cast<std::size_t>(voice) < m_voices.size()) m_voices[voice] = Voice{};
}

void SilentAudio::play(int voice, const std::shared_ptr<SoundData>& sound, float volume, bool loop) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size()) return;
    m_voices[voice] = Voice{.open = true, .sound = sound, .loop = loop, .startedAt = now(), .volume = volume};
    m_played.push_back({static_cast<SilentSound&>(*sound).file, false, loop, volume});
}

// The isPlaying guard keeps a second pause from overwriting pausedAt, which would make resume
// count part of the pause as playing time.
void SilentAudio::pause(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size() || !isPlaying(voice)) return;
    m_voices[voice].paused = true;
    m_voices[voice].pausedAt = now();
}

void SilentAudio::resume(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size() || !m_voices[voice].paused) return;
    auto& v = m_voices[voice];
    v.paused = false;
    // Shifts the start by the length of the pause: started at 10, paused at 12 and resumed at 20
    // gives 18, so 2 seconds have still elapsed.
    v.startedAt += now() - v.pausedAt;
}

// Dropping the sound ends playback but leaves the slot open, so openVoice won't hand it out until
// closeVoice.
void SilentAudio::stop(int voice) {
    if (voice >= 0 && static_cast<std::size_t>(voice) < m_voices.size()) m_voices[voice].sound.reset();
}

void SilentAudio::setVolume(int voice, float volume) {
    if (voice >= 0 && static_cast<std::size_t>(voice) < m_voices.size()) m_voices[voice].volume = volume;
}

bool SilentAudio::isPlaying(int voice) const {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size()) return false;
    const auto& v = m_voices[voice];
    if (!v.sound || v.paused) return false;
    return v.loop || now() - v.startedAt < v.sound->seconds();
}

void SilentAudio::playOneShot(int, const std::shared_ptr<SoundData>& sound, float volume) {
    m_played.push_back({static_cast<SilentSound&>(*sound).file, true, false, volume});
}

void SilentAudio::stopOneShots(int) {}

} // namespace korvel
