#pragma once
// Scrolls its renderer's texture at a steady speed on both axes: water, conveyor belts, signs.

#include "platform/scene/Component.h"

#include <memory>

namespace korvel {
class Material;
}

namespace velmora {

class AnimatedTexture final : public korvel::Component {
public:
    /// Texture units per second.
    float SpeedX = 0, SpeedY = 0;
    float CurrX = 0, CurrY = 0;
    /// The renderer's own material, taken at the start; none without a renderer.
    std::shared_ptr<korvel::Material> mat;

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace velmora
