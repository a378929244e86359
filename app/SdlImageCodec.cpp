/*
 * Forwards both directions to the desktop image functions.
 */
#include "app/SdlImageCodec.h"

#include "platform/desktop/SdlImages.h"

namespace velmora {

std::optional<korvel::PixelImage> SdlImageCodec::decode(std::string_view bytes) const {
    std::string error;
    korvel::PixelImage image = korvel::decodeImageBytes(bytes, error);
    // An empty picture is the sign of failure; the error text is dropped.
    if (image.empty()) return std::nullopt;
    return image;
}

std::optional<std::string> SdlImageCodec::encodePng(const korvel::PixelImage& image) const {
    return korvel::encodePng(image);
}

} // namespace velmora
