#pragma once
// A troll-mode trap. Armed (troll mode and its map record both say so) it lies in wait and springs when the runner
// touches its trigger; unarmed, the same object is plain scenery. The level builder sets the type and whether it is
// armed, then calls StartStatus, because pooled traps come back in the pose they sprang into.

#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

namespace korvel {
class Collider;
}

namespace velmora {

class TrollItem final : public korvel::Component {
public:
    enum class TrollType { WallUp = 0, WallDown = 1, RunHug = 2, DeadByMoney = 3, Boom = 4, UpSpeed = 5 };

    static constexpr float kWallOffset = 3;
    static constexpr float kWallUpSeconds = 0.5f;
    static constexpr float kWallDownSeconds = 0.3f;
    static constexpr float kHugRun = 2;
    static constexpr float kHugSeconds = 1;
    static constexpr float kButtonDepth = 0.2f;
    static constexpr float kButtonSeconds = 0.1f;
    static constexpr float kFanSecondsIdle = 2.5f;
    static constexpr float kFanScaleIdle = 2.6f;
    static constexpr float kFanSecondsSprung = 0.2f;
    static constexpr float kFanScaleSprung = 4;

    TrollType m_TrollType = TrollType::WallUp;
    /// The acting part: moved, shown, hidden or spun.
    korvel::Handle<korvel::Object> m_ObjAction;
    /// The trap's trigger; on only while armed.
    korvel::Handle<korvel::Collider> m_Collider;
    /// Optional: on while unarmed.
    korvel::Handle<korvel::Collider> m_Collider_2;
    /// Optional: shown only while armed.
    korvel::Handle<korvel::Object> m_TrollObj;
    bool isTroll = false;

    /// Sets the trap's starting pose for its type and whether it is armed.
    void StartStatus();
    /// The runner touched the armed trap's trigger.
    void ActionTroll();

private:
    void armedPose(korvel::Object& action);
    void springHug(korvel::Object& action);
    void springBoom(korvel::Object& action);
    void spinFan(float secondsPerTurn, float scale);

    korvel::Tween m_move;
};

} // namespace velmora
