#pragma once
// The footsteps of the run cycle, played by its clip events.

#include "platform/scene/Component.h"

namespace velmora {

class RunSound final : public korvel::Component {
public:
    void PlayWalk_1();
    void PlayWalk_2();

protected:
    void onCreate() override;
};

} // namespace velmora
