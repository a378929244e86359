#pragma once
// The missions screen that the menu opens: one row per open mission, refreshed at each showing and each claim.

#include "platform/scene/Component.h"

namespace korvel {
class Button;
}

namespace velmora {

class MissionController;
struct Mission;

class MissionPanel final : public korvel::Component {
public:
    korvel::Handle<MissionController> missionController;
    korvel::Handle<korvel::Button> closeBtn;
    /// Child k is the row of open mission k.
    korvel::Handle<korvel::Object> holderItem;

    void CheckTabMission();
    void OnClaimReward(Mission& mission);
    void CloseMainMission();

protected:
    void onCreate() override;
    void onActivate() override;
};

} // namespace velmora
