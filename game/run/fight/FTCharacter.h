#pragma once
// A fighter of the fight finale: health, the blow it deals, its health bar and the opponent. Blows land through the
// attack clips' events (FTAnimatorHandle); the player and the opponent decide when to attack.

#include "platform/scene/Component.h"

namespace korvel {
class Image;
}

namespace velmora::FT {

class FTAnimatorHandle;
class FTBattle;

class FTCharacter : public korvel::Component {
public:
    static constexpr int kStanceLayer = 0;
    static constexpr int kActionLayer = 1;
    static constexpr int kImpactLayer = 2;
    static constexpr int kCombos = 5;

    float maxHealth = 200;
    /// May fall below 0.
    float currentHealth = 200;
    float damage = 20;
    /// Busy with an action: copied every frame from the animator.
    bool isInteracting = false;
    korvel::Handle<FTAnimatorHandle> animatorHandle;
    korvel::Handle<FTCharacter> target;
    korvel::Handle<FTBattle> battle;
    korvel::Handle<korvel::Image> hpBar;
    /// The next attack clip, 1 to 5.
    int currentCombo = 1;
    bool isDead = false;

    virtual void ResetCharacter();
    virtual void OnPreBattle(FTCharacter& opponent, FTBattle& fight);
    virtual void DoUpdate();
    virtual void Die();

    void SendDamage(bool isStunHit);
    void TakeDamage(float amount, bool isStun);
    /// Fills the bar by current / max, from red when empty to green when full.
    void SetHealth(float current, float max);
    void ResetStun();

protected:
    void onUpdate() override { DoUpdate(); }
    /// One attack, or the finishing move when the next blow would end the opponent. `fade` is the cross-fade share.
    void attack(float fade, bool isPlayer);
    void play(const char* state, float fade, int layer, bool interacting);
};

} // namespace velmora::FT
