#include "platform/audio/OggLength.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace korvel {
namespace {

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

} // namespace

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

} // namespace korvel
