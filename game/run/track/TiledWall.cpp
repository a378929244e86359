#include "game/run/track/TiledWall.h"

#if __has_include("platform/render/MeshRenderer.h")
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#define VELMORA_HAS_RENDER 1
#endif

namespace velmora {

glm::vec2 TiledWall::tiling() const {
    const glm::vec3 scale = transform().localScale();
    const float factor = scaleFactor != 0 ? scaleFactor : 1.0f;
    return {scale.x / factor, scale.y / factor};
}

void TiledWall::onLateUpdate() {
    if (transform().localScale() != m_appliedScale) apply();
}

void TiledWall::apply() {
    m_appliedScale = transform().localScale();
#ifdef VELMORA_HAS_RENDER
    if (auto* renderer = object().get<korvel::MeshRenderer>()) renderer->material().setTextureScale(tiling());
#endif
}

} // namespace velmora
