#pragma once
// A troll-mode trap: acts on the runner only when troll mode and its record both say so.

#include "platform/scene/Component.h"

namespace korvel {
class Collider;
}

namespace velmora {

class TrollItem final : public korvel::Component {
public:
    enum class TrollType { WallUp = 0, WallDown = 1, RunHug = 2, DeadByMoney = 3, Boom = 4, UpSpeed = 5 };

    bool isTroll = false;
    TrollType m_TrollType = TrollType::WallUp;
    korvel::Handle<korvel::Collider> m_Collider;
    korvel::Handle<korvel::Object> m_ObjAction;

    /// Sets the trap's starting pose for its type and whether it acts.
    void StartStatus() {}
    /// The runner touched the trap.
    void ActionTroll() {}
};

} // namespace velmora
