#pragma once
// The partner who waits at the houses of the finish.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class OtherCharactor final : public korvel::Component {
public:
    void SetModel(int /*id*/, bool /*isMan*/, glm::vec3 /*dir*/) {}
};

} // namespace velmora
