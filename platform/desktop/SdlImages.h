#pragma once
// Reads PNG, JPEG and SVG files and bytes into pixels through SDL_image, and writes PNG files and bytes.

#include "platform/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

class SdlImageDecoder final : public ImageDecoder {
public:
    PixelImage decode(const std::string& path, int svgHeight, std::string& error) override;
};

/// The picture in PNG or JPEG bytes; an empty image, with the reason in `error`, when they do not decode.
PixelImage decodeImageBytes(std::string_view bytes, std::string& error);

/// Writes the image as a PNG file; false, with the reason in `error`, when that fails.
bool savePng(const PixelImage& image, const std::string& path, std::string& error);

/// The image as PNG bytes; nothing when its size and pixels disagree or encoding fails.
std::optional<std::string> encodePng(const PixelImage& image);

} // namespace korvel
