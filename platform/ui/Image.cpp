/*
 * Turns an image's settings into quads. paint builds convex polygons for the shape and the regions
 * its fill keeps, clips each polygon by each region, and fans what remains into quads on the
 * canvas. Uvs travel with the vertices, so a partly filled picture is cut rather than squeezed.
 */
#include "platform/ui/Image.h"

#include "platform/ui/ImageShape.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace korvel {

void Image::setFillAmount(float amount) {
    m_fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    if (!m_sprite) return;
    // A sprite 200 pixels wide at 100 pixels per unit becomes 2 units wide.
    RectTransform::of(object()).setSizeDelta(m_sprite->pixelSize / m_sprite->pixelsPerUnit);
}

void Image::paint(std::vector<UiQuad>& out, const PaintContext& context) {
    const Color tint = color() * context.tint * Color(1, 1, 1, context.alpha);
    if (tint.a <= 0) return;
    const UiRect& rect = context.rect;
    const UiRect uv = m_sprite ? m_sprite->uv : UiRect{{0, 0}, {1, 1}};
    const UiTexture texture = m_sprite ? m_sprite->texture : UiTexture{};

    std::vector<shape::Polygon> parts;
    if (m_type == Type::Sliced && m_sprite) {
        const glm::vec4 border = m_sprite->border / m_sprite->pixelsPerUnit;
        const glm::vec2 pixels = glm::max(m_sprite->pixelSize, glm::vec2(1));
        // The border as a share of the sprite's uv rectangle: 10 pixels of a 100 pixel width, with
        // a uv width of 0.5, give 0.05.
        const glm::vec4 uvBorder = m_sprite->border / glm::vec4(pixels.x, pixels.y, pixels.x, pixels.y) *
                                   glm::vec4(uv.size.x, uv.size.y, uv.size.x, uv.size.y);
        parts = shape::sliced(rect, uv, border, uvBorder);
    } else {
        parts.push_back(m_cornerRadius > 0 ? shape::rounded(rect, uv, m_cornerRadius) : shape::rectangle(rect, uv));
    }

    // A region without planes cuts nothing, so unfilled types share the loop below; a fill of 0
    // returns no regions and adds no quads.
    std::vector<shape::Region> regions{shape::Region{}};
    if (m_type == Type::Filled)
        regions = m_fillMethod == FillMethod::Radial360
                      ? shape::radialFill(rect, m_fillOrigin, m_fillClockwise, m_fillAmount)
                      : shape::linearFill(rect, m_fillMethod == FillMethod::Horizontal, m_fillOrigin, m_fillAmount);

    for (const auto& part : parts)
        for (const auto& region : regions)
            for (const auto& corners : shape::fan(shape::clip(part, region)))
                out.push_back(mapped(
                    context, {corners[0].position, corners[1].position, corners[2].position, corners[3].position},
                    {corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv}, tint, texture));
}

} // namespace korvel
