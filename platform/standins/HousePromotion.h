#pragma once
// The makers' own promotion server: the list of their other games that the remote configuration carries, and the
// pictures it points at, drawn here. A default build shows these in its cross-promotion places.

#include "platform/render/PixelImage.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

struct HousePromotion {
    static constexpr std::string_view kBase = "https://promo.velmora.invalid/";
    /// The remote key that carries the list.
    static constexpr std::string_view kRemoteKey = "cf_game_promo_android";

    /// The list as the remote configuration sends it: a JSON object with the array "games".
    [[nodiscard]] static std::string catalogue();
    /// The picture at a path of the list ("/tower/h.png", "/tower/v.png", "/tower/icon.png"); nothing for
    /// any other path.
    [[nodiscard]] static std::optional<PixelImage> picture(std::string_view path);
};

} // namespace korvel
