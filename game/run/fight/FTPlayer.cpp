/*
 * Turns the runner into a fighter and its taps into attacks. OnPreBattle stops the run, restores
 * full health and finds the animator handle on the model in use; until it has set battle, DoUpdate
 * does nothing. After that, taps are read only while battleState is kFighting.
 */
#include "game/run/fight/FTPlayer.h"

#include "game/run/PlayerController.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTBattle.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/ui/Input.h"

namespace velmora::FT {

using namespace korvel;

void FTPlayer::OnPreBattle(FTCharacter& opponent, FTBattle& fight) {
    target = opponent;
    battle = fight;
    hpBar = fight.playerBar;
    isDead = false;
    currentCombo = 1;
    if (!playerController) playerController = object().get<PlayerController>();
    auto* runner = playerController.tryGet();
    if (runner) {
        runner->requestMode(RunnerMode::Change::Stop);
        runner->MoneyFallingWin();
    }
    currentHealth = maxHealth;
    SetHealth(maxHealth, maxHealth);
    // Cleared first, so that a handle from an earlier model is not kept when the runner has no
    // animator now.
    animatorHandle = {};
    if (auto* animator = runner ? runner->m_Animtor.tryGet() : nullptr) {
        // Every skin carries a handle; a model built without one still fights with the shared controller.
        auto* handle = animator->object().get<FTAnimatorHandle>();
        if (!handle) handle = &animator->object().add<FTAnimatorHandle>();
        animatorHandle = handle;
    }
    if (auto* handle = animatorHandle.tryGet()) {
        if (!handle->fightStuff) handle->fightStuff = fight.fightController;
        handle->Initialize(*this);
    }
}

void FTPlayer::DoUpdate() {
    if (!battle) return;
    // Comes first because HandleAttack relies on the isInteracting value it refreshes.
    FTCharacter::DoUpdate();
    if (battle->battleState == FTBattle::kFighting) HandleAttack();
}

void FTPlayer::HandleAttack() {
    if (Input::getMouseButtonDown(0))
        attackInputTime = kTapMemorySeconds;
    else if (attackInputTime <= 0)
        return;
    attackInputTime -= Time::deltaTime();
    // A tap 0.15 s before the action ends still attacks, while one 0.3 s before has run out.
    if (!isInteracting) HandleCombo();
}

void FTPlayer::HandleCombo() {
    attack(0, true);
}

} // namespace velmora::FT
