#pragma once
// Counting and cutting UTF-8 text by characters (code points), never by bytes. Bad bytes count as one character each.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace korvel::utf8 {

/// The code points of a text; a malformed byte becomes U+FFFD.
std::vector<char32_t> decode(std::string_view text);
std::string encode(char32_t codePoint);
std::string encode(const std::vector<char32_t>& codePoints);
std::size_t length(std::string_view text);
/// The byte offset of character index (clamped to the end).
std::size_t byteOffset(std::string_view text, std::size_t characterIndex);
/// The first count characters.
std::string prefix(std::string_view text, std::size_t count);
/// Removes count characters starting at character index.
std::string erase(std::string_view text, std::size_t index, std::size_t count);
/// Inserts text before character index.
std::string insert(std::string_view text, std::size_t index, std::string_view inserted);

} // namespace korvel::utf8
