/*
 * Converts between text and numbers and does the basic work on UTF-8 strings: splitting, joining,
 * trimming, case mapping, counting and replacing. Number parsing trims blanks first and then
 * demands that the whole rest be read, giving nullopt otherwise. Character positions are found by
 * stepping over UTF-8 continuation bytes, so charCount and substring walk the text from its start.
 * Functions that return a string_view of their input, such as trim and substring, copy nothing,
 * and the caller must keep the source text alive.
 */
#include "platform/core/Text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace korvel {
namespace {

constexpr bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
constexpr bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool isContinuation(char c) {
    // UTF-8 bytes after the first of a character have the form 10xxxxxx.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

template <class T>
std::optional<T> parseInteger(std::string_view text) {
    text = trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    for (char c : text)
        if (!isDigit(c)) return std::nullopt;
    using Magnitude = std::make_unsigned_t<T>;
    // Read unsigned, because the lowest value of T has a magnitude one above its highest: for int,
    // "-2147483648" needs 2147483648, which int can't hold.
    Magnitude magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const Magnitude limit = static_cast<Magnitude>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    if (magnitude > limit) return std::nullopt;
    // The negation is done in unsigned arithmetic, where it wraps instead of overflowing, so the
    // lowest value converts as well.
    return negative ? static_cast<T>(Magnitude{0} - magnitude) : static_cast<T>(magnitude);
}

template <class T>
std::optional<T> parseReal(std::string_view text) {
    text = trim(text);
    // The reader takes a "-" itself but no "+"; after a "+" only the number may follow.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number outside the type's range, such as "1e999", sets an error and gives nullopt; so do
    // leftover characters, as in "5x". The words "inf" and "nan" are read as numbers.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// `plainExponentLimit` is the first power of ten written in scientific form: one past the type's reliable digits.
template <class T>
std::string formatShortest(T value, int plainExponentLimit) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same value. The
    // rest only rearranges them: 1234.5 comes as "1.2345e+03", is taken apart into digits "12345"
    // and exponent 3, and leaves as "1234.5".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));

    std::string out;
    if (scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    const std::size_t e = scientific.find('e');
    std::string digits(1, scientific.front());
    // With a single digit there is no point and 'e' stands at index 1; otherwise the further
    // digits start after the point, at index 2.
    if (e > 1) digits += scientific.substr(2, e - 2);
    const int exponent = (scientific[e + 1] == '-' ? -1 : 1) * *parseInt(scientific.substr(e + 2));

    // Small values stay plain down to 0.0001 (exponent -4, three zeros after the point); 0.00001
    // becomes "1E-05".
    if (exponent >= -4 && exponent < plainExponentLimit) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out += digits;
            return out;
        }
        // The decimal point goes after this many digits.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // Too few digits to reach the point, so zeros fill up: 1200 has digits "12" and four whole
        // places, which gives "12" plus "00".
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
        } else {
            out += std::string_view(digits).substr(0, whole);
            out += '.';
            out += std::string_view(digits).substr(whole);
        }
        return out;
    }
    out += digits.front();
    if (digits.size() > 1) {
        out += '.';
        out += std::string_view(digits).substr(1);
    }
    // The exponent has a sign and at least two digits: "1E+07", but "1E+100".
    out += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out;
}

/// The byte offset after `chars` characters from `offset`, or the text's size.
std::size_t advanceChars(std::string_view text, std::size_t offset, std::size_t chars) {
    // Each round takes one byte whatever it is, then the continuation bytes behind it. Damaged
    // text therefore still moves forward, and a stray continuation byte at the offset counts as
    // the start of a character.
    for (; chars > 0 && offset < text.size(); --chars) {
        ++offset;
        while (offset < text.size() && isContinuation(text[offset])) ++offset;
    }
    return offset;
}

enum class Case { Lower, Upper };

// Maps one code point to one code point, without regard to language or neighbouring letters. ASCII
// is handled directly and the rest goes through utf8proc.
std::string mapCase(std::string_view text, Case target) {
    const bool upper = target == Case::Upper;
    std::string out;
    out.reserve(text.size());
    const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (static_cast<unsigned char>(c) < 0x80) {
            if (upper && c >= 'a' && c <= 'z')
                out += static_cast<char>(c - 'a' + 'A');
            else if (!upper && c >= 'A' && c <= 'Z')
                out += static_cast<char>(c - 'A' + 'a');
            else
                out += c;
            ++i;
            continue;
        }
        utf8proc_int32_t codePoint = 0;
        const auto length = utf8proc_iterate(bytes + i, static_cast<utf8proc_ssize_t>(text.size() - i), &codePoint);
        if (length <= 0) {
            out += c; // A damaged byte goes through untouched.
            ++i;
            continue;
        }
        // The library upper-cases a sharp s to the capital sharp s, which Unicode's own simple mapping does not.
        constexpr utf8proc_int32_t kSharpS = 0xDF;
        if (codePoint != kSharpS || !upper)
            codePoint = upper ? utf8proc_toupper(codePoint) : utf8proc_tolower(codePoint);
        utf8proc_uint8_t encoded[4];
        const auto written = utf8proc_encode_char(codePoint, encoded);
        out.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(written));
        // Advances by the length read, not the length written, as the two cases of a letter can
        // take different numbers of bytes.
        i += static_cast<std::size_t>(length);
    }
    return out;
}

} // namespace

std::optional<int> parseInt(std::string_view text) {
    return parseInteger<int>(text);
}
std::optional<std::int64_t> parseInt64(std::string_view text) {
    return parseInteger<std::int64_t>(text);
}
std::optional<float> parseFloat(std::string_view text) {
    return parseReal<float>(text);
}
std::optional<double> parseDouble(std::string_view text) {
    return parseReal<double>(text);
}

double roundHalfEven(double value) {
    double whole = 0;
    const double fraction = std::modf(value, &whole);
    // Only exact halves need care. 2.5 has the even whole part 2 and stays there; 3.5 has 3 and
    // moves away from zero to 4; -3.5 likewise becomes -4.
    if (std::fabs(fraction) != 0.5) return std::round(value);
    return std::fmod(whole, 2.0) == 0 ? whole : whole + std::copysign(1.0, value);
}

std::optional<int> roundToInt(double value) {
    const double rounded = roundHalfEven(value);
    // Checked before the cast, which is undefined outside int's range. The test is written as a
    // negated "in range" so that NaN, which fails both comparisons, gives nullopt too.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()))
        return std::nullopt;
    return static_cast<int>(rounded);
}

std::string formatFloat(float value) {
    // 1234567 has exponent 6 and is written plain; 10000000 has exponent 7 and becomes "1E+07".
    return formatShortest(value, 7);
}
std::string formatDouble(double value) {
    return formatShortest(value, 15);
}

std::string_view boolText(bool value) {
    return value ? "True" : "False";
}

std::vector<std::string> split(std::string_view text, char separator, SplitMode mode) {
    return split(text, std::string_view(&separator, 1), mode);
}

std::vector<std::string> split(std::string_view text, std::string_view separator, SplitMode mode) {
    std::vector<std::string> pieces;
    const auto add = [&](std::string_view piece) {
        if (mode == SplitMode::KeepEmpty || !piece.empty()) pieces.emplace_back(piece);
    };
    // An empty separator would be found at the same place forever, so the text is taken as one
    // piece.
    if (separator.empty()) {
        add(text);
        return pieces;
    }
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        add(text.substr(start, at - start));
        start = at + separator.size();
    }
    // What follows the last separator is a piece as well: "a,,b," split at commas gives "a", "",
    // "b", "" with KeepEmpty, and an empty text gives one empty piece.
    add(text.substr(start));
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += separator;
        out += pieces[i];
    }
    return out;
}

std::string_view trim(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string toLower(std::string_view text) {
    return mapCase(text, Case::Lower);
}
std::string toUpper(std::string_view text) {
    return mapCase(text, Case::Upper);
}

std::size_t charCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count) offset = advanceChars(text, offset, 1);
    return count;
}

std::string_view substring(std::string_view text, std::size_t start, std::size_t count) {
    // A start past the end stops at the text's size, so the result is empty and substr can't
    // throw.
    const std::size_t begin = advanceChars(text, 0, start);
    const std::size_t end = count == std::string_view::npos ? text.size() : advanceChars(text, begin, count);
    return text.substr(begin, end - begin);
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) return std::string(text);
    std::string out;
    std::size_t start = 0;
    for (std::size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out += text.substr(start, at - start);
        out += to;
        // The search goes on behind the match in the source, so inserted text is never searched
        // again: replacing "aa" with "a" in "aaa" gives "aa".
        start = at + from.size();
    }
    out += text.substr(start);
    return out;
}

} // namespace korvel
