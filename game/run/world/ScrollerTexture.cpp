#include "game/run/world/ScrollerTexture.h"

#include "game/run/world/TextureOffset.h"
#include "platform/core/Time.h"

namespace velmora::Scenery {

namespace {
constexpr float kUnitsPerSpeed = 0.1f;
}

void ScrollerTexture::onStart() {
    // The renderer's own material is made on first use, so the shared one stays unscrolled.
    setOwnTextureOffset(object(), ownTextureOffset(object()));
}

void ScrollerTexture::onUpdate() {
    offset += korvel::Time::deltaTime() * speeScroll * kUnitsPerSpeed;
    setOwnTextureOffset(object(), isDirX ? glm::vec2(offset, 0) : glm::vec2(0, offset));
}

} // namespace velmora::Scenery
