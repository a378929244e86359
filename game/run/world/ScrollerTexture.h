#pragma once
// Scrolls its renderer's texture along one axis, a tenth of `speeScroll` units a second.

#include "platform/scene/Component.h"

namespace velmora::Scenery {

class ScrollerTexture final : public korvel::Component {
public:
    float speeScroll = 1;
    /// Along x, else along y.
    bool isDirX = true;
    float offset = 0;

protected:
    void onStart() override;
    void onUpdate() override;
};

} // namespace velmora::Scenery
