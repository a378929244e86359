/*
 * Builds one quad for the draw list: the corners go through the context's canvas matrix, while
 * uvs, tint, texture and clip are copied unchanged.
 */
#include "platform/ui/Graphic.h"

namespace korvel {

UiQuad Graphic::mapped(const PaintContext& context, const std::array<glm::vec2, 4>& corners,
                       const std::array<glm::vec2, 4>& uvs, Color tint, const UiTexture& texture) {
    UiQuad quad;
    for (std::size_t i = 0; i < 4; ++i) quad.corners[i] = apply(context.toCanvas, corners[i]);
    quad.uvs = uvs;
    quad.tint = tint;
    quad.texture = texture;
    quad.clip = context.clip;
    return quad;
}

} // namespace korvel
