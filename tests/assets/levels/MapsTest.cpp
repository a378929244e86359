// The map data that the game ships: every map the level builder can ask for exists and parses, names only
// templates that exist, has its one finish or its one anchor, and the maps between them use every track object and
// all six troll traps.

#include "content/track/TrackNames.h"
#include "game/run/MapSaving.h"
#include "game/run/track/TrollItem.h"
#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/scene/Templates.h"
#include "tests/support/TestApp.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The test turns each flag into an exact count of one or zero, so an entry with both flags false
// must hold no finish and no anchor at all.
struct Shipped {
    std::string path;
    bool finishes; // holds the finish, else ends in an anchor (or, for the start, neither)
    bool anchored;
};

// Twenty levels and 48 chunks in two variants each give 40 and 96 entries, and the three single
// maps bring the list to 139.
std::vector<Shipped> shippedMaps() {
    std::vector<Shipped> maps;
    for (int level = 1; level <= 20; ++level)
        for (const char* variant : {"", "_troll"})
            maps.push_back({fmt::format("Map/Map {}{}", level, variant), true, false});
    for (int chunk = 1; chunk <= 48; ++chunk)
        for (const char* variant : {"", "_troll"})
            maps.push_back({fmt::format("Stages/Stage_{}{}", chunk, variant), false, true});
    maps.push_back({"Stages/Stage_49", false, true});
    maps.push_back({"Stages/StageStart", false, false});
    maps.push_back({"Stages/StageFinish", true, false});
    return maps;
}

TEST(Maps, EveryMapTheGameAsksForIsThereAndSound) {
    korvel::testing::TestApp app;
    // Both sets outlive the loop, so the checks after it look at all maps together; the three
    // counters inside start again at zero for each map.
    std::set<std::string> used;
    std::set<int> armedTraps;
    for (const Shipped& shipped : shippedMaps()) {
        SCOPED_TRACE(shipped.path);
        const auto text = korvel::Services::assets().loadText(shipped.path);
        // A fatal failure leaves the whole test, so one map that is not there also keeps the
        // coverage checks below from running.
        ASSERT_TRUE(text);
        const auto map = MapSaving::parse(*text);
        ASSERT_TRUE(map);
        int finishes = 0, wins = 0, anchors = 0;
        auto note = [&](const std::string& name) {
            EXPECT_TRUE(korvel::Templates::has(name)) << name;
            used.insert(name);
            // Each comparison adds 0 or 1, so a name that occurs twice in a map gives 2 and fails
            // the exact counts below.
            finishes += name == "SUPERFINISH";
            wins += name == "IsWin";
            anchors += name == "Stage";
        };
        for (const auto& t : map->m_ListObjects) {
            const auto record = parseObjectSave(t);
            ASSERT_TRUE(record) << t;
            note(record->templateName());
            // The product is zero for a flattened object and negative when one or three axes are
            // mirrored; two mirrored axes, such as -1, -1, 1, give 1 and pass.
            EXPECT_GT(record->scaX * record->scaY * record->scaZ, 0) << record->nameObject;
        }
        for (const auto& t : map->m_ListDoor) {
            const auto door = parseDoor(t);
            ASSERT_TRUE(door) << t;
            note(door->templateName());
        }
        for (const auto& t : map->m_ListTrollItem) {
            const auto troll = parseTrollItemSave(t);
            ASSERT_TRUE(troll) << t;
            note(troll->templateName());
            if (troll->isTroll) armedTraps.insert(troll->trollType);
        }
        EXPECT_EQ(finishes, shipped.finishes ? 1 : 0);
        // A finish takes two records, SUPERFINISH and IsWin, so a map with just one of them fails.
        EXPECT_EQ(wins, shipped.finishes ? 1 : 0);
        EXPECT_EQ(anchors, shipped.anchored ? 1 : 0);
    }
    std::vector<std::string> track = {"Ground",   "GroundHigh", "Rotate",     "TurnLeft",    "TurnRight",
                                      "IsWin",    "Pit",        "Stage",      "SUPERFINISH", "Box",
                                      "Trap",     "Lava",       "HotBG",      "ATM",         "Boost",
                                      "JumpPad",  "SlideBar",   "SwitchWall", "AdFlag",      "HoldHint",
                                      "Windmill", "Balloons",   "TiledWall",  "FightArena",  "ReviewGate"};
    for (int amount : {10, 50, 100}) track.push_back(moneyTemplate(amount));
    for (int amount : {20, 50, 100}) track.push_back(debtTemplate(amount));
    for (int outfit = 1; outfit <= 4; ++outfit) track.push_back(clothesTemplate(outfit));
    for (const char* trap : {"WallUp", "WallDown", "RunHug", "DeadByMoney", "Boom", "UpSpeed"})
        track.push_back(fmt::format("Troll_{}", trap));
    for (const std::string& name : track) EXPECT_TRUE(used.contains(name)) << "no map uses " << name;
    int doors = 0;
    // Sums a yes or no for each door kind, so a kind counts once however many maps use it, and
    // some kinds may go unused.
    for (const DoorKind& kind : doorKinds()) doors += used.contains(doorTemplate(kind));
    EXPECT_GE(doors, 20) << "of " << doorKinds().size() << " door kinds";
    // Only records with isTroll set were gathered, so a trap whose template appears in the maps
    // but is never armed passes the name check and is missed here.
    EXPECT_EQ(armedTraps.size(), 6u) << "every troll trap springs somewhere";
}

} // namespace
} // namespace velmora
