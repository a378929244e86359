/*
 * Ends a run and sets the runner up again where it died. Each death here passes through IsDead,
 * whose mode request lets one through and turns later ones away; dieBehind wraps it to detach the
 * camera rig and drop the notes first. The money trap takes the slow route: a routine pays out a
 * jackpot, holds the runner for a second, then drops a bag whose landing calls DeadTroll. IsDead
 * stores the place of death, and Continue relies on it.
 */
#include "game/run/AddMoney.h"
#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/RunRandom.h"
#include "game/run/RunnerLooks.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/animation/TransformTweens.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

#include <cmath>

namespace velmora {

using namespace korvel;

namespace {
using Change = RunnerMode::Change;
constexpr int kContinueNotes = 50;
constexpr int kJackpotMoney = 2000;
constexpr int kJackpotLabel = 999999;
constexpr int kJackpotNotes = 200;
constexpr float kHappySeconds = 1;
constexpr float kStepInSeconds = 0.1f;
constexpr float kBagHeight = 10;
constexpr float kBagFallSeconds = 0.3f;
constexpr float kBagAhead = 2;
constexpr float kContinueHeight = 5;
} // namespace

void PlayerController::IsDead(glm::vec3 _posDead, std::string_view _nameObj) {
    // Pending reactions, traps and bags must not kill the runner twice.
    if (!m_mode.request(Change::Die)) return;
    // Note streams started by GenMoney would otherwise go on adding notes to the back of a dead
    // runner.
    stopPendingWork();
    PlayEmoji(randomInclusive(21, 22));
    AudioManager::playOneShot(isMan ? "hitDamage" : "hitFemale", 1);
    GetRagdoll(false);
    showStatus(false);
    if (auto* game = GameManager::Instance.tryGet()) game->GameOver(_nameObj);
    m_PosDead = _posDead;
    if (auto* control = m_Control.tryGet()) control->setEnabled(false);
}

// Makes the rig a sibling of the runner, so it no longer moves with the body. Continue attaches it
// again.
void PlayerController::leaveCameraBehind() {
    if (auto* rig = cam.tryGet()) rig->setParent(object().parent(), true);
}

void PlayerController::dieBehind(std::string_view nameObj) {
    // IsDead has its own guard, but it comes too late here: a second death would already have
    // moved the rig and dropped notes.
    if (isDead()) return;
    leaveCameraBehind();
    MoneyFallingWin();
    IsDead(transform().position(), nameObj);
}

void PlayerController::dieIn(Object& killer) {
    if (isDead() || m_killedBy.tryGet() == &killer) return;
    // Set before dying, so that after a continue this trigger is ignored until onTriggerExit
    // clears the handle. A different trigger still kills at once.
    m_killedBy = &killer;
    dieBehind(killer.name());
}

void PlayerController::onTriggerExit(Collider& other) {
    // Leaving the trigger while dead is only the controller switching off.
    if (!isDead() && m_killedBy.tryGet() == &other.object()) m_killedBy = {};
}

void PlayerController::DeadTroll() {
    dieBehind("");
}

void PlayerController::DeadByMoney(Handle<Object> otherTf) {
    if (isDead() || !otherTf) return;
    start(deadByMoneyRoutine(otherTf));
}

Routine PlayerController::deadByMoneyRoutine(Handle<Object> otherTf) {
    PlayEmoji(randomInclusive(7, 8));
    AudioManager::playOneShot("WinJackpot", 1);
    if (auto* box = m_BoxMoney.tryGet())
        LoadMap::spawnEffect("NewMoneyFx", box->transform().position(), euler::toQuat({-90, m_Rotate, 0}));
    UpdateMoney(kJackpotMoney);
    if (auto* label = m_AddMoney.tryGet()) label->AddMoneyEarn(kJackpotLabel);
    // 200 notes match the 2000 money at ten per note; only the label shows a far larger sum. They
    // are added at once, not streamed.
    for (int i = 0; i < kJackpotNotes; ++i) addNote();

    animatorBool("Happy", true);
    setControllerHeight(1.72f);
    m_mode.request(Change::ReactionStart);
    {
        const glm::vec3 o = otherTf->transform().position();
        const glm::vec3 me = transform().position();
        // 0.5 across and 0.05 along: the trap stands that close ahead.
        const glm::vec3 to = std::abs(m_Forward.x) > 0.5f ? glm::vec3(o.x - m_Forward.x * 0.5f, o.y, me.z)
                                                          : glm::vec3(me.x, o.y, o.z - m_Forward.z * 0.05f);
        tweenMove(object(), to, kStepInSeconds).onComplete(*this, [this] { m_mode.request(Change::Settle); });
    }
    co_await seconds(kHappySeconds);
    if (!otherTf) co_return;
    // Read before the despawn, because the bag is placed above this spot after the trap is gone.
    const glm::vec3 trapAt = otherTf->transform().position();
    LoadMap::despawn(otherTf);
    animatorBool("Happy", false);
    // When the mode refuses to end the reaction, the routine stops here and no bag falls.
    if (!m_mode.request(Change::ReactionEnd)) co_return;

    // Heading +Z keeps yaw 0, -Z gives 180, +X gives 270 and -X gives 90.
    float yaw = 0;
    if (m_Forward.z < -0.5f)
        yaw = 180;
    else if (m_Forward.x > 0.5f)
        yaw = 270;
    else if (m_Forward.x < -0.5f)
        yaw = 90;
    auto* map = LoadMap::Instance.tryGet();
    Handle<Object> bag =
        map ? map->spawnForLevel("Money_Dead", trapAt + glm::vec3(0, kBagHeight, 0), euler::toQuat({0, yaw, 0}))
            : LoadMap::spawnEffect("Money_Dead", trapAt + glm::vec3(0, kBagHeight, 0));
    if (!bag) co_return;
    // The target is fixed as the fall begins: a runner at z = 30 heading +Z gets the bag at z =
    // 32, at its own height.
    tweenMove(*bag, transform().position() + kBagAhead * m_Forward, kBagFallSeconds)
        .setEase(Ease::InCirc)
        .onComplete(*this, [this] { DeadTroll(); });
}

void PlayerController::Continue() {
    // These notes bring no money. They matter because several hits, such as ImpactBox, kill a
    // runner whose stack is empty.
    for (int i = 0; i < kContinueNotes; ++i) addNote();
    if (auto* control = m_Control.tryGet()) control->setEnabled(false);
    m_mode.request(Change::Continue);
    // A death in the air or in a money jump leaves speed behind; the runner starts over standing.
    m_Velocity = glm::vec3(0);
    transform().setPosition(m_PosDead);
    // The rig is attached while the runner is at the death point and the lift comes after, so both
    // rise by the same five units.
    if (auto* rig = cam.tryGet()) rig->setParent(object(), true);
    transform().setPosition(m_PosDead + glm::vec3(0, kContinueHeight, 0));
    GetRagdoll(true);
    if (auto* animator = m_Animtor.tryGet()) {
        animator->rebind();
        animator->setFloat("AnimSpeed", 1);
        animator->crossFade("Idle_Texting", 0.1f);
    }
    showStatus(true);
    if (auto* ui = UIController::Instance.tryGet(); ui && ui->panelContinueDead) ui->panelContinueDead->setActive(true);
}

} // namespace velmora
