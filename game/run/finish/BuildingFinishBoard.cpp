/*
 * Runs the building board from the runner's arrival to the win. Activation resets it to waiting,
 * the runner's exit from the trigger hands over control, and each update then passes the joystick
 * to the runner's Move. playerCtrl is the switch: while it is empty, updates and Done clicks do
 * nothing.
 */
#include "game/run/finish/BuildingFinishBoard.h"

#include "game/run/AudioManager.h"
#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Input.h"
#include "platform/ui/Joystick.h"

namespace velmora {

using namespace korvel;

namespace {

// PlayerInBuilding plays Idle on this layer too, through its own constant; keep the two equal.
constexpr int kFinishLayer = 2;

} // namespace

void BuildingFinishBoard::showPrices(bool shown) {
    for (auto& label : m_PriceLabels)
        if (auto* each = label.tryGet()) each->setActive(shown);
}

Object* BuildingFinishBoard::joystickCanvas() const {
    auto* stick = joystick.tryGet();
    Object* parent = stick ? stick->object().parent().tryGet() : nullptr;
    return parent ? parent->parent().tryGet() : nullptr;
}

void BuildingFinishBoard::onActivate() {
    if (Object* canvas = joystickCanvas()) canvas->setActive(false);
    if (auto* hand = m_TutHandle.tryGet()) hand->setActive(true);
    if (auto* walls = m_BorderCollider.tryGet()) walls->setActive(false);
    showPrices(false);
    m_IsOnBuilding = false;
    m_IsIdle = true;
    playerCtrl = {};
}

void BuildingFinishBoard::onTriggerExit(Collider& other) {
    // Only the first exit starts the board. The flag stays set after DoneClick, so walking out
    // again cannot restart it before the next activation.
    if (m_IsOnBuilding || !other.object().compareTag("Player")) return;
    auto* game = GameManager::Instance.tryGet();
    auto* runner = game ? game->player.tryGet() : nullptr;
    if (!runner) return;
    playerCtrl = runner;
    runner->PlayerInBuilding();
    if (Object* canvas = joystickCanvas()) canvas->setActive(true);
    if (auto* walls = m_BorderCollider.tryGet()) walls->setActive(true);
    showPrices(true);
    m_IsOnBuilding = true;
}

void BuildingFinishBoard::onUpdate() {
    auto* runner = playerCtrl.tryGet();
    if (!runner) return;
    auto* animator = runner->m_Animtor.tryGet();
    auto* stick = joystick.tryGet();
    if (Input::getMouseButton(0)) {
        const glm::vec2 pushed = stick ? stick->direction() : glm::vec2(0);
        direction = {pushed.x, 0, pushed.y};
        // m_IsIdle makes the animator calls run only when the press state changes, not on every
        // frame, which would keep restarting Idle.
        if (m_IsIdle) {
            m_IsIdle = false;
            if (animator) animator->setBool("IsRun", true);
            if (auto* hand = m_TutHandle.tryGet()) hand->setActive(false);
        }
    } else {
        direction = glm::vec3(0);
        if (!m_IsIdle) {
            m_IsIdle = true;
            if (animator) {
                animator->setBool("IsRun", false);
                // Layer 0 goes to Idle here only if CheckCountMoney returns false; DoneClick sets
                // it regardless.
                if (!runner->CheckCountMoney()) animator->play("Idle", 0);
                animator->play("Idle", kFinishLayer);
            }
        }
    }
    // Called with a zero direction too, so the camera keeps closing in on a standing runner.
    runner->Move(direction);
}

void BuildingFinishBoard::DoneClick() {
    auto* runner = playerCtrl.tryGet();
    // A second click finds the board already done.
    if (!runner) return;
    if (auto* animator = runner->m_Animtor.tryGet()) {
        animator->setBool("IsRun", false);
        animator->play("Idle", 0);
        animator->play("Idle", kFinishLayer);
    }
    runner->MoneyFallingWin();
    // Emptying the handle stops the steering and makes a second click return early, so the win is
    // requested once.
    playerCtrl = {};
    AudioManager::playOneShot("Button", 1);
    if (Object* canvas = joystickCanvas()) canvas->setActive(false);
    if (auto* game = GameManager::Instance.tryGet()) game->WinGame(0);
}

} // namespace velmora
