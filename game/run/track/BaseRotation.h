#pragma once
// A part that spins about its local Z axis for ever: decorations, and the fan of the speed trap.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace velmora {

class BaseRotation final : public korvel::Component {
public:
    static constexpr float kSecondsPerTurn = 2.5f;

    /// The part that spins; this component's own object when unset.
    korvel::Handle<korvel::Object> pivotRotate;
    korvel::Tween tween;

    /// Resolves the pivot; harmless to call again.
    void Init();
    /// Restarts the spin from upright at one full turn every `timePerRound` seconds.
    void RotateBody(float timePerRound);
    void SwitchRotate(float timePerRound) { RotateBody(timePerRound); }
    /// The spinning part, resolved on first use, so a trap may drive it before its first start.
    korvel::Object& pivot();

protected:
    void onStart() override;
};

} // namespace velmora
