/*
 * Builds a texture's smaller levels by halving the picture again and again, each level made from
 * the one before it and uploaded at once. Sides that are both even take a quick integer mean; any
 * odd side sends the whole level through a bilinear filter in floats.
 */
#include "platform/desktop/MipChain.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace korvel::gl {

namespace {

/// Even sizes, the common case and the costly one for big pictures: the rounded mean of each 2 x 2 block.
void meanOfBlocks(const PixelImage& image, PixelImage& out) {
    const std::size_t row = static_cast<std::size_t>(image.width) * 4;
    for (int y = 0; y < out.height; ++y) {
        const std::uint8_t* top = &image.pixels[static_cast<std::size_t>(2 * y) * row];
        const std::uint8_t* bottom = top + row;
        std::uint8_t* to = &out.pixels[static_cast<std::size_t>(y) * out.width * 4];
        for (int x = 0; x < out.width * 4; ++x) {
            // Steps over two source texels for each one written, keeping the channel: x = 5, the
            // green of the second texel, gives 9, and 13 is the green beside it.
            const int at = (x / 4) * 8 + x % 4;
            // The 2 makes the division round to nearest; four times 255 still comes to 255.
            to[x] = static_cast<std::uint8_t>((top[at] + top[at + 4] + bottom[at] + bottom[at + 4] + 2) / 4);
        }
    }
}

} // namespace

PixelImage halved(const PixelImage& image) {
    PixelImage out;
    out.width = std::max(1, image.width / 2);
    out.height = std::max(1, image.height / 2);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    if (image.width % 2 == 0 && image.height % 2 == 0) {
        meanOfBlocks(image, out);
        return out;
    }
    const float scaleX = static_cast<float>(image.width) / static_cast<float>(out.width);
    const float scaleY = static_cast<float>(image.height) / static_cast<float>(out.height);
    // Clamped because the sample's right or lower neighbour can lie past the edge: a side of 1
    // asks for texel 1 as well as 0.
    const auto texel = [&](int x, int y, int channel) {
        x = std::clamp(x, 0, image.width - 1);
        y = std::clamp(y, 0, image.height - 1);
        return static_cast<float>(image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4 + channel]);
    };
    for (int y = 0; y < out.height; ++y) {
        const float sy = (static_cast<float>(y) + 0.5f) * scaleY - 0.5f;
        const int y0 = static_cast<int>(std::floor(sy));
        const float fy = sy - static_cast<float>(y0);
        for (int x = 0; x < out.width; ++x) {
            // The centre of the new texel in source texels. From 5 across to 2 the scale is 2.5,
            // so x = 0 samples at 0.75: a quarter of texel 0 and three quarters of texel 1.
            const float sx = (static_cast<float>(x) + 0.5f) * scaleX - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx));
            const float fx = sx - static_cast<float>(x0);
            std::uint8_t* to = &out.pixels[(static_cast<std::size_t>(y) * out.width + x) * 4];
            for (int c = 0; c < 4; ++c) {
                const float top = texel(x0, y0, c) * (1 - fx) + texel(x0 + 1, y0, c) * fx;
                const float bottom = texel(x0, y0 + 1, c) * (1 - fx) + texel(x0 + 1, y0 + 1, c) * fx;
                to[c] = static_cast<std::uint8_t>(std::lround(top * (1 - fy) + bottom * fy));
            }
        }
    }
    return out;
}

void uploadSmallerLevels(const PixelImage& base) {
    PixelImage level = halved(base);
    // A side that reaches 1 stays there while the other goes on shrinking, so the loop ends: a
    // base of 6 x 4 gives 3 x 2, then 1 x 1.
    for (GLint index = 1;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     level.pixels.data());
        if (level.width == 1 && level.height == 1) return;
        level = halved(level);
    }
}

} // namespace korvel::gl
