#include "platform/desktop/OggStream.h"

#include <SDL_audio.h>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace korvel {

/// The decoder reads the file from memory, so that the mixer's thread never waits on the disk.
struct OggStreamReader {
    static std::size_t read(void* into, std::size_t size, std::size_t count, void* source) {
        auto& stream = *static_cast<OggStream*>(source);
        const std::string& bytes = *stream.m_bytes;
        if (size == 0) return 0;
        const std::size_t items = std::min(count, (bytes.size() - stream.m_readAt) / size);
        std::memcpy(into, bytes.data() + stream.m_readAt, items * size);
        stream.m_readAt += items * size;
        return items;
    }
    static int seek(void* source, ogg_int64_t offset, int whence) {
        auto& stream = *static_cast<OggStream*>(source);
        const auto size = static_cast<ogg_int64_t>(stream.m_bytes->size());
        ogg_int64_t at = offset;
        if (whence == SEEK_CUR) at += static_cast<ogg_int64_t>(stream.m_readAt);
        if (whence == SEEK_END) at += size;
        if (at < 0 || at > size) return -1;
        stream.m_readAt = static_cast<std::size_t>(at);
        return 0;
    }
    static long tell(void* source) { return static_cast<long>(static_cast<OggStream*>(source)->m_readAt); }
};

namespace {

constexpr int kDecodeBytes = 4096; // what one call of the decoder gives at most
constexpr int kBytesPerDecodedSample = 2;
constexpr int kBigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;

SDL_AudioFormat sdlFormat(const OggStream::Format& format) {
    return format.format ? format.format : AUDIO_S16SYS;
}

int frameBytes(const OggStream::Format& format) {
    return static_cast<int>(SDL_AUDIO_BITSIZE(sdlFormat(format)) / 8) * format.channels;
}

} // namespace

std::unique_ptr<OggStream> OggStream::open(std::shared_ptr<const std::string> bytes, const Format& format, bool loop) {
    if (!bytes) return nullptr;
    std::unique_ptr<OggStream> stream(new OggStream());
    stream->m_bytes = std::move(bytes);
    stream->m_loop = loop;
    stream->m_silence = sdlFormat(format) == AUDIO_U8 ? 0x80 : 0;
    auto file = std::make_unique<OggVorbis_File>();
    const ov_callbacks callbacks{&OggStreamReader::read, &OggStreamReader::seek, nullptr, &OggStreamReader::tell};
    if (ov_open_callbacks(stream.get(), file.get(), nullptr, 0, callbacks) != 0) return nullptr;
    stream->m_file = std::move(file);
    const vorbis_info* info = ov_info(stream->m_file.get(), -1);
    if (!info) return nullptr;
    stream->m_convert =
        SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(info->channels), static_cast<int>(info->rate),
                           sdlFormat(format), static_cast<Uint8>(format.channels), format.rate);
    if (!stream->m_convert) return nullptr;
    const ogg_int64_t frames = std::max<ogg_int64_t>(ov_pcm_total(stream->m_file.get(), -1), 0);
    const auto outFrames = (frames * format.rate + info->rate - 1) / info->rate;
    stream->m_bytesPerPass = outFrames * frameBytes(format);
    stream->m_decoded.resize(kDecodeBytes);
    return stream;
}

OggStream::~OggStream() {
    if (m_convert) SDL_FreeAudioStream(m_convert);
    if (m_file) ov_clear(m_file.get());
}

void OggStream::fill(std::uint8_t* out, int length) {
    while (length > 0 && !m_ended) {
        const int got = SDL_AudioStreamGet(m_convert, out, length);
        if (got > 0) {
            out += got;
            length -= got;
        } else if (got < 0 || !decodeMore()) {
            break;
        }
    }
    if (length > 0) std::memset(out, m_silence, static_cast<std::size_t>(length));
}

bool OggStream::decodeMore() {
    if (m_passDrained) {
        // Every sample of the pass is out. The next pass starts afresh, as the whole piece played again would: no
        // resampling runs across the seam. A piece with no samples would loop for ever, so it ends instead.
        if (!m_loop || !m_passHadSamples || ov_pcm_seek(m_file.get(), 0) != 0) {
            m_ended = true;
            return false;
        }
        SDL_AudioStreamClear(m_convert);
        m_passDrained = false;
        m_passHadSamples = false;
    }
    int section = 0;
    const long read =
        ov_read(m_file.get(), m_decoded.data(), kDecodeBytes, kBigEndian, kBytesPerDecodedSample, 1, &section);
    if (read > 0) {
        if (SDL_AudioStreamPut(m_convert, m_decoded.data(), static_cast<int>(read)) != 0) {
            m_ended = true;
            return false;
        }
        m_passHadSamples = true;
        return true;
    }
    if (read == OV_HOLE) return true; // a gap in the pages: the decoder goes on after it
    // The end, or a fault in the file: what was decoded plays out, then the pass is over.
    SDL_AudioStreamFlush(m_convert);
    m_passDrained = true;
    return true;
}

} // namespace korvel
