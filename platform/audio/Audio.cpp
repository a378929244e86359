/*
 * One static record holds the device, the clip folder, the clips already looked up and the pause
 * flag. A source opens its voice on the device at the first sound it plays, keeps the number, and
 * passes later calls on under it. With no device or no voice those calls do nothing. The device is
 * held by plain pointer and never deleted here, so it must outlive its installation.
 */
#include "platform/audio/Audio.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <map>

namespace korvel {
namespace {

struct Installed {
    AudioDevice* device = nullptr;
    std::filesystem::path folder;
    // A nullptr entry records a name that gave no clip. std::less<> lets find() take a string_view
    // without building a string.
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    bool paused = false;
};

Installed& installed() {
    static Installed state;
    return state;
}

} // namespace

void Audio::install(AudioDevice* device, std::filesystem::path clipFolder) {
    auto& state = installed();
    // Forgets the clips decoded by the previous device, and the pause flag with them.
    state = {};
    state.device = device;
    state.folder = std::move(clipFolder);
}

void Audio::uninstall() {
    installed() = {};
}

AudioDevice* Audio::device() {
    return installed().device;
}

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) {
    auto& state = installed();
    if (auto at = state.clips.find(name); at != state.clips.end()) return at->second;
    std::shared_ptr<const AudioClip> made;
    // Only plain names: a clip name never reaches outside the clip folder.
    const bool plain = !name.empty() && name.find('/') == std::string_view::npos && name != "." && name != "..";
    if (state.device && plain) {
        const auto file = state.folder / (std::string(name) + ".ogg");
        if (std::filesystem::exists(file)) {
            if (auto data = state.device->load(file)) made = std::make_shared<AudioClip>(std::string(name), data);
        }
    }
    // Failures are stored too, so a missing file is not looked for on each call. A name that
    // failed stays nullptr, even if its file appears later, until install() or uninstall() empties
    // the record.
    state.clips.emplace(std::string(name), made);
    return made;
}

void Audio::setListenerPaused(bool paused) {
    auto& state = installed();
    if (state.paused == paused) return;
    state.paused = paused;
    if (state.device) state.device->pauseAll(paused);
}

bool Audio::listenerPaused() {
    return installed().paused;
}

AudioSource::~AudioSource() {
    if (m_voice >= 0 && Audio::device()) Audio::device()->closeVoice(m_voice);
}

// Stays negative when there is no device or it gives no voice, so callers check the result, and
// the next call tries again.
int AudioSource::voice() {
    if (m_voice < 0 && Audio::device()) m_voice = Audio::device()->openVoice();
    return m_voice;
}

void AudioSource::setVolume(float volume) {
    // Kept even before a voice exists, because play() and playOneShot() read it.
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    if (m_voice >= 0 && Audio::device()) Audio::device()->setVolume(m_voice, m_volume);
}

void AudioSource::play() {
    auto* device = Audio::device();
    if (!device || !m_clip || !m_clip->data()) return;
    const int channel = voice();
    // The loop flag is handed over here, so setLoop() on a playing clip counts from the next
    // play().
    if (channel >= 0) device->play(channel, m_clip->data(), m_volume, m_loop);
}

void AudioSource::pause() {
    if (m_voice >= 0 && Audio::device()) Audio::device()->pause(m_voice);
}

void AudioSource::unPause() {
    if (m_voice >= 0 && Audio::device()) Audio::device()->resume(m_voice);
}

void AudioSource::stop() {
    if (auto* device = Audio::device()) {
        if (m_voice < 0) return;
        device->stop(m_voice);
        // One-shots sound on spare channels, which stopping the voice does not reach.
        device->stopOneShots(m_voice);
    }
}

bool AudioSource::isPlaying() const {
    return m_voice >= 0 && Audio::device() && Audio::device()->isPlaying(m_voice);
}

void AudioSource::playOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    auto* device = Audio::device();
    if (!device || !clip || !clip->data()) return;
    const int channel = voice();
    // A source at 0.5 with a scale of 3 plays at 1, not 1.5.
    if (channel >= 0) device->playOneShot(channel, clip->data(), std::clamp(m_volume * volumeScale, 0.0f, 1.0f));
}

void AudioSource::onDestroy() {
    if (m_voice >= 0 && Audio::device()) {
        Audio::device()->stop(m_voice);
        Audio::device()->closeVoice(m_voice);
    }
    // Keeps the destructor from closing the same voice a second time.
    m_voice = -1;
}

} // namespace korvel
