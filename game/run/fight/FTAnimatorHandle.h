#pragma once
// The fight's side of a fighter's animated model: it swaps in the fight controller, plays the fight's states, and
// turns the attack clips' events into blows, so the rhythm of the fight is the animations'.

#include "platform/scene/Component.h"

#include <memory>
#include <string_view>

namespace korvel {
class Animator;
class AnimatorController;
} // namespace korvel

namespace velmora::FT {

class FTCharacter;

class FTAnimatorHandle final : public korvel::Component {
public:
    korvel::Handle<korvel::Animator> animator;
    std::shared_ptr<const korvel::AnimatorController> fightStuff;
    korvel::Handle<FTCharacter> character;
    int footStepSound = 0;

    /// Takes the animator of this object and gives it the fight controller.
    void Initialize(FTCharacter& owner);
    /// Cross-fades `layer` to the state over `fadeTime` of its length and sets "isInteracting".
    void PlayAnimation(std::string_view stateName, float fadeTime, int layer, bool isInteracting);

    // Clip events.
    void Hit();
    void KnockBack();
    void RecoverStagger();
    void ActiveCombo();
    void DeactiveCombo();

protected:
    void onCreate() override;
};

} // namespace velmora::FT
