#pragma once
// A critically damped spring towards a moving goal, for cameras that follow without overshooting.

#include <glm/glm.hpp>

namespace velmora {

/// One step of `seconds` from `current` towards `target`, settling in about `smoothTime`; `velocity` carries the
/// spring's state from step to step. Never passes the target.
glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float seconds);

} // namespace velmora
