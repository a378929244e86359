/*
 * Paints a test card in memory and wraps it in a new texture. testAdPicture fills the pixels one
 * at a time through put, then asks TextCache for up to three bitmaps of text, which stamp blends
 * over the card. Pixels are four bytes each, row after row. The card has to be filled before the
 * text, because blending reads what is already there.
 */
#include "platform/standins/TestAdPicture.h"

#include "platform/render/Color.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UiDrawList.h"

#include <algorithm>

namespace korvel {
namespace {

constexpr std::uint32_t kAds = 0xFF8A2B;
constexpr std::uint32_t kCard = 0xFFF8EC;
constexpr std::uint32_t kInk = 0x1E2850;
constexpr int kBorder = 10;

// Blends by alpha and truncates: 255 under a channel of 30 at alpha 128 gives 127 + 15.06, stored
// as 142. It checks no bounds, so x and y must lie inside the image.
void put(PixelImage& image, int x, int y, std::uint32_t rgbValue, std::uint8_t alpha = 255) {
    std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x) * 4];
    const float a = alpha / 255.0f;
    const std::uint8_t rgbBytes[] = {std::uint8_t(rgbValue >> 16), std::uint8_t(rgbValue >> 8), std::uint8_t(rgbValue)};
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] * (1 - a) + rgbBytes[c] * a);
    p[3] = 255;
}

void stamp(PixelImage& image, const UiBitmap& text, int top) {
    const int left = (image.width - text.width) / 2;
    for (int y = 0; y < text.height; ++y)
        for (int x = 0; x < text.width; ++x) {
            const int tx = left + x;
            const int ty = top + y;
            // Text wider than the picture loses both ends: 300 on 256 starts at -22, so its
            // columns 22 to 277 land.
            if (tx < 0 || ty < 0 || tx >= image.width || ty >= image.height) continue;
            const std::uint8_t* s = &text.pixels[(static_cast<std::size_t>(y) * text.width + x) * 4];
            if (s[3] == 0) continue;
            put(image, tx, ty, std::uint32_t(s[0]) << 16 | std::uint32_t(s[1]) << 8 | s[2], s[3]);
        }
}

} // namespace

TexturePtr testAdPicture(const std::string& network, const std::string& placement, int width, int height) {
    PixelImage image;
    image.width = width;
    image.height = height;
    image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool edge = x < kBorder || y < kBorder || x >= width - kBorder || y >= height - kBorder;
            put(image, x, y, edge ? kAds : kCard);
        }
    if (auto* cache = TextCache::current()) {
        const auto line = [&](const std::string& text, float size, std::uint32_t colour, int top) {
            TextRequest request;
            request.runs.push_back({text, rgb(colour)});
            request.style.pixelSize = size;
            if (auto bitmap = cache->get(request)) stamp(image, *bitmap, top);
        };
        // For 640 by 360, big is 86.4 and the lines start at rows 77, 188 and 236.
        const float big = static_cast<float>(std::min(width, height)) * 0.24f;
        line("Test ad", big, kAds, height / 2 - static_cast<int>(big * 1.2f));
        line(network, big * 0.42f, kInk, height / 2 + static_cast<int>(big * 0.1f));
        line(placement, big * 0.32f, kInk, height / 2 + static_cast<int>(big * 0.65f));
    }
    return std::make_shared<Texture>(std::move(image));
}

} // namespace korvel
