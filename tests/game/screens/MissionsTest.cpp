/*
 * Checks the missions from the saved record to the panel: loading, counting collected items,
 * claiming, and replacing a record that can't be used. The record is a JSON string in
 * PlayerPrefsUtil and has to be written before startScreens(), when the controller takes it over.
 * From then on the controller changes its own list and saves it, so the tests compare the panel's
 * rows, the gold and the saved text.
 */
#include "game/screens/MissionController.h"
#include "platform/ui/Text.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

#include <set>

namespace velmora::testing {
namespace {

using namespace korvel;

Mission mission(int id, MissionType type, int current, int required, int reward) {
    Mission m;
    m.description = "Collect " + std::to_string(required);
    m.id = id;
    m.missionType = type;
    m.currentAmount = current;
    m.requireAmount = required;
    m.goldReward = reward;
    return m;
}

class Missions : public ScreensFixture {
protected:
    Missions() { setMap(1, {}); }

    // Replaces the whole record, and only a scene started afterwards sees it.
    void store(std::vector<Mission> list) {
        MissionData data;
        data.listMission = std::move(list);
        PlayerPrefsUtil::MissionData = data.toJson();
    }
    // Drops the scene but keeps the preferences, so what the new controller knows can only come
    // from the saved record.
    void restart() {
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
        startScreens();
    }
    MissionController& controller() { return *MissionController::Instance; }
    // Parses the saved text anew on each call, which proves that a change was written and not
    // merely held by the controller.
    [[nodiscard]] static MissionData stored() {
        return *MissionData::fromJson(std::string(PlayerPrefsUtil::MissionData));
    }
    [[nodiscard]] std::string rowText(const char* row, const char* field) {
        auto panel = ui().missionPanel;
        // Rows use the same field names, so the search first finds the row and then looks for the
        // field inside it.
        auto found = panel->findDescendant(row)->findDescendant(field);
        return found->get<Text>()->text();
    }
};

TEST_F(Missions, AClaimPaysOnceAndGrowsTheTargetAndTheRewardUpToTheCap) {
    store({mission(7, MissionType::CollectCar, 5, 5, 300)});
    startScreens();
    EXPECT_TRUE(shown("iconMsCompleted"));
    ASSERT_TRUE(tapWidget("m_BtnMission"));
    EXPECT_TRUE(shown("missionPanel"));
    // A record with a single mission is valid and is not topped up, so the second row stays
    // hidden.
    EXPECT_FALSE(shown("Mission1"));
    const int before = gold();
    ASSERT_TRUE(tapWidget("claimBtn"));
    EXPECT_EQ(gold(), before + 300);
    // A claim multiplies target and reward by five, 5 to 25 and 300 to 1500, and keeps the 5 items
    // already collected.
    EXPECT_EQ(rowText("Mission0", "processText"), "5/25");
    EXPECT_EQ(rowText("Mission0", "textGoldReward"), "1500");
    EXPECT_FALSE(tapWidget("claimBtn")); // a second tap finds no claim to make
    EXPECT_EQ(gold(), before + 300);
    EXPECT_EQ(stored().listMission[0].requireAmount, 25);

    ASSERT_TRUE(tapWidget("closeBtn"));
    EXPECT_FALSE(shown("missionPanel"));
    EXPECT_TRUE(shown("m_MainPanel"));
    EXPECT_FALSE(shown("iconMsCompleted"));

    restart();
    // The saved 5 plus these 20 reach the target of 25 exactly. The claim then pays 1500, so both
    // claims together give 300 + 1500 = 1800.
    for (int i = 0; i < 20; ++i) controller().VerifyObjForMission(MissionType::CollectCar, true);
    ui().OpenMission();
    frame();
    EXPECT_EQ(rowText("Mission0", "processText"), "25/25");
    ASSERT_TRUE(tapWidget("claimBtn"));
    EXPECT_EQ(gold(), before + 1800);
    EXPECT_EQ(stored().listMission[0].goldReward, 7500);
    // Growing 7500 by five again would give 37500, so this claim meets the cap of 10000.
    controller().CompleteMission(controller().missionObject.listMission[0]);
    EXPECT_EQ(stored().listMission[0].goldReward, 10000);
}

TEST_F(Missions, ItemsBeyondTheTargetReadAsTheTargetReachedUntilTheClaimRaisesIt) {
    store({mission(7, MissionType::CollectCar, 7, 5, 300)});
    startScreens();
    ASSERT_TRUE(tapWidget("m_BtnMission"));
    // Only the display is limited to the target. The stored amount stays 7, and the claim doesn't
    // use any of it up.
    EXPECT_EQ(rowText("Mission0", "processText"), "5/5");
    ASSERT_TRUE(tapWidget("claimBtn"));
    EXPECT_EQ(rowText("Mission0", "processText"), "7/25"); // every item still counts towards the next target
    EXPECT_EQ(stored().listMission[0].currentAmount, 7);
}

TEST_F(Missions, EachRowShowsThePictureOfItsOwnItemAlone) {
    store({mission(1, MissionType::CollectCastle, 0, 2, 100), mission(2, MissionType::CollectBike, 0, 2, 100)});
    startScreens();
    ui().OpenMission();
    frame();
    const struct {
        const char* row;
        MissionType type;
    } cases[] = {{"Mission0", MissionType::CollectCastle}, {"Mission1", MissionType::CollectBike}};
    for (const auto& [row, type] : cases) {
        Object& plate = *ui().missionPanel->findDescendant(row)->findDescendant("Picture");
        ASSERT_EQ(plate.childCount(), static_cast<std::size_t>(kMissionTypeCount)) << row;
        // A picture's place among the children must equal the value of its mission type. A new
        // type therefore needs its picture at the matching place, or rows will show the wrong
        // item.
        for (std::size_t i = 0; i < plate.childCount(); ++i)
            EXPECT_EQ(plate.child(i).activeSelf(), static_cast<int>(i) == static_cast<int>(type)) << row << " " << i;
    }
}

TEST_F(Missions, ItemsCountForEveryOpenMissionOfTheirKindAndOnlyEightAreOpen) {
    std::vector<Mission> list;
    for (int id = 1; id <= 10; ++id) list.push_back(mission(id, MissionType::CollectCar, 0, 2, 100));
    // Of the ten missions the first eight are open. Index 1 wants another item and indexes 8 and 9
    // are closed, so one car must raise index 0 and index 7 but neither 1 nor 8.
    list[1].missionType = MissionType::CollectBike;
    store(list);
    startScreens();
    ASSERT_EQ(controller().currentMission.size(), 8u);
    controller().VerifyObjForMission(MissionType::CollectCar, false);
    runFor(1.1);
    EXPECT_TRUE(shown("CollectIcon"));
    runFor(3);
    const auto saved = stored().listMission;
    EXPECT_EQ(saved[0].currentAmount, 1);
    EXPECT_EQ(saved[1].currentAmount, 0);
    EXPECT_EQ(saved[7].currentAmount, 1);
    EXPECT_EQ(saved[8].currentAmount, 0); // not open
    EXPECT_FALSE(shown("iconMsCompleted"));
    // The second car brings the open car missions from 1 to their target of 2, and only then does
    // the menu show the completed icon.
    controller().VerifyObjForMission(MissionType::CollectCar, true);
    EXPECT_TRUE(shown("iconMsCompleted"));
}

TEST_F(Missions, AShortOrUnreadableRecordIsReplacedByTheShippedMissions) {
    // In turn: no text, no list, a list of the wrong type, text that isn't JSON, and an entry
    // whose id has the wrong type. In each case the replacement is also saved, so the record is
    // readable afterwards.
    for (const char* text :
         {"", "{}", "{\"listMission\":7}", "not a record at all", "{\"listMission\":[{\"id\":\"x\"}]}"}) {
        PlayerPrefsUtil::MissionData = std::string(text);
        startScreens();
        const auto& list = controller().missionObject.listMission;
        ASSERT_GE(list.size(), 8u) << text;
        EXPECT_EQ(stored().listMission.size(), list.size()) << text;
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(Missions, TheShippedMissionsCanEachBeClaimedAndCoverEveryKind) {
    PlayerPrefsUtil::MissionData = std::string();
    startScreens();
    std::set<int> ids;
    std::set<MissionType> kinds;
    for (const auto& m : controller().missionObject.listMission) {
        // insert() reports false for an id already in the set, so a duplicate fails here.
        EXPECT_TRUE(ids.insert(m.id).second) << m.id;
        kinds.insert(m.missionType);
        // A target of 0 would be reached without collecting anything.
        EXPECT_GE(m.requireAmount, 1) << m.id;
        EXPECT_LE(m.goldReward, 10000) << m.id;
        EXPECT_FALSE(m.description.empty()) << m.id;
    }
    EXPECT_EQ(kinds.size(), static_cast<std::size_t>(kMissionTypeCount));
}

} // namespace
} // namespace velmora::testing
