/*
 * Checks halved, which makes the next smaller mip level, on small grey images whose results can be
 * worked out by hand.
 */
#include "platform/desktop/MipChain.h"

#include <gtest/gtest.h>

namespace korvel::gl {
namespace {

// Spreads each grey value over red, green and blue with full alpha, so reds can later stand for
// the whole colour.
PixelImage image(int width, int height, std::vector<std::uint8_t> grey) {
    PixelImage out{width, height, {}};
    for (const std::uint8_t value : grey) out.pixels.insert(out.pixels.end(), {value, value, value, 255});
    return out;
}

std::vector<std::uint8_t> reds(const PixelImage& image) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) out.push_back(image.pixels[i]);
    return out;
}

// In the first case the left block is 0 + 100 + 50 + 51 = 201, a quarter of which rounds to 50;
// the right one, 41, gives 10. The column of four pairs up to 20 and 100, and a side of 1 stays 1.
TEST(MipChain, EachLevelHalvesTheSizeAndAveragesWhatItCovers) {
    const struct {
        PixelImage from;
        int width, height;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        // Even sizes: the rounded mean of each 2 x 2 block.
        {image(4, 2, {0, 100, 10, 10, 50, 51, 10, 11}), 2, 1, {50, 10}},
        // Odd sizes round down; the sample at each new texel's centre mixes its neighbours.
        {image(3, 1, {0, 90, 180}), 1, 1, {90}},
        {image(1, 4, {0, 40, 80, 120}), 1, 2, {20, 100}},
        {image(5, 5, std::vector<std::uint8_t>(25, 77)), 2, 2, {77, 77, 77, 77}},
        {image(1, 1, {33}), 1, 1, {33}},
    };
    for (const auto& c : cases) {
        const PixelImage half = halved(c.from);
        EXPECT_EQ(half.width, c.width);
        EXPECT_EQ(half.height, c.height);
        EXPECT_EQ(reds(half), c.expected) << c.from.width << " x " << c.from.height;
        for (std::size_t i = 3; i < half.pixels.size(); i += 4) EXPECT_EQ(half.pixels[i], 255);
    }
}

} // namespace
} // namespace korvel::gl
