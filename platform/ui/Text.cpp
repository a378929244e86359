/*
 * Turns a label's text and settings into one textured quad. Painting and measuring both build a
 * TextRequest, with sizes converted from canvas units to pixels, and take its bitmap from the
 * current TextCache through a one-entry memo. Painting then converts the bitmap's size back to
 * canvas units, shrinks and places it in the rectangle, and records the result for drawnRect() and
 * drawnBitmap(). Alpha stays out of the request, so a fade changes only the quad's tint.
 */
#include "platform/ui/Text.h"

#include "platform/ui/Markup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/Utf8.h"

#include <cmath>

namespace korvel {

namespace {

// Relies on the enum listing left, centre, right within each row: MiddleRight is 5, and 5 % 3 = 2
// gives Right.
TextAlign horizontalOf(TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 0: return TextAlign::Left;
    case 1: return TextAlign::Center;
    default: return TextAlign::Right;
    }
}

/// 0 left or bottom, 0.5 centre, 1 right or top.
glm::vec2 placementOf(TextAnchor anchor) {
    // Rows count down from the top while y runs up, hence the subtraction: LowerCenter is 7,
    // giving x = 1 * 0.5 and y = 1 - 2 * 0.5 = 0.
    const int index = static_cast<int>(anchor);
    return {static_cast<float>(index % 3) * 0.5f, 1.0f - static_cast<float>(index / 3) * 0.5f};
}

} // namespace

std::string Text::shownText() const {
    return markup::plain(m_text, m_richText);
}

std::size_t Text::characterCount() const {
    return utf8::length(shownText());
}

TextRequest Text::request(float pixelsPerUnit, float wrapWidth) const {
    TextRequest request;
    const Color base{color().r, color().g, color().b, 1};
    request.runs = markup::parse(m_text, base, m_richText);
    request.style.pixelSize = std::round(m_fontSize * pixelsPerUnit);
    request.style.outlineColor = m_outlineColor;
    request.style.outlinePixels = std::round(m_outlineWidth * pixelsPerUnit);
    request.style.align = horizontalOf(m_alignment);
    // The cast rounds down so that lines stay inside the rectangle: 100.7 pixels becomes 100. A
    // rectangle without width turns wrapping off.
    request.style.wrapPixels = m_wrap && wrapWidth > 0 ? static_cast<int>(wrapWidth * pixelsPerUnit) : 0;
    return request;
}

std::shared_ptr<const UiBitmap> Text::bitmapFor(const TextRequest& request) {
    TextCache* cache = TextCache::current();
    if (!cache) return nullptr;
    auto key = request.key();
    // While the key is unchanged the cache is not asked at all. Holding the bitmap here also keeps
    // TextCache::endFrame() from dropping its entry.
    if (key != m_lastKey || !m_lastBitmap) {
        m_lastBitmap = cache->get(request);
        m_lastKey = std::move(key);
    }
    return m_lastBitmap;
}

glm::vec2 Text::preferredSize() {
    const float pixelsPerUnit = UiScreen::current().scale();
    const auto* rect = object().get<RectTransform>();
    const float width = rect ? rect->rect().width() : 0;
    // This is the size before shrinking, which only paint() applies.
    auto bitmap = bitmapFor(request(pixelsPerUnit, width));
    if (!bitmap) return {0, 0};
    return glm::vec2(bitmap->width, bitmap->height) / pixelsPerUnit;
}

UiRect Text::drawnRect() const {
    // Emptied text takes the fallback too, because paint() returns early for it and leaves m_drawn
    // at the old place.
    if (m_hasDrawn && !m_text.empty()) return m_drawn;
    const UiRect own = object().get<RectTransform>() ? object().get<RectTransform>()->rect() : UiRect{};
    const glm::vec2 at = own.min + own.size * placementOf(m_alignment);
    return {{at.x, own.min.y + own.size.y * 0.5f - m_fontSize * 0.5f}, {0, m_fontSize}};
}

void Text::paint(std::vector<UiQuad>& out, const PaintContext& context) {
    if (m_text.empty()) return;
    auto bitmap = bitmapFor(request(context.pixelsPerUnit, context.rect.width()));
    if (!bitmap || bitmap->width == 0 || bitmap->height == 0) return;
    const float alpha = color().a * context.alpha * context.tint.a;
    if (alpha <= 0) return;
    glm::vec2 size = glm::vec2(bitmap->width, bitmap->height) / context.pixelsPerUnit;
    if (m_shrinkToFit && size.x > 0 && size.y > 0) {
        // The 1 in the list means text is never enlarged: 300 x 50 in a 200 x 100 rectangle gives
        // min(1, 0.667, 2), so it becomes 200 x 33.3.
        const float fit = std::min({1.0f, context.rect.width() / size.x, context.rect.height() / size.y});
        if (fit > 0) size *= fit;
    }
    const glm::vec2 place = placementOf(m_alignment);
    // The spare room is split by the anchor. It is negative when the text overflows, so centred
    // text then spills equally on both sides.
    const glm::vec2 low = context.rect.min + (context.rect.size - size) * place;
    const glm::vec2 high = low + size;
    m_drawn = {low, size};
    m_drawnBitmap = bitmap;
    m_hasDrawn = true;
    const Color tint{context.tint.r, context.tint.g, context.tint.b, alpha};
    out.push_back(mapped(context, {low, {high.x, low.y}, high, {low.x, high.y}},
                         {glm::vec2(0, 1), glm::vec2(1, 1), glm::vec2(1, 0), glm::vec2(0, 0)}, tint,
                         UiTexture{{}, bitmap}));
}

} // namespace korvel
