#pragma once
// The review gate: a finish gate that lets a billionaire through to a samba and closes on anyone else, ending the
// level as lost. Either way the runner stops there and its notes drop, so the ramp cannot end the level a second time.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace korvel {
class Animator;
}

namespace velmora {

class PlayerController;

class ReviewGame final : public korvel::Component {
public:
    static constexpr float kCloseSeconds = 0.5f;
    static constexpr float kPassSeconds = 2;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kWinScreenDelay = 3;

    korvel::Handle<korvel::Object> m_Gate1, m_Gate2;
    korvel::Handle<korvel::Animator> m_GirlCharacter;
    /// Where a passing runner stops.
    korvel::Handle<korvel::Object> m_PosMan;
    korvel::Handle<PlayerController> m_PlayerControl;

    korvel::Routine Fail();
    void Success();

protected:
    void onActivate() override;
    void onTriggerEnter(korvel::Collider& other) override;

private:
    void passed();
};

} // namespace velmora
