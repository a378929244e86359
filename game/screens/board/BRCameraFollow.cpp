/*
 * Keeps the camera at cameraOffset from its target, easing towards that point after the other
 * updates of the frame. Initialize sets the pitch and offset and jumps straight to the target,
 * while EndCamera changes the same offset over time, so the following itself never has to switch
 * mode. MoveX and MoveZ instead step one axis at a constant speed.
 */
#include "game/screens/board/BRCameraFollow.h"

#include "game/run/world/SmoothDamp.h"

#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr float kStartPitch = 50;
constexpr glm::vec3 kEndOffset{0, 5, -10};
constexpr glm::vec3 kEndAngles{15, 0, 0};
constexpr float kEndSeconds = 1;

} // namespace

void BRCameraFollow::onLateUpdate() {
    const auto* followed = target.tryGet();
    if (!followed) return;
    const glm::vec3 goal = followed->transform().position() + cameraOffset;
    transform().setPosition(smoothDamp(transform().position(), goal, velocity, kSmoothSeconds, Time::deltaTime()));
}

void BRCameraFollow::Initialize() {
    transform().setEulerAngles({kStartPitch, 0, 0});
    cameraOffset = {0, 15, -15};
    if (const auto* followed = target.tryGet())
        transform().setPosition(followed->transform().position() + cameraOffset);
}

void BRCameraFollow::EndCamera() {
    // The tween drives the offset, not the position, so onLateUpdate goes on following while the
    // view sinks from 15 up and 15 back to 5 up and 10 back.
    tweenTo<glm::vec3>(
        Owner(*this), [this] { return cameraOffset; }, [this](const glm::vec3& value) { cameraOffset = value; },
        kEndOffset, kEndSeconds);
    tweenRotate(object(), kEndAngles, kEndSeconds);
}

void BRCameraFollow::MoveX() {
    const auto* followed = target.tryGet();
    if (!followed) return;
    glm::vec3 at = transform().position();
    const float gap = followed->transform().position().x - at.x;
    // Gaps up to distanceFollow are ignored: at 1, a gap of 0.8 moves nothing.
    if (std::abs(gap) > distanceFollow) at.x += std::copysign(cameraSpeed * Time::deltaTime(), gap);
    transform().setPosition(at);
}

void BRCameraFollow::MoveZ() {
    const auto* followed = target.tryGet();
    if (!followed) return;
    glm::vec3 at = transform().position();
    const float gap = followed->transform().position().z + cameraOffset.z - at.z;
    if (std::abs(gap) > distanceFollow) at.z += std::copysign(cameraSpeed * Time::deltaTime(), gap);
    transform().setPosition(at);
}

} // namespace velmora
