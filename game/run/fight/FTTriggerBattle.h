#pragma once
// The fight's start trigger at the end of the road: the runner that enters it is stopped, drops its notes and is led
// into the battle. It works once each time its object is shown.

#include "platform/scene/Component.h"

namespace velmora::FT {

class FTBattle;

class FTTriggerBattle final : public korvel::Component {
public:
    korvel::Handle<FTBattle> battle;

protected:
    void onActivate() override;
    void onTriggerEnter(korvel::Collider& other) override;
};

} // namespace velmora::FT
