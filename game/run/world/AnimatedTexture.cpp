/*
 * Adds speed times frame time to a running offset and writes it to the material, if there is one.
 */
#include "game/run/world/AnimatedTexture.h"

#include "game/run/world/OwnMaterial.h"
#include "platform/core/Time.h"
#include "platform/render/Material.h"

namespace velmora {

void AnimatedTexture::onStart() {
    mat = ownMaterial(object());
    if (!mat) return;
    // Starting from the material's own offset keeps the texture from jumping on the first frame.
    CurrX = mat->textureOffset().x;
    CurrY = mat->textureOffset().y;
}

void AnimatedTexture::onUpdate() {
    const float frame = korvel::Time::deltaTime();
    CurrX += frame * SpeedX;
    CurrY += frame * SpeedY;
    if (mat) mat->setTextureOffset({CurrX, CurrY});
}

} // namespace velmora
