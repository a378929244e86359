#pragma once
// The opponent of the fight finale: it attacks on a timer, at most once a second, and loses a slot that finds it busy.

#include "game/run/fight/FTCharacter.h"

#include <glm/glm.hpp>

namespace velmora::FT {

class FTEnemy final : public FTCharacter {
public:
    static constexpr float kHealth = 200;
    static constexpr float kDamage = 10;
    static constexpr float kAttackEvery = 1;

    /// The opponent may attack.
    bool active = false;
    float refreshTimer = 0;

    void ResetCharacter() override;
    void OnPreBattle(FTCharacter& opponent, FTBattle& fight) override;
    void DoUpdate() override;
    void HandleAttack();
    void HandleCombo();

protected:
    /// The arena is pooled: each showing puts the opponent back at the far end, fresh.
    void onCreate() override { m_restAt = transform().localPosition(); }
    void onActivate() override;

private:
    glm::vec3 m_restAt{0};
};

} // namespace velmora::FT
