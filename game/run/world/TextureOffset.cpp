#include "game/run/world/TextureOffset.h"

#include "platform/scene/Object.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace velmora {

glm::vec2 ownTextureOffset(const korvel::Object& object) {
    if (auto* renderer = object.get<korvel::MeshRenderer>()) return renderer->material().textureOffset();
    return glm::vec2(0);
}

void setOwnTextureOffset(const korvel::Object& object, glm::vec2 offset) {
    if (auto* renderer = object.get<korvel::MeshRenderer>()) renderer->material().setTextureOffset(offset);
}

} // namespace velmora
