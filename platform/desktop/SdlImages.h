#pragma once
// Reads PNG, JPEG and SVG files into pixels through SDL_image, and writes screenshots as PNG.

#include "platform/render/Texture.h"

#include <string>

namespace korvel {

class SdlImageDecoder final : public ImageDecoder {
public:
    PixelImage decode(const std::string& path, int svgHeight, std::string& error) override;
};

/// Writes the image as a PNG file; false, with the reason in `error`, when that fails.
bool savePng(const PixelImage& image, const std::string& path, std::string& error);

} // namespace korvel
