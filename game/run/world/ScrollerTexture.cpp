/*
 * Takes the renderer's own material at the start, then on each update grows the offset by the
 * elapsed time and writes it to one axis, leaving the other at 0.
 */
#include "game/run/world/ScrollerTexture.h"

#include "game/run/world/OwnMaterial.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace velmora::Scenery {

namespace {
constexpr float kUnitsPerSpeed = 0.1f;
}

void ScrollerTexture::onStart() {
    _material = ownMaterial(object());
}

void ScrollerTexture::onUpdate() {
    offset += korvel::Time::deltaTime() * speeScroll * kUnitsPerSpeed;
    if (_material) _material->setTextureOffset(isDirX ? glm::vec2(offset, 0) : glm::vec2(0, offset));
}

} // namespace velmora::Scenery
