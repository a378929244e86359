/*
 * Finds clips by name in two lists and plays effects and music on a source each. The play methods
 * and Resume first ask the GameManager whether sound is on, while Stop and Pause work regardless.
 * m_pausedByPause ties Pause to Resume: it is set when Pause finds music playing, and Stop or
 * newly played music clears it.
 */
#include "game/run/AudioManager.h"

#include "game/run/GameManager.h"

namespace velmora {

using namespace korvel;

void AudioManager::onCreate() {
    Instance = this;
    // Sources that are already assigned are kept; a missing one is added to this object.
    if (!musicSource) musicSource = &object().add<AudioSource>();
    if (!soundSource) soundSource = &object().add<AudioSource>();
}

std::shared_ptr<const AudioClip> AudioManager::find(const std::vector<std::shared_ptr<const AudioClip>>& clips,
                                                    std::string_view name) {
    for (const auto& clip : clips)
        if (clip && clip->name() == name) return clip;
    return nullptr;
}

bool AudioManager::soundOn() {
    // Without a GameManager sound counts as off, so nothing plays before one exists.
    auto* game = GameManager::Instance.tryGet();
    return game && game->m_IsTurnOnAudio;
}

void AudioManager::PlayOneShot(std::string_view name, float volume) {
    if (!soundOn()) return;
    auto clip = find(soundsFX, name);
    if (!clip || !soundSource) return;
    soundSource->setClip(clip);
    soundSource->playOneShot(clip, volume);
}

void AudioManager::PlayMusic(std::string_view name, float volume, bool isloop) {
    if (!soundOn()) return;
    auto clip = find(musics, name);
    if (!clip || !musicSource) return;
    musicSource->setClip(clip);
    musicSource->setLoop(isloop);
    musicSource->play();
    musicSource->setVolume(volume);
    m_pausedByPause = false;
}

void AudioManager::Stop() {
    if (musicSource) musicSource->stop();
    if (soundSource) soundSource->stop();
    isPlayMusic = false;
    m_pausedByPause = false;
}

void AudioManager::Pause() {
    if (musicSource && musicSource->isPlaying()) {
        musicSource->pause();
        m_pausedByPause = true;
    }
    isPlayMusic = false;
}

void AudioManager::Resume() {
    if (!soundOn() || !m_pausedByPause || !musicSource) return;
    musicSource->unPause();
    m_pausedByPause = false;
}

void AudioManager::PauseAudio() {
    // This acts on the listener and leaves m_pausedByPause alone, so Resume does not undo it;
    // ResumeAudio does.
    Audio::setListenerPaused(true);
}
void AudioManager::ResumeAudio() {
    Audio::setListenerPaused(false);
}

void AudioManager::playOneShot(std::string_view name, float volume) {
    if (auto* audio = Instance.tryGet()) audio->PlayOneShot(name, volume);
}

} // namespace velmora
