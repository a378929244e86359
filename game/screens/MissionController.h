#pragma once
// The collection missions' scene singleton, as the run sees it: it counts collected items.

#include "platform/scene/Component.h"

namespace velmora {

enum class MissionType {
    CollectBike = 0,
    CollectMotobike = 1,
    CollectCar = 2,
    CollectSupercar = 3,
    CollectCottage = 4,
    CollectCastle = 5,
    CollectSofalove = 6,
    CollectSpeak = 7,
};

class MissionController final : public korvel::Component {
public:
    static inline korvel::Handle<MissionController> Instance;

    /// One collected item of that kind.
    void VerifyObjForMission(MissionType /*_missionType*/, bool /*isSpin*/) {}

protected:
    void onCreate() override { Instance = this; }
};

} // namespace velmora
