/*
 * Advances a damped spring by one time step; the caller keeps velocity between calls.
 */
#include "game/run/world/SmoothDamp.h"

#include <algorithm>

namespace velmora {

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float seconds) {
    if (seconds <= 0) return current;
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // A close fit of e^-x that stays stable for long steps.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 out = target + (change + temp) * decay;
    // A positive dot product means the step went past the target, so it ends there with no
    // velocity left to swing back.
    if (glm::dot(target - current, out - target) > 0) {
        out = target;
        velocity = glm::vec3(0);
    }
    return out;
}

} // namespace velmora
