/*
 * Turns and moves the camera's own object. SetTargetLookAt only stores a target and a time; the
 * turning is done by HandleLookAt, which has to be called once a frame to spend that time. The two
 * pose methods share glide and differ only in how long it takes.
 */
#include "game/run/fight/FTCameraController.h"

#include "platform/animation/Ease.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Time.h"

namespace velmora::FT {

using namespace korvel;

namespace {

constexpr glm::vec3 kRestAngles{15, 0, 0};
constexpr float kEndBattleSeconds = 0.5f;
constexpr float kFinishBlowSeconds = 0.2f;

} // namespace

void FTCameraController::ResetCamera() {
    transform().setEulerAngles(kRestAngles);
}

void FTCameraController::HandleLookAt() {
    if (lookAtTime <= 0) return;
    // The time runs down even when the target is gone, and the frame that uses it up still turns.
    lookAtTime -= Time::deltaTime();
    if (auto* each = target.tryGet()) transform().lookAt(each->transform().position());
}

void FTCameraController::glide(glm::vec3 pos, glm::vec3 rot, float seconds) {
    tweenMove(object(), pos, seconds).setEase(Ease::Linear);
    tweenRotate(object(), rot, seconds).setEase(Ease::Linear);
}

void FTCameraController::SetUpCameraEndBattle(glm::vec3 pos, glm::vec3 rot) {
    glide(pos, rot, kEndBattleSeconds);
}

void FTCameraController::CameraFinishBlow(glm::vec3 pos, glm::vec3 rot) {
    glide(pos, rot, kFinishBlowSeconds);
}

void FTCameraController::SetTargetLookAt(Handle<Object> lookAt, float duration) {
    target = lookAt;
    lookAtTime = duration;
}

} // namespace velmora::FT
