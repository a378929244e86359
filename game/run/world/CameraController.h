#pragma once
// A camera that follows a target smoothly, keeping the offset it had from the target when it started.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class CameraController final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> Target;
    /// Seconds the camera takes to settle behind a target that stops.
    float SmoothFollow = 0.3f;
    glm::vec3 m_Offset{0};
    glm::vec3 m_Velocity{0};

    void FollowOject();
    /// Where the camera would be after a frame of `speed` towards a target that moved from `pastTargetPosition` to
    /// `targetPosition`; the camera's own position for a frame of no time.
    [[nodiscard]] glm::vec3 SmoothApproach(glm::vec3 pastPosition, glm::vec3 pastTargetPosition,
                                           glm::vec3 targetPosition, float speed) const;

protected:
    void onStart() override;
    void onPhysicsStep() override { FollowOject(); }
};

} // namespace velmora
