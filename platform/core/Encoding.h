#pragma once
// Byte encodings for addresses, request bodies, cache names and hashes. All work on the bytes of UTF-8 text.

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

/// For a value inside an address (a query value, a path segment): letters, digits and - . _ ~ stay; every other
/// byte becomes "%" and two upper-case hexadecimal digits.
[[nodiscard]] std::string percentEncodeComponent(std::string_view text);

/// For a form request body: letters, digits and ( ) * - . _ ~ stay; a space becomes "%20" and every other byte
/// "%" and two lower-case hexadecimal digits. The event-log server reads bodies in exactly this form.
[[nodiscard]] std::string percentEncodeForm(std::string_view text);

enum class PlusSign { Kept, MeansSpace };

/// Undoes either encoding (hexadecimal digits of either case). A "%" not followed by two hexadecimal digits gives
/// nullopt. A form body was written with "+" for spaces by some senders; MeansSpace reads it so.
[[nodiscard]] std::optional<std::string> percentDecode(std::string_view text, PlusSign plus = PlusSign::Kept);

/// Standard Base64 with "+" and "/" and "=" padding.
[[nodiscard]] std::string base64Encode(std::string_view bytes);
/// nullopt unless the text is whole Base64: a multiple of four characters, padding only at the end.
[[nodiscard]] std::optional<std::string> base64Decode(std::string_view text);

/// Two lower-case hexadecimal digits for every byte.
[[nodiscard]] std::string hexLower(std::string_view bytes);

/// The MD5 digest as 32 lower-case hexadecimal digits.
[[nodiscard]] std::string md5Hex(std::string_view bytes);

} // namespace korvel
