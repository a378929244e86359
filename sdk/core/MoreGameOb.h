#pragma once
// One entry of the more-games list, and the record of one own full-screen promotion; both with a short text form.

#include "platform/render/Texture.h"

#include <string>

namespace korvel {

struct MoreGameOb {
    std::string gameName;
    std::string icon;
    std::string gameId;
    int playOnClient = 0;
    int isStatic = 0;
    std::string playAbleAds;
    std::string linkStore;

    [[nodiscard]] std::string ToString() const;
    /// False for a text too short, of too few parts, or with a number part that is not a whole integer.
    bool fromString(const std::string& data);
};

struct MyOpenAdsOb {
    int idOb = 0;
    std::string linkAds;
    std::string gameId;
    TexturePtr texture;

    [[nodiscard]] std::string ToString() const;
    bool fromString(const std::string& data);
};

} // namespace korvel
