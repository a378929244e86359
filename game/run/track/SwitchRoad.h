#pragma once
// A switch that sinks a wall out of the runner's way.

#include "platform/scene/Component.h"

namespace velmora {

class SwitchRoad final : public korvel::Component {
public:
    void TurnOfWall() {}
};

} // namespace velmora
