#pragma once
// Text and number helpers that ignore the process's locale. Texts are UTF-8; lengths and cuts count characters
// (code points), never bytes, and never split a multi-byte sequence.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// A whole-text integer: blanks around it and one leading "+" or "-" are allowed, nothing else. "5.0", "5x", ""
/// and values out of range give nullopt.
[[nodiscard]] std::optional<int> parseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> parseInt64(std::string_view text);

/// A whole-text decimal number ("1.5", "-2", ".5", "1e3", "inf", "nan"), blanks around it and a sign allowed.
/// The separator is always "."; values out of range give nullopt.
[[nodiscard]] std::optional<float> parseFloat(std::string_view text);
[[nodiscard]] std::optional<double> parseDouble(std::string_view text);

/// Rounds to the nearest integer, halves to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
[[nodiscard]] double roundHalfEven(double value);
/// roundHalfEven into an int; nullopt for NaN and for results outside the int range.
[[nodiscard]] std::optional<int> roundToInt(double value);

/// The shortest text that reads back to the same value. Plain digits for ordinary magnitudes ("0.1", "100",
/// "-0.0001"); scientific with a capital E and a signed two-digit exponent beyond them ("1E+07" for a float,
/// "1E+15" for a double, "1E-05"). Non-finite values give "NaN", "Infinity" and "-Infinity".
[[nodiscard]] std::string formatFloat(float value);
[[nodiscard]] std::string formatDouble(double value);

/// "True" or "False".
[[nodiscard]] std::string_view boolText(bool value);

enum class SplitMode { KeepEmpty, DropEmpty };

/// Cuts at every separator. With KeepEmpty an empty text gives one empty piece and "a,,b" three pieces; with
/// DropEmpty the empty pieces are left out. An empty string separator leaves the text whole.
[[nodiscard]] std::vector<std::string> split(std::string_view text, char separator,
                                             SplitMode mode = SplitMode::KeepEmpty);
[[nodiscard]] std::vector<std::string> split(std::string_view text, std::string_view separator,
                                             SplitMode mode = SplitMode::KeepEmpty);
[[nodiscard]] std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Without the ASCII blanks (space, tab, line feed, carriage return, vertical tab, form feed) at either end.
[[nodiscard]] std::string_view trim(std::string_view text);

/// Case mapping by Unicode's simple one-to-one rules, the same on every device whatever its language.
[[nodiscard]] std::string toLower(std::string_view text);
[[nodiscard]] std::string toUpper(std::string_view text);

/// The number of characters. A character is a lead byte with the continuation bytes after it, so even a damaged text
/// is never cut inside a run of continuation bytes.
[[nodiscard]] std::size_t charCount(std::string_view text);
/// Up to `count` characters from character `start`; empty when start lies past the end.
[[nodiscard]] std::string_view substring(std::string_view text, std::size_t start,
                                         std::size_t count = std::string_view::npos);
/// The first `count` characters, or the whole text when it is shorter.
[[nodiscard]] inline std::string_view cut(std::string_view text, std::size_t count) {
    return substring(text, 0, count);
}

/// Every occurrence of `from`, left to right and not overlapping, replaced by `to`. An empty `from` changes nothing.
[[nodiscard]] std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

[[nodiscard]] inline bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace korvel
