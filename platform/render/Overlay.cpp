/*
 * Appends an upright rectangle (x, y, width, height) as a quad whose corners run in the same order
 * as the default uvs.
 */
#include "platform/render/Overlay.h"

namespace korvel {

void OverlayList::addRect(glm::vec4 rect, Color tint, TexturePtr texture, glm::vec4 clip) {
    OverlayQuad quad;
    quad.corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
                    glm::vec2(rect.x + rect.z, rect.y + rect.w), glm::vec2(rect.x, rect.y + rect.w)};
    quad.tint = tint;
    quad.texture = std::move(texture);
    quad.clip = clip;
    m_quads.push_back(std::move(quad));
}

} // namespace korvel
