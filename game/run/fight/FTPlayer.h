#pragma once
// The runner as a fighter: a tap attacks, remembered for a moment so that it fires as soon as the current action ends.

#include "game/run/fight/FTCharacter.h"

namespace velmora {
class PlayerController;
}

namespace velmora::FT {

class FTPlayer final : public FTCharacter {
public:
    static constexpr float kTapMemorySeconds = 0.2f;

    korvel::Handle<PlayerController> playerController;
    /// Seconds a tap is still waiting for the current action to end.
    float attackInputTime = 0;

    void OnPreBattle(FTCharacter& opponent, FTBattle& fight) override;
    void DoUpdate() override;
    void HandleAttack();
    void HandleCombo();
};

} // namespace velmora::FT
