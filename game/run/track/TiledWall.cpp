/*
 * Derives the texture scale from the wall's size and remembers the size last applied, so late
 * updates leave the material alone until it changes.
 */
#include "game/run/track/TiledWall.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace velmora {

glm::vec2 TiledWall::tiling() const {
    const glm::vec3 scale = transform().localScale();
    // A zero factor counts as 1 to avoid dividing by it; a 6 by 3 wall with factor 2 gives 3 by
    // 1.5.
    const float factor = scaleFactor != 0 ? scaleFactor : 1.0f;
    return {scale.x / factor, scale.y / factor};
}

void TiledWall::onLateUpdate() {
    if (transform().localScale() != m_appliedScale) apply();
}

void TiledWall::apply() {
    m_appliedScale = transform().localScale();
    if (auto* renderer = object().get<korvel::MeshRenderer>()) renderer->material().setTextureScale(tiling());
}

} // namespace velmora
