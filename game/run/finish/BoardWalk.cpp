// The runner's side of the building board: walking with the joystick, the camera that follows, and paying notes.

#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>

namespace velmora {

using namespace korvel;

namespace {

constexpr int kFinishLayer = 2;
constexpr float kBoardSpeed = 5;
// Share of the remaining gap the rig covers in one Move call: a gap of 10 shrinks to 7, then to
// 4.9.
constexpr float kCameraFollowShare = 0.3f;
constexpr float kCameraSide = -1.55f;
constexpr float kCameraBack = 9;
constexpr float kCameraUp = 6;
constexpr float kJumpPower = 2;
constexpr float kJumpSeconds = 0.8f;
constexpr int kMoneyPerNote = 10;

/// The joystick's (x, z) turned into the world by the runner's forward direction.
glm::vec3 onBoard(glm::vec3 stick, glm::vec3 forward) {
    // Truncation keeps a component only when its size reaches 1, so a forward along an axis picks
    // a case and a slanted one such as (0.7, 0, 0.7) gives no movement. With forward (1, 0, 0), a
    // stick pushed to (0, 0, 1) becomes (1, 0, 0), straight ahead.
    const float fz = std::trunc(forward.z);
    const float fx = std::trunc(forward.x);
    if (fz > 0) return {stick.x, 0, stick.z};
    if (fz < 0) return {-stick.x, 0, -stick.z};
    if (fx > 0) return {stick.z, 0, -stick.x};
    if (fx < 0) return {-stick.z, 0, stick.x};
    return glm::vec3(0);
}

} // namespace

void PlayerController::PlayerInBuilding() {
    if (auto* animator = m_Animtor.tryGet()) {
        animator->setBool("IsRun", false);
        animator->play("Idle", kFinishLayer);
    }
    m_mode.request(RunnerMode::Change::EndWalk);
    // Under the runner's parent the rig does not inherit the turns that Move gives the runner.
    if (auto* rig = cam.tryGet()) rig->setParent(object().parent(), true);
}

void PlayerController::Move(glm::vec3 stick) {
    const glm::vec3 world = onBoard(stick, m_Forward);
    // A zero vector cannot be normalized, so a resting stick skips the step. A push past the
    // threshold walks at full speed, however slight.
    if (glm::length(world) > 0.00001f)
        if (auto* control = m_Control.tryGet(); control && control->enabled())
            control->move(glm::normalize(world) * kBoardSpeed * Time::deltaTime());
    if (glm::dot(world, world) >= 1e-10f) transform().lookAt(transform().position() + world);
    if (auto* rig = cam.tryGet()) {
        const glm::vec3 f = m_Forward;
        // Forward (0, 0, 1) puts the target at (-1.55, 6, -9) from the runner, forward (1, 0, 0)
        // at (-9, 6, 1.55).
        const glm::vec3 to = transform().position() + glm::vec3(kCameraSide * f.z - kCameraBack * f.x, kCameraUp,
                                                                -kCameraSide * f.x - kCameraBack * f.z);
        const glm::vec3 from = rig->transform().position();
        rig->transform().setPosition(from + (to - from) * kCameraFollowShare);
    }
}

int PlayerController::GenMoneyOnBuilding(Object& tf) {
    const int count = std::min(static_cast<int>(m_notes.size()), 5);
    const glm::vec3 to = tf.transform().position();
    Handle<PlayerController> self = this;
    for (int i = 0; i < count; ++i) {
        Handle<Object> note = m_notes.takeTop();
        if (!note) continue;
        note->setParent(object().parent(), true);
        // The counter drops as each note lands, while the caller gets the total at once: with five
        // notes, 50 is returned before the first landing.
        tweenJump(*note, to, kJumpPower, 1, kJumpSeconds).onComplete(*this, [self, note] {
            if (note) LoadMap::despawn(note);
            if (auto* runner = self.tryGet()) runner->UpdateMoney(-kMoneyPerNote);
        });
    }
    return count * kMoneyPerNote;
}

} // namespace velmora
