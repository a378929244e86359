#include "platform/desktop/SdlAudio.h"

#include "platform/audio/OggLength.h"
#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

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

/// A sound decoded as it plays. The file's bytes are read on its first play and kept, shared with every stream of it.
class StreamedSound final : public SoundData {
public:
    StreamedSound(std::filesystem::path file, float seconds) : m_file(std::move(file)), m_seconds(seconds) {}
    [[nodiscard]] float seconds() const override { return m_seconds; }
    [[nodiscard]] const std::filesystem::path& file() const { return m_file; }

    std::shared_ptr<const std::string> bytes() {
        if (!m_bytes) {
            std::error_code error;
            const auto size = std::filesystem::file_size(m_file, error);
            if (error || size == 0) return nullptr;
            auto read = std::make_shared<std::string>(size, '\0');
            std::ifstream in(m_file, std::ios::binary);
            if (!in.read(read->data(), static_cast<std::streamsize>(size))) return nullptr;
            m_bytes = std::move(read);
        }
        return m_bytes;
    }

private:
    std::filesystem::path m_file;
    float m_seconds;
    std::shared_ptr<const std::string> m_bytes;
};

// Sounds longer than this are decoded as they play: the music. Shorter ones, the effects, are decoded whole when
// loaded, so that the first play of each starts at once.
constexpr float kStreamOverSeconds = 2.0f;
// The silent chunk that carries a stream: short, so that a piece that does not loop ends within this of its end.
constexpr int kCarrierFrames = 512;

// The mixer's thread calls these with the audio locked; the main thread only hands a stream over.
void fillFromStream(int, void* samples, int length, void* stream) {
    static_cast<OggStream*>(stream)->fill(static_cast<std::uint8_t*>(samples), length);
}
void dropStream(int, void* stream) {
    delete static_cast<OggStream*>(stream);
}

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

SdlAudio::SdlAudio() {
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // With no carrier every sound is decoded whole when loaded, as it always could be.
    if (!Mix_QuerySpec(&rate, &format, &channels) || SDL_AUDIO_BITSIZE(format) == 0 || channels <= 0) return;
    m_format = {format, channels, rate};
    const int frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    m_silence.assign(static_cast<std::size_t>(kCarrierFrames * frameBytes), format == AUDIO_U8 ? 0x80 : 0);
    m_carrier = Mix_QuickLoad_RAW(m_silence.data(), static_cast<Uint32>(m_silence.size()));
}

SdlAudio::~SdlAudio() {
    Mix_HaltChannel(-1);
    m_holding.clear();
    Mix_CloseAudio();
    if (m_carrier) Mix_FreeChunk(m_carrier);
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<SoundData> SdlAudio::load(const std::filesystem::path& file) {
    if (const float seconds = oggSeconds(file); seconds > kStreamOverSeconds && m_carrier) {
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return std::make_shared<StreamedSound>(file, seconds);
    }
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
    start(voice, *sound, loop);
}

bool SdlAudio::start(int channel, SoundData& sound, bool loop) {
    // Halting ends what the channel played, and with it the stream that filled it, before the next is attached.
    Mix_HaltChannel(channel);
    Mix_UnregisterAllEffects(channel);
    if (auto* decoded = dynamic_cast<SdlSound*>(&sound))
        return Mix_PlayChannel(channel, decoded->chunk, loop ? -1 : 0) >= 0;
    auto& streamed = static_cast<StreamedSound&>(sound);
    auto stream = OggStream::open(streamed.bytes(), m_format, loop);
    if (!stream) {
        Log::warning("cannot read the sound " + streamed.file().filename().string());
        return false;
    }
    // A stream that does not loop plays for as many passes of the carrier as cover it, the last one part silence.
    const auto carrierBytes = static_cast<std::int64_t>(m_silence.size());
    const auto passes = (stream->bytesPerPass() + carrierBytes - 1) / carrierBytes;
    const int loops = loop ? -1 : static_cast<int>(std::max<std::int64_t>(passes, 1) - 1);
    if (!Mix_RegisterEffect(channel, &fillFromStream, &dropStream, stream.get())) return false;
    stream.release(); // the channel's effect owns it now, and drops it when the channel stops
    if (Mix_PlayChannel(channel, m_carrier, loops) >= 0) return true;
    Mix_UnregisterAllEffects(channel);
    return false;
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
    if (!start(channel, *sound, false)) return;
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
