/*
 * Decides the level at a gate: a runner with billionaire status passes through to a win, any other
 * sees the gate close and loses. onTriggerEnter stores the runner in m_PlayerControl, which both
 * admits only the first touch and tells the later steps whom to act on. Success carries on through
 * a tween into passed, Fail through a coroutine, and both end by turning the runner round and
 * calling GameManager.
 */
#include "game/run/finish/ReviewGame.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/FinishSequence.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Ease.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/Collider.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr glm::vec3 kGate1Open{0, 0, -90};
constexpr glm::vec3 kGate2Open{0, 0, 90};

void turnAround(PlayerController& runner) {
    // The gate ends the level without a landing, which is where the label over the runner is otherwise put away.
    runner.finish().hideStatus();
    // The target is relative to the present heading, so 270 degrees becomes 450, beyond a single
    // turn.
    const glm::vec3 now = runner.transform().localEulerAngles();
    runner.keepTurn(
        tweenLocalRotate(runner.object(), now + glm::vec3(0, 180, 0), ReviewGame::kTurnSeconds, RotateMode::Beyond360));
}

} // namespace

void ReviewGame::onActivate() {
    if (auto* gate = m_Gate1.tryGet()) gate->transform().setLocalEulerAngles(kGate1Open);
    if (auto* gate = m_Gate2.tryGet()) gate->transform().setLocalEulerAngles(kGate2Open);
    if (auto* girl = m_GirlCharacter.tryGet()) girl->rebind();
    // Clearing the runner arms the gate again; otherwise onTriggerEnter would ignore everyone
    // after the first use.
    m_PlayerControl = {};
}

void ReviewGame::onTriggerEnter(Collider& other) {
    auto* runner = other.object().get<PlayerController>();
    // One runner, once: the runner's capsule may touch the gate on several steps.
    if (!runner || m_PlayerControl) return;
    // Must be set before Success or Fail, which take the runner from this handle.
    m_PlayerControl = runner;
    // Stopped before the finish road starts, so no landing on the ramp reports the level a second time.
    runner->requestMode(RunnerMode::Change::Stop);
    runner->MoneyFallingWin();
    runner->OnFinishRoad(runner->object());
    if (runner->m_PlayerStatus == PlayerController::PlayerStatus::BILLIONAIRE)
        Success();
    else
        start(Fail());
}

Routine ReviewGame::Fail() {
    for (auto* gate : {m_Gate1.tryGet(), m_Gate2.tryGet()})
        if (gate) tweenLocalRotate(*gate, glm::vec3(0), kCloseSeconds);
    auto* runner = m_PlayerControl.tryGet();
    if (auto* animator = runner ? runner->m_Animtor.tryGet() : nullptr) animator->rebind();
    AudioManager::playOneShot("AppError", 1);
    co_await seconds(1);
    // The runner may have gone during the wait, so the handle is resolved again instead of reusing
    // the old pointer.
    runner = m_PlayerControl.tryGet();
    if (!runner) co_return;
    runner->finish().CameraIsWin(false);
    turnAround(*runner);
    if (auto* game = GameManager::Instance.tryGet()) game->GameOver("");
}

void ReviewGame::Success() {
    if (auto* audio = AudioManager::Instance.tryGet()) {
        audio->Stop();
        audio->PlayOneShot("Clap", 1);
        audio->PlayMusic("SpaceLady", 1, true);
    }
    if (auto* girl = m_GirlCharacter.tryGet()) girl->play("Dance");
    auto* runner = m_PlayerControl.tryGet();
    if (!runner) return;
    // Without a stopping place the runner moves to where it already stands, so that the tween's
    // completion can still lead to passed.
    const glm::vec3 to = m_PosMan ? m_PosMan->transform().position() : runner->transform().position();
    tweenMove(runner->object(), to, kPassSeconds).setEase(Ease::Linear).onComplete(*this, &ReviewGame::passed);
}

void ReviewGame::passed() {
    auto* runner = m_PlayerControl.tryGet();
    if (!runner) return;
    runner->finish().CameraIsWin(false);
    if (auto* animator = runner->m_Animtor.tryGet()) animator->play("SambaDance");
    turnAround(*runner);
    // The turn begun just above takes 1 second, well within the 3 second delay given here.
    if (auto* game = GameManager::Instance.tryGet()) game->WinGame(kWinScreenDelay);
}

} // namespace velmora
