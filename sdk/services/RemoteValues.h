#pragma once
// Conversions of remote values, shared by the steps of the configuration parse. Each raises ConfigError for a value
// it cannot convert; the parse's one guard catches it, so that a bad value ends the parse with what was applied so
// far kept.

#include "platform/core/Json.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvel {

class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A remote value's text; empty for a key the server does not hold.
using RemoteText = std::function<std::string(std::string_view key)>;

/// A number to the nearest 32-bit integer (half to even), an integer text, true/false as 1/0, null as 0.
[[nodiscard]] int remoteInt(const JsonValue& value, std::string_view name);
/// remoteInt, in seconds, to milliseconds held to 32 bits.
[[nodiscard]] int remoteMillis(const JsonValue& value, std::string_view name);
/// A JSON string; null is the empty text.
[[nodiscard]] std::string remoteString(const JsonValue& value, std::string_view name);
/// A JSON object, or null (nullptr).
[[nodiscard]] const JsonValue* remoteObject(const JsonValue& value, std::string_view name);
/// The whole text as a JSON object.
[[nodiscard]] JsonValue decodeRemoteObject(std::string_view text, std::string_view key);
/// A whole-text 64-bit integer whose low 32 bits are kept.
[[nodiscard]] int remoteTextInt(std::string_view text, std::string_view key);
/// A whole-text finite number.
[[nodiscard]] double remoteTextNumber(std::string_view text, std::string_view key);

} // namespace korvel
