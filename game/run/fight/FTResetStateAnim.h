#pragma once
// Sets an animator bool when its state is entered: the fight's resting states clear "isInteracting", which is what
// lets a fighter attack again.

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"

#include <string>
#include <utility>

namespace velmora {

class FTResetStateAnim final : public korvel::StateBehaviour {
public:
    FTResetStateAnim(std::string stateName, bool status) : stateName(std::move(stateName)), status(status) {}
    void onStateEnter(korvel::Animator& animator, int /*layer*/) override { animator.setBool(stateName, status); }

    std::string stateName;
    bool status;
};

} // namespace velmora
