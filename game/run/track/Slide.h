#pragma once
// A slide that carries the runner along a path of points.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace velmora {

class Slide final : public korvel::Component {
public:
    /// The points of the slide, in order.
    std::vector<korvel::Handle<korvel::Object>> m_Path;

    /// The world positions of the points ahead of `currPos` along the axis-aligned heading `forward`, in list order;
    /// empty when the runner is past them all.
    std::vector<glm::vec3> getpath(glm::vec3 currPos, glm::vec3 forward) const;
};

} // namespace velmora
