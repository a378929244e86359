#pragma once
// Turns downloaded image files into pixels and pixels into PNG bytes. The app installs the implementation.

#include "platform/render/PixelImage.h"

#include <optional>
#include <string>
#include <string_view>

namespace korvel {

class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    /// PNG or JPEG bytes; nothing when they are not a readable picture.
    [[nodiscard]] virtual std::optional<PixelImage> decode(std::string_view bytes) const = 0;
    /// Nothing when the image cannot be encoded.
    [[nodiscard]] virtual std::optional<std::string> encodePng(const PixelImage& image) const = 0;
};

} // namespace korvel
