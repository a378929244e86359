/*
 * Moves the camera towards its target plus a fixed offset once per physics step, with m_Velocity
 * carrying the motion from one step to the next.
 */
#include "game/run/world/CameraController.h"

#include "game/run/world/SmoothDamp.h"
#include "platform/core/Time.h"

#include <cmath>
#include <limits>

namespace velmora {

using namespace korvel;

void CameraController::onStart() {
    // A camera without a target keeps its place until one is given; its offset is then taken from there.
    if (auto* target = Target.tryGet()) m_Offset = transform().position() - target->transform().position();
}

void CameraController::FollowOject() {
    auto* target = Target.tryGet();
    if (!target) return;
    const glm::vec3 goal = target->transform().position() + m_Offset;
    // The time step is the physics one because onPhysicsStep makes this call; a frame time would
    // tie the smoothing to the frame rate.
    transform().setPosition(smoothDamp(transform().position(), goal, m_Velocity, SmoothFollow, Time::kPhysicsStep));
}

glm::vec3 CameraController::SmoothApproach(glm::vec3 pastPosition, glm::vec3 pastTargetPosition,
                                           glm::vec3 targetPosition, float speed) const {
    const float frame = Time::deltaTime();
    if (std::abs(frame) < std::numeric_limits<float>::epsilon()) return transform().position();
    const float t = frame * speed;
    // The lag behind a steadily moving target. With t = 1, a target going from 0 to 1 and a past
    // position of 0, v is 1 and the result is about 0.37.
    const glm::vec3 v = (targetPosition - pastTargetPosition) / t;
    return targetPosition - v + (pastPosition - pastTargetPosition + v) * std::exp(-t);
}

} // namespace velmora
