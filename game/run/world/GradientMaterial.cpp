#include "game/run/world/GradientMaterial.h"

#if __has_include("platform/render/MeshRenderer.h")
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#define VELMORA_HAS_RENDER 1
#endif

namespace velmora {

void GradientMaterial::SetColorAbedoGround([[maybe_unused]] bool isMainMenu) {
#ifdef VELMORA_HAS_RENDER
    if (auto* renderer = object().get<korvel::MeshRenderer>())
        renderer->material().setColor(isMainMenu ? glm::vec4(0, 0, 0, 1) : glm::vec4(1));
#endif
}

void GradientMaterial::CreateGradientBG(bool isMenu) {
    SetColorAbedoGround(isMenu);
#ifdef VELMORA_HAS_RENDER
    auto* renderer = object().get<korvel::MeshRenderer>();
    if (!renderer || !renderer->sharedMaterial()) return;
    renderer->sharedMaterial()->setMainTexture(
        GradientTextureMaker::Create(colors, wrapMode, filterMode, isLinear, false));
#endif
}

} // namespace velmora
