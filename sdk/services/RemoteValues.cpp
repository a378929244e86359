/*
 * Turns remote configuration values into plain C++ values, either from an already parsed JsonValue
 * or from raw text that must parse as a whole. Every failure leaves as a ConfigError that starts
 * with the caller's name for the value, so the log shows which setting was bad.
 */
#include "sdk/services/RemoteValues.h"

#include "platform/core/Text.h"
#include "sdk/services/ShowConditions.h"

#include <fmt/core.h>

#include <cmath>

namespace korvel {

namespace {

/// A rejected value goes into a log line; a remote value can be any length, so the line keeps its start alone.
constexpr std::size_t kShownCharacters = 200;

// Lengths are counted by charCount, not in bytes. A value of exactly 200 characters comes back
// whole; one of 201 is cut to 200 and followed by "... (201 characters)".
std::string shown(std::string_view value) {
    const std::size_t length = charCount(value);
    if (length <= kShownCharacters) return std::string(value);
    return fmt::format("{}... ({} characters)", cut(value, kShownCharacters), length);
}

} // namespace

int remoteInt(const JsonValue& value, std::string_view name) {
    const auto converted = value.toInt32();
    if (!converted) throw ConfigError(std::string(name) + " is not a 32-bit integer: " + shown(value.dump()));
    return *converted;
}

int remoteMillis(const JsonValue& value, std::string_view name) {
    return secondsToMillis(remoteInt(value, name));
}

std::string remoteString(const JsonValue& value, std::string_view name) {
    if (value.isNull()) return {};
    if (const auto* text = value.asString()) return *text;
    throw ConfigError(std::string(name) + " is not a text: " + shown(value.dump()));
}

// The result points at the caller's own value, not a copy, so it must not outlive that value. A
// nullptr means null was sent, which callers have to test before use.
const JsonValue* remoteObject(const JsonValue& value, std::string_view name) {
    if (value.isNull()) return nullptr;
    if (value.asObject()) return &value;
    throw ConfigError(std::string(name) + " is not an object: " + shown(value.dump()));
}

JsonValue decodeRemoteObject(std::string_view text, std::string_view key) {
    auto json = parseJson(text);
    if (!json) throw ConfigError(std::string(key) + " is not valid JSON");
    if (!json->asObject()) throw ConfigError(std::string(key) + " is not a JSON object");
    // Dereferencing the optional gives no implicit move on return, so without std::move the whole
    // JSON tree would be copied.
    return std::move(*json);
}

int remoteTextInt(std::string_view text, std::string_view key) {
    const auto value = parseInt64(text);
    if (!value) throw ConfigError(std::string(key) + " is not an integer: " + shown(text));
    // The casts through unsigned types wrap instead of failing on large values: 4294967297 becomes
    // 1, and 2147483648 becomes -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(*value)));
}

double remoteTextNumber(std::string_view text, std::string_view key) {
    const auto value = parseDouble(text);
    // Infinity and NaN are refused along with unreadable text, since a NaN would make later range
    // comparisons false.
    if (!value || !std::isfinite(*value))
        throw ConfigError(std::string(key) + " is not a finite number: " + shown(text));
    return *value;
}

} // namespace korvel
