/*
 * Calls material() for its effect of giving the renderer its own copy, then returns that copy as a
 * shared pointer.
 */
#include "game/run/world/OwnMaterial.h"

#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Object.h"

namespace velmora {

std::shared_ptr<korvel::Material> ownMaterial(const korvel::Object& object) {
    auto* renderer = object.get<korvel::MeshRenderer>();
    if (!renderer) return nullptr;
    renderer->material();
    return renderer->sharedMaterial();
}

} // namespace velmora
