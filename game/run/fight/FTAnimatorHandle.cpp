/*
 * Links a fighter's animation clips to the battle. Initialize must run first, since it sets the
 * animator and the owning character; until then the clip events find no one to act on. After that,
 * PlayAnimation starts states, and the events coming back from the clips deal damage, resume the
 * fight or open and close the combo window.
 */
#include "game/run/fight/FTAnimatorHandle.h"

#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTCharacter.h"
#include "platform/animation/Animator.h"

namespace velmora::FT {

using namespace korvel;

void FTAnimatorHandle::onCreate() {
    onMessage("Hit", [this](const std::string&) { Hit(); });
    onMessage("KnockBack", [this](const std::string&) { KnockBack(); });
    onMessage("RecoverStagger", [this](const std::string&) { RecoverStagger(); });
    onMessage("ActiveCombo", [this](const std::string&) { ActiveCombo(); });
    onMessage("DeactiveCombo", [this](const std::string&) { DeactiveCombo(); });
    // These two events are accepted but have no effect.
    onMessage("DoSlow", [](const std::string&) {});
    onMessage("TurnOffSlow", [](const std::string&) {});
}

void FTAnimatorHandle::Initialize(FTCharacter& owner) {
    animator = object().get<Animator>();
    // Without a fight controller the animator keeps the one it has.
    if (auto* a = animator.tryGet(); a && fightStuff) a->setController(fightStuff);
    character = owner;
    footStepSound = 1;
}

void FTAnimatorHandle::PlayAnimation(std::string_view stateName, float fadeTime, int layer, bool isInteracting) {
    auto* a = animator.tryGet();
    if (!a) return;
    a->crossFadeNormalized(stateName, fadeTime, layer);
    // Written on each call, so passing false also clears the flag left by an earlier state.
    a->setBool("isInteracting", isInteracting);
}

// Hit and KnockBack both deal the owner's blow; the flag alone tells a knock-back from a plain
// hit.
void FTAnimatorHandle::Hit() {
    if (auto* c = character.tryGet()) c->SendDamage(false);
}

void FTAnimatorHandle::KnockBack() {
    if (auto* c = character.tryGet()) c->SendDamage(true);
}

void FTAnimatorHandle::RecoverStagger() {
    auto* c = character.tryGet();
    auto* fight = c ? c->battle.tryGet() : nullptr;
    // A decided battle stays decided: going back to fighting would let a second finishing move end the level again.
    if (fight && !fight->decided()) fight->battleState = FTBattle::kFighting;
}

// The clip decides how long a combo may follow: the flag holds from this event until
// DeactiveCombo.
void FTAnimatorHandle::ActiveCombo() {
    if (auto* a = animator.tryGet()) a->setBool("candoCombo", true);
}

void FTAnimatorHandle::DeactiveCombo() {
    if (auto* a = animator.tryGet()) a->setBool("candoCombo", false);
}

} // namespace velmora::FT
