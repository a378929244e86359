/*
 * Drives the opponent from a countdown in DoUpdate instead of input. onActivate returns it to its
 * resting place with no battle, OnPreBattle gives it health, damage and a bar, and
 * FTBattle::StartBattle sets active, without which the countdown runs but starts no attack.
 */
#include "game/run/fight/FTEnemy.h"

#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTBattle.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"

namespace velmora::FT {

using namespace korvel;

void FTEnemy::ResetCharacter() {
    FTCharacter::ResetCharacter();
    transform().setLocalPosition(glm::vec3(0));
    active = false;
}

void FTEnemy::onActivate() {
    transform().setLocalPosition(m_restAt);
    active = false;
    isDead = false;
    refreshTimer = 0;
    battle = {};
    if (auto* handle = animatorHandle.tryGet())
        if (auto* animator = handle->animator.tryGet()) animator->rebind();
}

void FTEnemy::OnPreBattle(FTCharacter& opponent, FTBattle& fight) {
    target = opponent;
    battle = fight;
    hpBar = fight.enemyBar;
    currentCombo = 1;
    currentHealth = kHealth;
    damage = kDamage;
    isDead = false;
    SetHealth(kHealth, maxHealth);
    if (auto* handle = animatorHandle.tryGet()) handle->Initialize(*this);
}

void FTEnemy::DoUpdate() {
    if (isDead && !battle) return;
    FTCharacter::DoUpdate();
    if (refreshTimer > 0) {
        refreshTimer -= Time::deltaTime();
        auto* fight = battle.tryGet();
        // Tested only on the frame the countdown ends; the next frame reloads it. With frames of
        // 0.25 s, four frames use up the second and a fifth reloads it, so slots come 1.25 s
        // apart.
        if (refreshTimer <= 0 && active && fight && fight->battleState == FTBattle::kFighting && !isInteracting)
            HandleCombo();
    } else {
        refreshTimer = kAttackEvery;
    }
}

void FTEnemy::HandleAttack() {
    if (!isInteracting) HandleCombo();
}

void FTEnemy::HandleCombo() {
    attack(0.1f, false);
}

} // namespace velmora::FT
