#pragma once
// RGBA pixels, 8 bits a channel, rows from the top. What screen capture returns and texture decoding yields.

#include <cstdint>
#include <vector>

namespace korvel {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // width * height * 4

    [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at (x, y) from the top left, as 0xRRGGBBAA.
    [[nodiscard]] std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
    }
};

} // namespace korvel
