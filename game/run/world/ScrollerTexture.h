#pragma once
// Scrolls its renderer's texture along one axis, a tenth of `speeScroll` units a second.

#include "platform/scene/Component.h"

#include <memory>

namespace korvel {
class Material;
}

namespace velmora::Scenery {

class ScrollerTexture final : public korvel::Component {
public:
    float speeScroll = 1;
    /// Along x, else along y.
    bool isDirX = true;
    /// The renderer's own material, taken at the start; none without a renderer.
    std::shared_ptr<korvel::Material> _material;
    float offset = 0;

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace velmora::Scenery
