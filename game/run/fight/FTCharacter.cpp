/*
 * Carries a blow from one fighter to the other. attack only picks and plays a clip; health drops
 * when SendDamage passes this fighter's damage to the target's TakeDamage, which updates the bar
 * and may call Die. OnPreBattle supplies target and battle, and a step that needs one of them is
 * skipped while it is unset.
 */
#include "game/run/fight/FTCharacter.h"

#include "game/run/RunRandom.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTBattle.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

#include <algorithm>

namespace velmora::FT {

using namespace korvel;

namespace {

constexpr Color kEmptyBar{1, 0, 0, 1};
constexpr Color kFullBar{0.38124967f, 1, 0, 1};
constexpr float kFade = 0.1f;

} // namespace

void FTCharacter::play(const char* state, float fade, int layer, bool interacting) {
    if (auto* handle = animatorHandle.tryGet()) handle->PlayAnimation(state, fade, layer, interacting);
}

void FTCharacter::ResetCharacter() {
    if (auto* handle = animatorHandle.tryGet()) {
        handle->Initialize(*this);
        if (auto* a = handle->animator.tryGet()) a->rebind();
    }
    currentCombo = 1;
    currentHealth = maxHealth;
    isDead = false;
}

void FTCharacter::OnPreBattle(FTCharacter& opponent, FTBattle& fight) {
    target = opponent;
    battle = fight;
}

void FTCharacter::DoUpdate() {
    if (isDead) return;
    auto* handle = animatorHandle.tryGet();
    if (auto* a = handle ? handle->animator.tryGet() : nullptr) isInteracting = a->getBool("isInteracting");
}

void FTCharacter::Die() {
    if (isDead) return;
    isDead = true;
    play("KO", kFade, kActionLayer, true);
}

void FTCharacter::SendDamage(bool /*isStunHit*/) {
    if (auto* other = target.tryGet()) other->TakeDamage(damage, false);
}

void FTCharacter::TakeDamage(float amount, bool /*isStun*/) {
    currentHealth -= amount;
    if (auto* fight = battle.tryGet()) fight->PlaySound(fmt::format("punch{}", randomInclusive(1, 4)), 1);
    if (currentHealth <= 0) Die();
    // Played even for the blow that kills: KO is on the action layer and this is on the impact
    // layer, so it does not take KO's place.
    play("Impact", kFade, kImpactLayer, false);
    SetHealth(currentHealth, maxHealth);
}

void FTCharacter::SetHealth(float current, float max) {
    auto* bar = hpBar.tryGet();
    if (!bar) return;
    const float share = max > 0 ? std::clamp(current / max, 0.0f, 1.0f) : 0.0f;
    bar->setFillAmount(share);
    // Every channel moves by the same share: 150 of 200 gives 0.75, so red is about 0.54 and green
    // 0.75.
    bar->setColor(kEmptyBar + (kFullBar - kEmptyBar) * share);
}

void FTCharacter::ResetStun() {
    if (auto* fight = battle.tryGet(); fight && fight->battleState == FTBattle::kStunned)
        fight->battleState = FTBattle::kFighting;
}

void FTCharacter::attack(float fade, bool isPlayer) {
    auto* fight = battle.tryGet();
    // The first finishing move decides the fight: nobody attacks after it.
    if (fight && fight->decided()) return;
    auto* other = target.tryGet();
    // Judged on the health before this blow lands: with damage 20, an opponent at 20 gets the
    // finishing move and one at 21 a normal hit.
    if (other && other->currentHealth <= damage) {
        play("Finish", fade, kActionLayer, true);
        if (fight) fight->SetUpCameraFinish(isPlayer);
    } else {
        play(fmt::format("Hit{}", currentCombo).c_str(), fade, kActionLayer, true);
    }
    // Cycles through 1 to 5: 4 gives 5, and 5 gives 5 % 5 + 1 = 1.
    currentCombo = currentCombo % kCombos + 1;
}

} // namespace velmora::FT
