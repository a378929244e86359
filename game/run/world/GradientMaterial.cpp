/*
 * Tints the renderer for menu or run, then builds a gradient from the component's colours and sets
 * it as the main texture.
 */
#include "game/run/world/GradientMaterial.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"

namespace velmora {

void GradientMaterial::SetColorAbedoGround(bool isMainMenu) {
    if (auto* renderer = object().get<korvel::MeshRenderer>())
        renderer->material().setColor(isMainMenu ? glm::vec4(0, 0, 0, 1) : glm::vec4(1));
}

void GradientMaterial::CreateGradientBG(bool isMenu) {
    // Comes first because its material() call gives the renderer its own copy, which
    // sharedMaterial() returns below.
    SetColorAbedoGround(isMenu);
    auto* renderer = object().get<korvel::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->setMainTexture(
        GradientTextureMaker::Create(colors, wrapMode, filterMode, isLinear, false));
}

} // namespace velmora
