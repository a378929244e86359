#pragma once
// The editing-time record of the shipped missions: both lists, a reset to a fresh start in id order, and a save of
// its JSON. Nothing in the game uses it; the shipped missions are the text asset "mission".

#include "game/screens/Mission.h"

namespace velmora {

struct MissionObject {
    std::vector<Mission> listMission;
    std::vector<Mission> mainMission;

    /// Every mission open and uncounted, both lists in id order.
    void ResetMission();
    /// Writes the record's JSON to "/Resources/mission.json" under the data folder; false when it cannot.
    bool Save() const;
};

} // namespace velmora
