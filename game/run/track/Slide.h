#pragma once
// A slide that carries the runner along a path of points.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace velmora {

class Slide final : public korvel::Component {
public:
    /// The slide's path from the runner's position along its heading; empty when it has none.
    std::vector<glm::vec3> getpath(glm::vec3 /*from*/, glm::vec3 /*forward*/) { return {}; }
};

} // namespace velmora
