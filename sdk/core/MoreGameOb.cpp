/*
 * Writes two small records as comma-separated "key:value" text and reads them back. Parts are
 * recognised by their prefix, so their order is free, unknown ones are skipped and a repeated one
 * overrides the earlier. Nothing is escaped, so a value must not contain a comma; colons do no
 * harm. Each reader fills a fresh record and assigns it at the end, so a refused text leaves the
 * object as it was.
 */
#include "sdk/core/MoreGameOb.h"

#include "platform/core/Text.h"

namespace korvel {
namespace {

// Matches at the very start only and sets rest only on a match: "gid:42" with "gid:" gives "42".
bool startsWith(const std::string& part, std::string_view prefix, std::string& rest) {
    if (part.rfind(prefix, 0) != 0) return false;
    rest = part.substr(prefix.size());
    return true;
}

} // namespace

std::string MoreGameOb::ToString() const {
    std::string text = "name:" + gameName + ",icon:" + icon + ",gid:" + gameId +
                       ",play:" + std::to_string(playOnClient) + ",stic:" + std::to_string(isStatic) +
                       ",ads:" + playAbleAds;
    if (!linkStore.empty()) text += ",link:" + linkStore;
    return text;
}

bool MoreGameOb::fromString(const std::string& data) {
    if (charCount(data) <= 10) return false;
    const auto parts = split(data, ',');
    // ToString writes six parts, or seven with a link, so one may be missing; its field then keeps
    // the default.
    if (parts.size() < 5) return false;
    MoreGameOb read;
    for (const std::string& part : parts) {
        std::string v;
        if (startsWith(part, "name:", v))
            read.gameName = v;
        else if (startsWith(part, "icon:", v))
            read.icon = v;
        else if (startsWith(part, "gid:", v))
            read.gameId = v;
        else if (startsWith(part, "play:", v) || startsWith(part, "stic:", v)) {
            // Both prefixes share this branch; the first letter, "p" or "s", picks the field
            // afterwards.
            const auto number = parseInt(v);
            if (!number) return false;
            (part[0] == 'p' ? read.playOnClient : read.isStatic) = *number;
        } else if (startsWith(part, "ads:", v))
            read.playAbleAds = v;
        else if (startsWith(part, "link:", v))
            read.linkStore = v;
    }
    *this = std::move(read);
    return true;
}

std::string MyOpenAdsOb::ToString() const {
    std::string text = "id:" + std::to_string(idOb) + ",link:" + linkAds;
    if (!gameId.empty()) text += ",gid:" + gameId;
    return text;
}

bool MyOpenAdsOb::fromString(const std::string& data) {
    // An unset record writes "id:0,link:", exactly 10 characters, and is refused; one more
    // character passes.
    if (charCount(data) <= 10) return false;
    MyOpenAdsOb read;
    // The text form has no texture, so the current one is carried over; the assignment at the end
    // would otherwise drop it.
    read.texture = texture;
    for (const std::string& part : split(data, ',')) {
        std::string v;
        if (startsWith(part, "id:", v)) {
            const auto number = parseInt(v);
            if (!number) return false;
            read.idOb = *number;
        } else if (startsWith(part, "link:", v))
            read.linkAds = v;
        else if (startsWith(part, "gid:", v))
            read.gameId = v;
    }
    *this = std::move(read);
    return true;
}

} // namespace korvel
