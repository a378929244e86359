#pragma once
// The daily wheel: three free spins a day and more for rewarded ads; the slot under the pointer when the wheel stops
// wins gold or an item for the missions.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace korvel {
class Button;
class Text;
} // namespace korvel

namespace velmora {

class PopupSpin;

class SpinPanel final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> m_Spin;
    korvel::Handle<korvel::Button> m_BtnFreeSpin;
    korvel::Handle<korvel::Text> m_FreeSpinTxt;
    korvel::Handle<korvel::Button> m_BtnAdsSpin;
    korvel::Handle<korvel::Text> m_TimeFreeSpinTxt;
    korvel::Handle<korvel::Button> m_BtnCloseSpin;
    korvel::Handle<PopupSpin> popupSpin;
    float spinDuration = 4;

    bool _isSpinning = false;
    float pieceAngle = 45;
    float pieceHalfAngle = 22.5f;
    float randomRotateAngle = 0;

    void UpdateXnSpin();
    void UpdateTimeCountDown(int _timer);
    void CheckNotify();
    void OnFreeSpin();
    void OnAdsSpin();
    void CloseSpin();

    /// The slot that a final rotation about the forward axis wins, for a rotation in [0, 360).
    [[nodiscard]] static int slotAt(float degrees);

protected:
    void onCreate() override;
    void onActivate() override { UpdateXnSpin(); }
    void onUpdate() override;

private:
    void spun();

    korvel::Tween m_turn;
};

/// A second wheel with the same turn that counts no spins; nothing in the game uses it.
class Spin final : public korvel::Component {
public:
    korvel::Handle<PopupSpin> popupSpin;
    float spinDuration = 4;
    bool _isSpinning = false;
    float pieceAngle = 45;
    float pieceHalfAngle = 22.5f;
    float randomRotateAngle = 0;

    void OnSpin();

protected:
    void onStart() override;
};

} // namespace velmora
