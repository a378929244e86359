#pragma once
// The money step dropped under the runner's feet in a money jump: it rests 0.3 s, sinks for 0.2 s and goes back to
// the level pool. Pooled, so each activation starts afresh.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class MoneyJump final : public korvel::Component {
public:
    float m_Speed = 3;
    bool m_IsFalling = false;

protected:
    void onActivate() override;
    void onDeactivate() override { m_IsFalling = false; }
    void onUpdate() override;

private:
    korvel::Routine restThenSink();
    glm::vec3 m_sinkTo{0};
};

} // namespace velmora
