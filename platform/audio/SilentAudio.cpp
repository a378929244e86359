#include "platform/audio/SilentAudio.h"

#include "platform/core/Time.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::uint64_t littleEndian(const std::string& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::string readAll(std::ifstream& in) {
    in.clear();
    in.seekg(0);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string readPart(std::ifstream& in, std::uintmax_t offset, std::size_t count) {
    std::string bytes(count, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
    return bytes;
}

float lengthOf(const std::string& head, const std::string& tail) {
    const auto header = head.find("\x01vorbis");
    const auto last = tail.rfind("OggS");
    if (header == std::string::npos || last == std::string::npos || header + 16 > head.size() ||
        last + 14 > tail.size())
        return 1;
    const auto rate = littleEndian(head, header + 12, 4);
    const auto samples = littleEndian(tail, last + 6, 8);
    return rate ? static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate)) : 1.0f;
}

// The length of an Ogg Vorbis file: the last page's granule position (samples) over the stream's sample rate.
// Any other file counts as one second, which is all a silent device needs to answer isPlaying.
float oggSeconds(const std::filesystem::path& file) {
    // The rate sits in the first page and the granule in the last, and no page is longer than 65,307 bytes: the two
    // ends of a file answer without the middle, which is most of a music track and was read in the frame that asked.
    constexpr std::size_t kEnd = 65536;
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size <= 2 * kEnd) {
        const std::string bytes = readAll(in);
        return lengthOf(bytes, bytes);
    }
    const std::string head = readPart(in, 0, kEnd);
    const std::string tail = readPart(in, size - kEnd, kEnd);
    const auto header = head.find("\x01vorbis");
    if (header != std::string::npos && header + 16 <= head.size() && tail.rfind("OggS") != std::string::npos)
        return lengthOf(head, tail);
    // Not laid out as a stream is: the whole file answers as it always did.
    const std::string bytes = readAll(in);
    return lengthOf(bytes, bytes);
}

} // namespace

double SilentAudio::now() const {
    return TimeState::current() ? Time::unscaledTime() : 0;
}

std::shared_ptr<SoundData> SilentAudio::load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    return std::make_shared<SilentSound>(file.filename().string(), oggSeconds(file));
}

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

void SilentAudio::pause(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size() || !isPlaying(voice)) return;
    m_voices[voice].paused = true;
    m_voices[voice].pausedAt = now();
}

void SilentAudio::resume(int voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= m_voices.size() || !m_voices[voice].paused) return;
    auto& v = m_voices[voice];
    v.paused = false;
    v.startedAt += now() - v.pausedAt;
}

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
