#pragma once
// The billionaire's power bar: a needle swings across three kinds of zone, fastest in the middle, and the tap that
// stops it picks option 1 (outer zones), 3 (middle zones) or 2 (centre). A needle stopped just past a zone's edge
// runs on a few degrees into it. A rewarded ad halves its speed.

#include "platform/core/Routine.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"

namespace korvel {
class Button;
}

namespace velmora {

class PowerBar final : public korvel::Component {
public:
    static constexpr float kEnd = 76;
    static constexpr float goc1 = 52.5f;
    static constexpr float goc2 = 25;
    static constexpr float kNoSnap = -1000;

    korvel::Handle<korvel::Button> m_SubSpeed;
    /// The needle: its local rotation about z is the angle.
    korvel::Handle<korvel::Object> m_Arrow;
    float speed = 360;
    int m_OptionNum = 0;
    float currentPoint = 0;
    float willPoint = kNoSnap;
    /// 0 swinging, 1 stop requested, 2 stopped at the snap angle.
    int m_IsStop = 0;
    bool isRight = false;
    float m_XSpeedRot = 1;
    float m_ConfigSpeedFib = 1;
    /// Speeds at the ends, at goc1, at goc2 and in the middle, in degrees a second.
    float v0 = 120, v1 = 130, v2 = 420, v3 = 500;
    float k0 = 0, k1 = 0, k2 = 0, k3 = 0, k4 = 0, k5 = 0;

    void getcfSpeed();
    /// Sets `speed` from the angle.
    void GetBonusMoney();
    void StopRotate();
    void SubSpeed();
    korvel::Routine DelayBiAction();
    /// Nothing starts it: lets the needle swing again after two waits.
    korvel::Routine Test();

    /// The option and snap angle for a tap at `angle` moving toward +76 (`towardEnd`) or -76.
    struct Choice {
        int option;
        float snap; // kNoSnap for none
    };
    [[nodiscard]] static Choice choose(float angle, bool towardEnd);

protected:
    void onCreate() override;
    void onActivate() override;
    void onUpdate() override;

private:
    void onSlowDownAd(korvel::AD_State state);
};

} // namespace velmora
