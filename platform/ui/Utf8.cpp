/*
 * Steps through UTF-8 text one code point at a time with utf8proc. Counting and cutting both rest
 * on next, so length, decode and byteOffset agree on what one character is, malformed bytes
 * included. prefix, erase and insert turn character indexes into byte offsets first and then cut
 * on those, so each call walks the text from its front.
 */
#include "platform/ui/Utf8.h"

#include <utf8proc.h>

namespace korvel::utf8 {

namespace {

/// The length in bytes of the character at the front, and its code point (U+FFFD when malformed).
std::pair<std::size_t, char32_t> next(std::string_view text) {
    utf8proc_int32_t codePoint = 0;
    const auto read = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &codePoint);
    // utf8proc answers a negative code for bad input. Stepping over one byte keeps the callers'
    // loops moving; a step of zero would never end. Callers pass non-empty text, so the one byte
    // exists.
    if (read <= 0) return {1, U'\uFFFD'};
    return {static_cast<std::size_t>(read), static_cast<char32_t>(codePoint)};
}

} // namespace

std::vector<char32_t> decode(std::string_view text) {
    std::vector<char32_t> codePoints;
    while (!text.empty()) {
        const auto [bytes, codePoint] = next(text);
        codePoints.push_back(codePoint);
        text.remove_prefix(bytes);
    }
    return codePoints;
}

std::string encode(char32_t codePoint) {
    // Four bytes hold the longest UTF-8 form. A value above U+10FFFF writes none and gives an
    // empty string.
    utf8proc_uint8_t buffer[4];
    const auto written = utf8proc_encode_char(static_cast<utf8proc_int32_t>(codePoint), buffer);
    return {reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(written)};
}

std::string encode(const std::vector<char32_t>& codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) text += encode(codePoint);
    return text;
}

std::size_t length(std::string_view text) {
    std::size_t count = 0;
    while (!text.empty()) {
        text.remove_prefix(next(text).first);
        ++count;
    }
    return count;
}

std::size_t byteOffset(std::string_view text, std::size_t characterIndex) {
    std::size_t offset = 0;
    // Stopping at the text's end is what clamps a large index. For "aéb" and index 2 the steps are
    // 1 and 2 bytes, giving offset 3.
    for (std::size_t i = 0; i < characterIndex && offset < text.size(); ++i) offset += next(text.substr(offset)).first;
    return offset;
}

std::string prefix(std::string_view text, std::size_t count) {
    return std::string(text.substr(0, byteOffset(text, count)));
}

std::string erase(std::string_view text, std::size_t index, std::size_t count) {
    const std::size_t from = byteOffset(text, index);
    // The second walk starts at the cut, so its result is relative to from. Erasing one character
    // at index 1 of "aéb" gives from 1 and to 3, leaving "ab".
    const std::size_t to = from + byteOffset(text.substr(from), count);
    return std::string(text.substr(0, from)) + std::string(text.substr(to));
}

std::string insert(std::string_view text, std::size_t index, std::string_view inserted) {
    const std::size_t at = byteOffset(text, index);
    return std::string(text.substr(0, at)) + std::string(inserted) + std::string(text.substr(at));
}

} // namespace korvel::utf8
