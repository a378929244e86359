#pragma once
// A wall that repeats its texture instead of stretching it. Pooled walls are placed at a new size after they are
// spawned, so the tiling follows every change of the wall's scale, not only the first start.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class TiledWall final : public korvel::Component {
public:
    /// World units per texture repeat.
    float scaleFactor = 1;

    /// The texture scale that suits the wall's current size.
    [[nodiscard]] glm::vec2 tiling() const;

protected:
    void onStart() override { apply(); }
    void onLateUpdate() override;

private:
    void apply();

    glm::vec3 m_appliedScale{0};
};

} // namespace velmora
