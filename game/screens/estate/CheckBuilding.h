#pragma once
// The menu's hint for the estate: it wiggles the estate's button, and from level 7 points at it, once the player has
// won a few levels since the last visit and can afford one of the pending upgrades. It checks whenever it is shown.

#include "platform/scene/Component.h"

namespace velmora {

class CheckBuilding final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> handTut;

    void CheckTutBuilding();

protected:
    void onActivate() override { CheckTutBuilding(); }
};

} // namespace velmora
