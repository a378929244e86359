#pragma once
// The SDK's picture codec, on the desktop's SDL_image reader and writer.

#include "sdk/core/ImageCodec.h"

namespace velmora {

class SdlImageCodec final : public korvel::ImageCodec {
public:
    [[nodiscard]] std::optional<korvel::PixelImage> decode(std::string_view bytes) const override;
    [[nodiscard]] std::optional<std::string> encodePng(const korvel::PixelImage& image) const override;
};

} // namespace velmora
