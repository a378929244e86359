#pragma once
// The collection missions' scene singleton: loads and saves the missions, keeps up to eight open ones, counts each
// collected item with a short collect animation, and pays a claimed mission's gold. A claimed mission stays open
// with a target five times as big.

#include "game/screens/Mission.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace velmora {

class MissionController final : public korvel::Component {
public:
    static inline korvel::Handle<MissionController> Instance;
    static constexpr std::size_t kMostOpen = 8;

    MissionData missionObject;
    /// The open missions, as indexes into missionObject.listMission.
    std::vector<std::size_t> currentMission;
    /// One picture per MissionType, all under the collect icon.
    std::vector<korvel::Handle<korvel::Object>> images;
    /// Where the collect icon flies to.
    korvel::Handle<korvel::Object> endPos;
    /// The collect icon's place on its canvas, taken when the controller starts.
    glm::vec2 startPosImage{0};

    /// One collected item of that kind; from the wheel (`_isSpin`) it counts without the animation.
    void VerifyObjForMission(MissionType _missionType, bool _isSpin);
    void UpdateMission();
    /// Pays the mission's reward and raises its target and reward fivefold (the reward up to 10,000).
    void CompleteMission(Mission& mission);
    void Load();
    void Save();
    /// Only saves the record.
    void CompleteMainMission() { Save(); }

    /// Open mission k, or null when there are fewer open.
    [[nodiscard]] Mission* openMission(std::size_t k);

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    korvel::Routine collectAnimation(MissionType type);
    void refreshBadge();
    [[nodiscard]] korvel::Object* collectIcon() const;
};

} // namespace velmora
