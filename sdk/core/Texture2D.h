#pragma once
// A decoded picture in memory: what the image cache hands to its callers.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

struct Texture2D {
    int width = 0;
    int height = 0;
    std::string rgba; // width * height * 4 bytes, rows top to bottom
    FilterMode filterMode = FilterMode::Bilinear;
    WrapMode wrapMode = WrapMode::Repeat;
};

using TexturePtr = std::shared_ptr<Texture2D>;

/// Turns image files into textures and back. The app installs the implementation.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    /// PNG or JPEG bytes; nothing when they are not a readable picture.
    [[nodiscard]] virtual std::optional<Texture2D> decode(std::string_view bytes) const = 0;
    /// PNG bytes; nothing when the texture cannot be encoded.
    [[nodiscard]] virtual std::optional<std::string> encodePng(const Texture2D& texture) const = 0;
};

} // namespace korvel
