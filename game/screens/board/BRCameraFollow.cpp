#include "game/screens/board/BRCameraFollow.h"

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

glm::vec3 smoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const glm::vec3 change = current - target;
    const glm::vec3 temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    glm::vec3 result = target + (change + temp) * decay;
    // Never past the target.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = deltaTime > 0 ? (result - target) / deltaTime : glm::vec3(0);
    }
    return result;
}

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
