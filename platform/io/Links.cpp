/*
 * Vets an address and hands it to the opener that the app installed. openUrl asks isOpenable first
 * and calls launch only on a yes; a refusal is logged in a shortened form with control characters
 * masked. install, current and the destructor share one static pointer, which does not own the
 * opener.
 */
#include "platform/io/Links.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvel {
namespace {

// Kept in lower case because sameScheme folds only the address's side: "HTTPS" matches "https",
// but an entry with a capital would match nothing.
constexpr std::array<std::string_view, 3> kSchemes = {"http", "https", "market"};
constexpr std::size_t kLoggedLength = 200;

Links*& installed() {
    static Links* links = nullptr;
    return links;
}

bool isControl(char c) {
    // Plain char may be signed: without the cast a UTF-8 byte such as 0xC3 would be negative,
    // hence below 0x20, and count as a control character.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameScheme(std::string_view scheme, std::string_view known) {
    return scheme.size() == known.size() &&
           std::equal(scheme.begin(), scheme.end(), known.begin(), [](char a, char b) { return lower(a) == b; });
}

/// The address as it may go into one log line: control characters shown as '?', and cut short.
std::string loggable(std::string_view address) {
    std::string text(address.substr(0, kLoggedLength));
    std::replace_if(text.begin(), text.end(), isControl, '?');
    if (address.size() > kLoggedLength) text += "...";
    return text;
}

} // namespace

Links::~Links() {
    // An opener that was replaced before it died must not remove its successor.
    if (installed() == this) installed() = nullptr;
}

bool Links::isOpenable(std::string_view address) {
    if (std::any_of(address.begin(), address.end(), isControl)) return false;
    const auto colon = address.find(':');
    if (colon == std::string_view::npos) return false;
    const auto scheme = address.substr(0, colon);
    if (std::none_of(kSchemes.begin(), kSchemes.end(), [&](auto known) { return sameScheme(scheme, known); }))
        return false;
    // Each scheme needs an authority: "https:" alone or "https:/x" names no place.
    const auto rest = address.substr(colon + 1);
    return rest.size() > 2 && rest.starts_with("//") && rest[2] != '/';
}

bool Links::openUrl(std::string_view address) {
    if (!isOpenable(address)) {
        Log::warning("refused to open \"{}\": only http, https and market addresses are opened", loggable(address));
        return false;
    }
    launch(std::string(address));
    return true;
}

Links& Links::current() {
    if (!installed()) throw std::logic_error("no link opener is installed");
    return *installed();
}

void Links::install(Links* links) {
    installed() = links;
}

} // namespace korvel
