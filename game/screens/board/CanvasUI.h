#pragma once
// A board label that stays above its target: it takes the target's x and z and keeps its own height.

#include "platform/scene/Component.h"

namespace velmora {

class CanvasUI final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> m_Target;

protected:
    void onLateUpdate() override {
        const auto* followed = m_Target.tryGet();
        if (!followed) return;
        const glm::vec3 at = followed->transform().position();
        transform().setPosition({at.x, transform().position().y, at.z});
    }
};

} // namespace velmora
