/*
 * Encodes and decodes bytes as percent text, Base64 and hexadecimal, and hashes them with MD5
 * through OpenSSL. Both percent encoders run one shared loop and differ in the digit case and in
 * the bytes they keep; percentDecode reads either form. Input is handled byte by byte, so a UTF-8
 * character of several bytes becomes several escapes.
 */
#include "platform/core/Encoding.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace korvel {
namespace {

constexpr char kLowerHex[] = "0123456789abcdef";
constexpr char kUpperHex[] = "0123456789ABCDEF";

// Plain ASCII ranges, unlike std::isalnum, don't change with the locale.
constexpr bool isAlphanumeric(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

template <class KeepsByte>
std::string percentEncode(std::string_view text, const char* hex, KeepsByte keeps) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // char may be signed; without the cast a byte from 0x80 up would shift to a negative index
        // into hex. 0xC3 gives the digits C and 3.
        const auto byte = static_cast<unsigned char>(c);
        if (keeps(byte)) {
            out += c;
        } else {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 0x0F];
        }
    }
    return out;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool isBase64Char(char c) {
    return isAlphanumeric(static_cast<unsigned char>(c)) || c == '+' || c == '/';
}

} // namespace

std::string percentEncodeComponent(std::string_view text) {
    return percentEncode(text, kUpperHex, [](unsigned char c) {
        return isAlphanumeric(c) || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

std::string percentEncodeForm(std::string_view text) {
    return percentEncode(text, kLowerHex, [](unsigned char c) {
        return isAlphanumeric(c) || c == '(' || c == ')' || c == '*' || c == '-' || c == '.' || c == '_' || c == '~';
    });
}

std::optional<std::string> percentDecode(std::string_view text, PlusSign plus) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Only a plus in the input is read as a space; an escaped "%2B" still decodes to "+".
        if (c == '+' && plus == PlusSign::MeansSpace) {
            out += ' ';
        } else if (c == '%') {
            // Both digits must exist: for the text "%4", 0 + 2 reaches the size 2 and the text is
            // refused.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = hexValue(text[i + 1]);
            const int low = hexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::string base64Encode(std::string_view bytes) {
    // Every started group of three bytes takes four characters: 4 bytes give 4 * (6 / 3) = 8. The
    // encoder also writes a closing zero, which lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> base64Decode(std::string_view text) {
    // The library's decoder skips blanks at the ends and keeps the padding's zero bytes, so the shape is checked here.
    if (text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
    for (std::size_t i = 0; i < text.size() - padding; ++i)
        if (!isBase64Char(text[i])) return std::nullopt;
    std::string out(text.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // "TQ==" decodes to three bytes, two of them zeros from the padding, so 3 - 2 leaves the one
    // byte "M".
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

std::string hexLower(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        out += kLowerHex[byte >> 4];
        out += kLowerHex[byte & 0x0F];
    }
    return out;
}

std::string md5Hex(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Reports success as 1 and sets length to the digest's 16 bytes, hence 32 digits.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("MD5 is not available from the crypto library");
    return hexLower(std::string_view(reinterpret_cast<const char*>(digest), length));
}

} // namespace korvel
