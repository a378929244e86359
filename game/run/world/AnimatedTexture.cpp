#include "game/run/world/AnimatedTexture.h"

#include "game/run/world/TextureOffset.h"
#include "platform/core/Time.h"

namespace velmora {

void AnimatedTexture::onStart() {
    const glm::vec2 at = ownTextureOffset(object());
    CurrX = at.x;
    CurrY = at.y;
}

void AnimatedTexture::onUpdate() {
    const float frame = korvel::Time::deltaTime();
    CurrX += frame * SpeedX;
    CurrY += frame * SpeedY;
    setOwnTextureOffset(object(), {CurrX, CurrY});
}

} // namespace velmora
