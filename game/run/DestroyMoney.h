#pragma once
// A short money effect that goes back to the level pool a second after its latest activation.

#include "platform/scene/Component.h"

namespace velmora {

class DestroyMoney final : public korvel::Component {
public:
    /// Nothing reads it; the effect always lasts a second.
    float m_TimeDisable = 1;

    void DelayDisable();

protected:
    void onActivate() override;
};

} // namespace velmora
