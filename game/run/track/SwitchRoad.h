#pragma once
// A floor switch that sinks a wall out of the runner's way. Pooled: switch and wall stand again when activated.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class SwitchRoad final : public korvel::Component {
public:
    static constexpr float kSinkPerHeight = 2.5f;
    static constexpr float kPressSeconds = 0.1f;
    static constexpr float kSinkSeconds = 1;

    korvel::Handle<korvel::Object> m_SwitchRoad;
    korvel::Handle<korvel::Object> m_Wall;
    glm::vec3 m_StartPosSwitch{0};
    glm::vec3 m_StartPosWall{0};

    void TurnOfWall();

protected:
    void onCreate() override;
    void onActivate() override;

private:
    korvel::Tween m_press;
    korvel::Tween m_sink;
};

} // namespace velmora
