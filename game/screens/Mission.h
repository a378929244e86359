#pragma once
// The collection missions as stored: one mission record, and the record of all of them with its stored JSON form.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// The item kinds of the collection missions. The stored form and the collect icon's pictures follow this order.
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
inline constexpr int kMissionTypeCount = 8;

/// A kind of reward object with no members; stored as 0.
enum class RewardObject {};

struct Mission {
    std::string description;
    int id = -1;
    /// Nothing sets it: claimed missions stay open with a bigger target.
    bool isCompleted = false;
    int currentAmount = 0;
    int requireAmount = 0;
    int goldReward = 0;
    MissionType missionType = MissionType::CollectBike;
    RewardObject rewardObject{};
};

struct MissionData {
    std::vector<Mission> listMission;
    /// Kept and saved, never offered.
    std::vector<Mission> mainMission;

    /// The stored form: {"listMission":[...],"mainMission":[...]}, eight fields a mission, enumerations as numbers.
    [[nodiscard]] std::string toJson() const;
    /// Nothing when the text is not such a record. A missing field keeps its default.
    [[nodiscard]] static std::optional<MissionData> fromJson(std::string_view text);
};

/// The completed missions, as an older stored form held them; nothing reads or writes it.
struct MissionComplete {
    std::vector<Mission> completedMission;
    std::vector<Mission> mainMissionCompleted;
};

} // namespace velmora
