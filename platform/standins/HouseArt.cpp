/*
 * Paints shapes and words into an RGBA byte buffer in software. Discs, boxes and text work out how
 * much of each pixel they cover and leave clipping and blending to put(), while gradient() writes
 * whole rows directly and so replaces what was there. Later shapes cover earlier ones, so callers
 * paint from back to front. Text comes as a bitmap from the current TextCache.
 */
#include "platform/standins/HouseArt.h"

#include "platform/ui/TextCache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace korvel {

PixelPainter::PixelPainter(int width, int height) {
    m_image.width = width;
    m_image.height = height;
    // Four bytes a pixel, all 255, which is opaque white. The cast comes first so that the product
    // is computed in size_t.
    m_image.pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
}

void PixelPainter::put(int x, int y, Color colour, float alpha) {
    // The clipping here lets the shapes loop over bounds that reach past the picture's edges.
    if (x < 0 || y < 0 || x >= m_image.width || y >= m_image.height || alpha <= 0) return;
    std::uint8_t* p = &m_image.pixels[(static_cast<std::size_t>(y) * m_image.width + x) * 4];
    // Colour parts run from 0 to 1 and bytes from 0 to 255. Black at alpha 0.5 over a byte of 255
    // gives 127.5, cut to 127.
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(p[c] * (1 - alpha) + colour[c] * 255 * alpha);
    p[3] = 255;
}

void PixelPainter::gradient(std::uint32_t top, std::uint32_t bottom) {
    for (int y = 0; y < m_image.height; ++y) {
        // Runs from 0 in the first row to 1 in the last; the max keeps a picture one row high from
        // dividing by zero.
        const float t = static_cast<float>(y) / static_cast<float>(std::max(1, m_image.height - 1));
        const Color colour = rgb(top) * (1 - t) + rgb(bottom) * t;
        // Opaque, so each pixel of the row is the same four bytes.
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        for (int c = 0; c < 3; ++c) bytes[c] = static_cast<std::uint8_t>(colour[c] * 255);
        std::uint8_t* row = &m_image.pixels[static_cast<std::size_t>(y) * m_image.width * 4];
        for (int x = 0; x < m_image.width; ++x) std::copy(bytes, bytes + 4, row + static_cast<std::ptrdiff_t>(x) * 4);
    }
}

void PixelPainter::disc(float cx, float cy, float radius, std::uint32_t colour, float alpha) {
    const Color shade = rgb(colour);
    // Only the rim needs a square root: inside it is covered, outside it is not.
    const float inner = std::max(0.0f, radius - 0.5f) * std::max(0.0f, radius - 0.5f);
    const float outer = (radius + 0.5f) * (radius + 0.5f);
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            // Measured from the pixel's centre, half a pixel in from its corner.
            const float dx = x + 0.5f - cx;
            const float dy = y + 0.5f - cy;
            const float squared = dx * dx + dy * dy;
            if (squared >= outer) continue;
            // Cover falls from 1 to 0 across the rim: with radius 10, a distance of 10 gives 0.5
            // and 10.25 gives 0.25.
            const float cover = squared <= inner ? 1.0f : std::clamp(radius - std::sqrt(squared) + 0.5f, 0.0f, 1.0f);
            put(x, y, shade, alpha * cover);
        }
}

void PixelPainter::roundedBox(float left, float top, float width, float height, float radius, std::uint32_t topColour,
                              std::uint32_t bottomColour, float alpha) {
    // Keeps the half extents below from going negative: a 100 by 40 box asked for radius 30 gets
    // 20, which makes hy 0.
    radius = std::clamp(radius, 0.0f, std::min(width, height) / 2);
    const float cx = left + width / 2;
    const float cy = top + height / 2;
    // Half the size of the inner box whose corners are the centres of the rounding circles.
    const float hx = width / 2 - radius;
    const float hy = height / 2 - radius;
    for (int y = static_cast<int>(top) - 1; y <= static_cast<int>(top + height) + 1; ++y) {
        const float t = std::clamp((y + 0.5f - top) / std::max(1.0f, height), 0.0f, 1.0f);
        const Color colour = rgb(topColour) * (1 - t) + rgb(bottomColour) * t;
        for (int x = static_cast<int>(left) - 1; x <= static_cast<int>(left + width) + 1; ++x) {
            // Distance outside the box with its corners rounded; negative inside.
            const float dx = std::max(std::abs(x + 0.5f - cx) - hx, 0.0f);
            const float dy = std::max(std::abs(y + 0.5f - cy) - hy, 0.0f);
            // With radius 10, a pixel 6 across and 8 down from the inner box is at distance 10, so
            // outside is 0 and it is half covered.
            const float outside = std::hypot(dx, dy) - radius;
            put(x, y, colour, alpha * std::clamp(0.5f - outside, 0.0f, 1.0f));
        }
    }
}

namespace {

std::shared_ptr<const UiBitmap> rasterise(const PaintedText& words) {
    auto* cache = TextCache::current();
    // Without a cache, words or a size there is no bitmap; measure() and text() turn that into a
    // zero size.
    if (!cache || words.value.empty() || words.size <= 0) return nullptr;
    const auto at = [&](float size) {
        TextRequest request;
        request.runs.push_back({words.value, rgb(words.colour)});
        request.style.pixelSize = std::round(size);
        request.style.outlineColor = rgb(kHouseInk);
        // An outline that is wanted is at least one pixel: size 10 at 0.08 would be 0.8 and
        // becomes 1.
        request.style.outlinePixels = words.outline > 0 ? std::max(1.0f, size * words.outline) : 0;
        request.style.align = TextAlign::Center;
        return cache->get(request);
    };
    // Set at full size first to learn the width, then again in proportion if too wide: size 64 at
    // 400 pixels with a limit of 300 is set again at 48.
    auto bitmap = at(words.size);
    if (bitmap && words.maxWidth > 0 && static_cast<float>(bitmap->width) > words.maxWidth)
        bitmap = at(words.size * words.maxWidth / static_cast<float>(bitmap->width));
    return bitmap;
}

} // namespace

glm::vec2 PixelPainter::measure(const PaintedText& words) {
    const auto bitmap = rasterise(words);
    return bitmap ? glm::vec2(bitmap->width, bitmap->height) : glm::vec2(0);
}

glm::vec2 PixelPainter::text(const PaintedText& words, float centreX, float centreY) {
    const auto bitmap = rasterise(words);
    if (!bitmap) return glm::vec2(0);
    const int left = static_cast<int>(centreX) - bitmap->width / 2;
    const int top = static_cast<int>(centreY) - bitmap->height / 2;
    for (int y = 0; y < bitmap->height; ++y)
        for (int x = 0; x < bitmap->width; ++x) {
            const std::uint8_t* s = &bitmap->pixels[(static_cast<std::size_t>(y) * bitmap->width + x) * 4];
            // The bitmap's own alpha is the blending share, so its clear pixels leave the picture
            // as it is.
            put(left + x, top + y, Color(s[0], s[1], s[2], 255) / 255.0f, s[3] / 255.0f);
        }
    return {bitmap->width, bitmap->height};
}

void paintHouseMotif(PixelPainter& painter, const HouseGame& game, float x, float y, float scale) {
    if (game.slug == "tower") {
        for (int i = 0; i < 6; ++i) {
            // Stacks from the bottom up, from y + 40 to y - 30 at scale 1, so each coin overlaps
            // the one below it.
            const float cy = y + 40 * scale - static_cast<float>(i) * 14 * scale;
            painter.disc(x + static_cast<float>(i % 2) * 4 * scale, cy, 26 * scale, 0xC98A12);
            // Smaller and set higher than the disc under it, so a darker rim stays visible along
            // the lower edge.
            painter.disc(x + static_cast<float>(i % 2) * 4 * scale, cy - 3 * scale, 24 * scale, game.motif);
        }
    } else if (game.slug == "drift") {
        painter.disc(x - 30 * scale, y + 20 * scale, 30 * scale, game.motif, 0.9f);
        painter.disc(x + 25 * scale, y - 10 * scale, 22 * scale, 0xFFFFFF, 0.8f);
        painter.disc(x + 35 * scale, y + 35 * scale, 14 * scale, game.motif, 0.9f);
    } else {
        for (const auto& [dx, dy] : {std::pair{-30.0f, 20.0f}, {0.0f, 8.0f}, {30.0f, 20.0f}})
            painter.disc(x + dx * scale, y + dy * scale, 24 * scale, game.motif);
        painter.disc(x, y - 30 * scale, 12 * scale, 0xF0484E);
    }
}

} // namespace korvel
