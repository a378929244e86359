/*
 * Turns two-letter country codes into emoji text and has the text cache draw each as a bitmap,
 * which becomes one sprite per country. The drawing can be spread over steps before the scene is
 * built; the sprites are then made from the bitmaps the cache already holds. Both paths share one
 * code list and one request builder.
 */
#include "content/screens/Flags.h"

#include "platform/ui/Sprite.h"
#include "platform/ui/TextCache.h"

#include <array>
#include <utility>

namespace velmora {

using namespace korvel;

namespace {

constexpr std::array kCountries = {"us", "vn", "gb", "de", "fr", "es", "it", "pt", "nl", "be", "ch", "at", "se", "no",
                                   "dk", "fi", "ie", "pl", "cz", "hu", "ro", "gr", "tr", "ua", "ru", "il", "eg", "sa",
                                   "ae", "za", "ng", "ke", "in", "pk", "bd", "th", "my", "sg", "id", "ph", "cn", "tw",
                                   "hk", "jp", "kr", "au", "nz", "ca", "mx", "br", "ar", "cl", "co", "pe"};
constexpr float kFlagPixels = 64;

/// The two regional indicator symbols that spell a country code.
std::string flagText(std::string_view code) {
    // Codes must be lower-case ASCII. For "us", 'u' gives 0x1F1E6 + 20 = 0x1F1FA, written as the
    // UTF-8 bytes F0 9F 87 BA. The first byte can be fixed because these code points all lie in
    // the same four-byte range.
    std::string text;
    for (char letter : code) {
        const auto point = static_cast<std::uint32_t>(0x1F1E6 + (letter - 'a'));
        text += static_cast<char>(0xF0);
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    return text;
}

// Preparation and lookup must ask for the same text, colour and size, or the bitmaps drawn ahead
// would not be the ones looked up.
TextRequest flagRequest(std::string_view code) {
    TextRequest request;
    request.runs.push_back({flagText(code), Color(1)});
    request.style.pixelSize = kFlagPixels;
    return request;
}

} // namespace

std::vector<FlagSprite> emojiFlags() {
    std::vector<FlagSprite> flags;
    TextCache* cache = TextCache::current();
    if (!cache) return flags;
    for (const char* code : kCountries) {
        auto bitmap = cache->get(flagRequest(code));
        // A country without a drawable glyph is left out, so a position in the result need not
        // match one in kCountries.
        if (!bitmap || bitmap->width == 0) continue;
        auto sprite = std::make_shared<Sprite>();
        sprite->texture.bitmap = bitmap;
        sprite->pixelSize = {bitmap->width, bitmap->height};
        flags.push_back({code, sprite});
    }
    return flags;
}

std::vector<std::function<void()>> flagPreparation() {
    // A flag takes about a millisecond to draw from the colour font: a few a frame keep each frame short.
    constexpr std::size_t kFlagsPerStep = 9;
    std::vector<TextRequest> requests;
    for (const char* code : kCountries) requests.push_back(flagRequest(code));
    return TextCache::preparation(std::move(requests), kFlagsPerStep);
}

} // namespace velmora
