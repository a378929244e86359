#include "platform/desktop/SdlAudio.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace korvel {
namespace {

class SdlSound final : public SoundData {
public:
    explicit SdlSound(Mix_Chunk* chunk) : chunk(chunk) {}
    ~SdlSound() override { Mix_FreeChunk(chunk); }
    [[nodiscard]] float seconds() const override {
        int rate = 0;
        Uint16 format = 0;
        int channels = 0;
        if (!Mix_QuerySpec(&rate, &format, &channels) || rate == 0) return 0;
        const int bytesPerSample = (SDL_AUDIO_BITSIZE(format) / 8) * channels;
        return static_cast<float>(chunk->alen) / static_cast<float>(rate * bytesPerSample);
    }
    Mix_Chunk* chunk;
};

int mixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::warning(std::string("no sound device (") + SDL_GetError() + "): playing on in silence");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kVoiceChannels + kOneShotChannels);
    Mix_ReserveChannels(kVoiceChannels);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    m_holding.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundData> SdlAudio::load(const std::filesystem::path& file) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::warning("cannot read the sound " + file.filename().string() + ": " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<SdlSound>(chunk);
}

int SdlAudio::openVoice() {
    for (int i = 0; i < kVoiceChannels; ++i)
        if (!m_voiceOpen[i]) {
            m_voiceOpen[i] = true;
            return i;
        }
    Log::warning("all sound voices are taken");
    return -1;
}

void SdlAudio::closeVoice(int voice) {
    if (voice < 0 || voice >= kVoiceChannels) return;
    Mix_HaltChannel(voice);
    m_holding.erase(voice);
    m_voiceOpen[voice] = false;
}

void SdlAudio::play(int voice, const std::shared_ptr<SoundData>& sound, float volume, bool loop) {
    if (voice < 0 || voice >= kVoiceChannels || !sound) return;
    m_holding[voice] = sound;
    Mix_Volume(voice, mixVolume(volume));
    Mix_PlayChannel(voice, static_cast<SdlSound&>(*sound).chunk, loop ? -1 : 0);
}

void SdlAudio::pause(int voice) {
    if (voice >= 0) Mix_Pause(voice);
}

void SdlAudio::resume(int voice) {
    if (voice >= 0 && Mix_Paused(voice)) Mix_Resume(voice);
}

void SdlAudio::stop(int voice) {
    if (voice >= 0) Mix_HaltChannel(voice);
}

void SdlAudio::setVolume(int voice, float volume) {
    if (voice >= 0) Mix_Volume(voice, mixVolume(volume));
}

bool SdlAudio::isPlaying(int voice) const {
    return voice >= 0 && Mix_Playing(voice) && !Mix_Paused(voice);
}

void SdlAudio::playOneShot(int voice, const std::shared_ptr<SoundData>& sound, float volume) {
    if (!sound) return;
    // Free the samples of one-shots that have ended before looking for a channel.
    for (auto at = m_holding.begin(); at != m_holding.end();)
        at = at->first >= kVoiceChannels && !Mix_Playing(at->first) ? m_holding.erase(at) : std::next(at);
    int channel = -1;
    for (int at = kVoiceChannels; at < kVoiceChannels + kOneShotChannels && channel < 0; ++at)
        if (!Mix_Playing(at)) channel = at;
    if (channel < 0) return;                // every channel is busy: this effect is dropped
    Mix_Volume(channel, mixVolume(volume)); // before it starts, so that it never blares for a moment
    Mix_PlayChannel(channel, static_cast<SdlSound&>(*sound).chunk, 0);
    m_holding[channel] = sound;
    m_oneShotOwner[channel] = voice;
}

void SdlAudio::stopOneShots(int voice) {
    for (auto& [channel, owner] : m_oneShotOwner)
        if (owner == voice) Mix_HaltChannel(channel);
}

void SdlAudio::pauseAll(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

} // namespace korvel
