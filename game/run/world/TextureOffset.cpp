/*
 * Reads and writes through the renderer's material(). Where the MeshRenderer header is absent, the
 * same functions still compile, as a zero offset and a call that does nothing.
 */
#include "game/run/world/TextureOffset.h"

#include "platform/scene/Object.h"

#if __has_include("platform/render/MeshRenderer.h")
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#define VELMORA_HAS_RENDER 1
#endif

namespace velmora {

// The parameter has no use in a build without the renderer.
glm::vec2 ownTextureOffset([[maybe_unused]] const korvel::Object& object) {
#ifdef VELMORA_HAS_RENDER
    if (auto* renderer = object.get<korvel::MeshRenderer>()) return renderer->material().textureOffset();
#endif
    return glm::vec2(0);
}

void setOwnTextureOffset([[maybe_unused]] const korvel::Object& object, [[maybe_unused]] glm::vec2 offset) {
#ifdef VELMORA_HAS_RENDER
    if (auto* renderer = object.get<korvel::MeshRenderer>()) renderer->material().setTextureOffset(offset);
#endif
}

} // namespace velmora
