#pragma once
// Pictures in and out of PNG and JPEG bytes, through SDL_image.

#include "sdk/core/Texture2D.h"

namespace velmora {

class SdlImageCodec final : public korvel::ImageCodec {
public:
    [[nodiscard]] std::optional<korvel::Texture2D> decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> encodePng(const korvel::Texture2D& texture) const override;
};

} // namespace velmora
