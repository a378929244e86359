// What the runner does on touching the track: one handler for each tag of trigger, and the boxes and slides that its
// controller runs into.
#include "game/run/AudioManager.h"
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/track/Flag.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "game/screens/UIController.h"
#include "platform/animation/TransformTweens.h"
#include "platform/animation/Tweens.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

namespace velmora {

using namespace korvel;

namespace {

using Change = RunnerMode::Change;

// Takes the place in the pad's launch formula that half the number of path points takes in a
// slide's.
constexpr float kPadJumpFactor = 5;
constexpr float kTurnSeconds = 1;
constexpr float kBoostSeconds = 2.5f;
constexpr float kBoostSpeed = 15;
constexpr float kSpeedAfterBoost = 5;
constexpr float kSlideSeconds = 0.6f;
constexpr float kSlideCrossFade = 0.4f;

} // namespace

// The lambdas capture nothing, so they convert to plain function pointers and the table can be
// constexpr. Being written inside a member function, they may also use the runner's private
// members.
void PlayerController::onTriggerEnter(Collider& other) {
    using Handler = void (*)(PlayerController&, Collider&);
    // What touching each tag of the track's triggers does; a tag that is not here does nothing.
    static constexpr std::pair<std::string_view, Handler> kByTag[] = {
        {"Item", [](PlayerController& r, Collider& hit) { r.pickItem(hit); }},
        {"ATM", [](PlayerController& r, Collider& hit) { r.hitCashMachine(hit); }},
        {"HotBG", [](PlayerController& r, Collider& hit) { r.hitPartnerTrap(hit); }},
        {"XnSpeed", [](PlayerController& r, Collider& hit) { r.pickSpeedBoost(hit); }},
        {"Dead", [](PlayerController& r, Collider& hit) { r.dieIn(hit.object()); }},
        {"Trap", [](PlayerController& r, Collider& hit) { r.hitTrap(hit.object()); }},
        {"TurnLeft", [](PlayerController& r, Collider& hit) { r.turnAt(hit.object(), -90); }},
        {"TurnRight", [](PlayerController& r, Collider& hit) { r.turnAt(hit.object(), 90); }},
        {"IsWin", [](PlayerController& r, Collider& hit) { r.OnFinishRoad(hit.object()); }},
        {"OtherCharactor",
         [](PlayerController& r, Collider& hit) {
             // A status that orders after RICH passes this trigger without effect, and the
             // proposal below has the same limit.
             if (r.m_PlayerStatus <= PlayerStatus::RICH) r.m_finish->MeetPartner(hit.object());
         }},
        {"IsPropose",
         [](PlayerController& r, Collider& hit) {
             if (r.m_PlayerStatus <= PlayerStatus::RICH) r.m_finish->Propose(hit.object());
         }},
        {"Jump", [](PlayerController& r, Collider&) { r.jumpOnPad(); }},
        {"SwitchRoad",
         [](PlayerController&, Collider& hit) {
             // The tag alone is not enough: without the component on the same object, nothing
             // happens.
             if (auto* sw = hit.object().get<SwitchRoad>()) sw->TurnOfWall();
         }},
        {"Flag",
         [](PlayerController&, Collider& hit) {
             if (auto* flag = hit.object().get<Flag>()) flag->ShowAds();
         }},
        {"TutStart",
         [](PlayerController& r, Collider&) {
             // The hint is left out when the runner is already in the held jump.
             if (!r.m_IsJump)
                 if (auto* ui = UIController::Instance.tryGet()) ui->ShowHoldToMoveUp();
         }},
        {"TrollItem",
         [](PlayerController&, Collider& hit) {
             if (auto* troll = hit.object().get<TrollItem>()) troll->ActionTroll();
         }},
    };
    const std::string& tag = other.object().tag();
    const auto row =
        std::find_if(std::begin(kByTag), std::end(kByTag), [&](const auto& each) { return each.first == tag; });
    if (row != std::end(kByTag)) row->second(*this, other);
}

// m_IsNotDead is set for the length of a speed boost. During it the trap is destroyed instead of
// killing the runner, and what explodes is the trigger's grandparent; without one, nothing
// happens.
void PlayerController::hitTrap(Object& trap) {
    if (!m_IsNotDead) {
        dieIn(trap);
        return;
    }
    if (Object* grand = trap.parent() ? trap.parent()->parent().tryGet() : nullptr) explode(*grand);
}

void PlayerController::jumpOnPad() {
    AudioManager::playOneShot(isMan ? "MaleJump" : "FemaleJump", 1);
    // HandleJump pulls down at 1.25 times m_Gravity, so the gravity cancels out and the peak rise
    // is about twice m_SpeedJump. In a held jump with notes, onPhysicsStep overwrites this speed.
    m_Velocity.y = std::sqrt(m_SpeedJump * kPadJumpFactor * m_Gravity);
}

void PlayerController::turnAt(Object& corner, float degrees) {
    const glm::vec3 at = corner.transform().position();
    // The runner leaves a corner's trigger along its face, so the trigger may tell of it entering again: one corner
    // turns it once.
    if (glm::vec2(at.x, at.z) == m_PosFlag) return;
    // The heading used for movement changes at once; only the visible turn takes the second.
    SetRotate(m_Rotate + degrees, kTurnSeconds);
    // Adds the straight just finished, so it must come before the flag moves to this corner. From
    // a flag at (0, 0), corners at (0, 40) and then (30, 40) add 40 and 30, making 70. BarProgress
    // measures the current straight from the flag in the same way.
    m_Distanced += std::abs((at.x - m_PosFlag.x) + (at.z - m_PosFlag.y));
    m_posFlag = {at.x, at.z};
}

void PlayerController::pickSpeedBoost(Collider& other) {
    LoadMap::despawn(other.object());
    start(PickXnSpeed(kBoostSeconds));
}

// Init stops this routine, so the lines after the wait may never run; Init therefore clears the
// flag, the speed and the effect itself.
Routine PlayerController::PickXnSpeed(float seconds) {
    AudioManager::playOneShot("StrongWind", 1);
    AudioManager::playOneShot("item_get", 1);
    m_IsNotDead = true;
    m_speedMovement = kBoostSpeed;
    if (auto* fx = m_FxXnSpeed.tryGet()) fx->setActive(true);
    // Qualified because the parameter hides the function of the same name.
    co_await korvel::seconds(seconds);
    // A fixed speed, whatever the scene's: a second boost is ended by the first one's timer.
    m_IsNotDead = false;
    m_speedMovement = kSpeedAfterBoost;
    if (auto* fx = m_FxXnSpeed.tryGet()) fx->setActive(false);
}

void PlayerController::onControllerHit(const ControllerHit& hit) {
    if (!hit.collider || !m_IsRun) return;
    Collider& other = *hit.collider;
    const std::string& tag = other.object().tag();
    // While m_IsBox is set, further box contacts are ignored, so one bounce does not start
    // another.
    if (tag == "Box" && !m_IsBox)
        hitBox(other);
    else if (tag == "Slide")
        hitSlide(other);
}

// The order decides the outcome: a boost breaks even a troll box, then an active troll kills, and
// what remains is an ordinary impact. A box without a parent cannot be a troll, and a boosted
// runner leaves it alone.
void PlayerController::hitBox(Collider& box) {
    Object& hit = box.object();
    Object* holder = hit.parent().tryGet();
    if (m_IsNotDead) {
        if (holder) explode(*holder);
        return;
    }
    if (auto* troll = holder ? holder->get<TrollItem>() : nullptr; troll && troll->isTroll) {
        DeadTroll();
        return;
    }
    ImpactBox(hit.name());
}

void PlayerController::hitSlide(Collider& slideCollider) {
    AudioManager::playOneShot("SlideSound", 1);
    auto* slide = slideCollider.object().getInParent<Slide>();
    if (!slide) return;
    std::vector<glm::vec3> path = slide->getpath(transform().position(), m_Forward);
    if (path.empty()) return;
    animatorCrossFade("Sit", kSlideCrossFade);
    m_mode.request(Change::SlideStart);
    // Read before the path is moved into the tween, which may leave the vector empty.
    const float points = static_cast<float>(path.size());
    // Kept so that killTweens can stop a slide under way when the level is reset.
    m_slideTween =
        tweenPath(object(), std::move(path), kSlideSeconds).setEase(Ease::Linear).onComplete(*this, [this, points] {
            animatorBool("IsRun", false);
            // If the mode refuses the change, the runner gets no launch.
            if (!m_mode.request(Change::SlideEnd)) return;
            // A longer path throws the runner higher: ten points give the same speed as a jump
            // pad, and four times the points double the speed.
            m_Velocity.y = std::sqrt(m_Gravity * m_SpeedJump * points * 0.5f);
        });
}

void PlayerController::explode(Object& target) {
    AudioManager::playOneShot("Explosion", 1);
    // The position is read while the target is still in place, before it is despawned.
    LoadMap::spawnEffect("Expolsion_Fx", target.transform().position());
    LoadMap::despawn(target);
}
} // namespace velmora
