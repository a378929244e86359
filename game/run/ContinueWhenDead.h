#pragma once
// The continue panel's animation events: the first gives the runner its control back, the second hides the panel.

#include "platform/scene/Component.h"

namespace velmora {

class ContinueWhenDead final : public korvel::Component {
public:
    void TurnOnControl();
    void Disable();

protected:
    void onCreate() override;
};

} // namespace velmora
