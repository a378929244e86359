#pragma once
// A piece of Ogg Vorbis music decoded a little at a time as it plays, instead of held whole as samples: a piece of
// half a minute is 5 MiB decoded and 0.3 MiB as a file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OggVorbis_File;
struct _SDL_AudioStream;

namespace korvel {

/// Made on the main thread, then filled from one thread at a time (the mixer's, once it is handed over).
class OggStream {
public:
    /// What the mixer plays: the samples come out converted to it as a decoded chunk of the same file would.
    struct Format {
        std::uint16_t format = 0; // an SDL_AudioFormat; 0 is signed 16-bit samples in the machine's byte order
        int channels = 2;
        int rate = 44100;
    };

    /// Opens the file held in `bytes`; nullptr when they are not an Ogg Vorbis stream.
    static std::unique_ptr<OggStream> open(std::shared_ptr<const std::string> bytes, const Format& format, bool loop);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    /// Writes the next `length` bytes. A looped piece runs on from its end into its start with no sample lost or
    /// added; once a piece that does not loop has ended, the rest is silence.
    void fill(std::uint8_t* out, int length);
    /// The bytes one pass of the piece comes to in the mixer's format.
    [[nodiscard]] std::int64_t bytesPerPass() const { return m_bytesPerPass; }

private:
    OggStream() = default;
    bool decodeMore();

    std::shared_ptr<const std::string> m_bytes;
    std::size_t m_readAt = 0;
    std::unique_ptr<OggVorbis_File> m_file;
    _SDL_AudioStream* m_convert = nullptr;
    std::vector<char> m_decoded;
    std::int64_t m_bytesPerPass = 0;
    std::uint8_t m_silence = 0;
    bool m_loop = false;
    bool m_passDrained = false; // the decoder reached the end and the converter was flushed
    bool m_passHadSamples = false;
    bool m_ended = false;

    friend struct OggStreamReader;
};

} // namespace korvel
