/*
 * Feeds map texts to the level loader and checks what it builds: chained chunks, troll traps, gate
 * labels, route length, pooling and prices. The "maps" table supplies the assets and "requested"
 * records the paths asked for, so a test clears it before a restart to see one build alone.
 * Restart rebuilds for the level set last, so SetLevel must come first.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/ChangeEnvoirments.h"
#include "game/run/track/SelectObject.h"
#include "game/run/track/TrollItem.h"
#include "game/screens/UIController.h"
#include "game/screens/estate/Item.h"
#include "platform/render/Material.h"
#include "platform/scene/SpawnPool.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "sdk/core/GameRes.h"

#include <gmock/gmock.h>

#include <set>

namespace velmora::testing {
namespace {

using korvel::GameRes;
using korvel::Level_type;
using korvel::Object;
using ::testing::ElementsAre;

class LevelBuild : public RunFixture {
protected:
    /// Every chunk: a piece of road and the anchor the next chunk continues from, 20 ahead.
    void chunks() {
        // All chunks share one text, so the length of a chained level depends only on how many
        // were drawn, not on which.
        const std::string chunk = mapText({{"Ground", {0, 0, 0}}, {"Stage", {0, 0, 20}}});
        for (int n = 1; n <= 49; ++n) {
            maps["Stages/Stage_" + std::to_string(n)] = chunk;
            maps["Stages/Stage_" + std::to_string(n) + "_troll"] = chunk;
        }
        maps["Stages/StageStart"] = chunk;
        maps["Stages/StageFinish"] = mapText({{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 10}}});
    }
    /// The chunk paths of the last build, without start and finish.
    std::vector<std::string> chain() {
        // Keeps the order of the requests. The rfind from position 0 is a test for the prefix,
        // which leaves out plain maps such as "Map/Map 20".
        std::vector<std::string> out;
        for (const auto& path : requested)
            if (path != "Stages/StageStart" && path != "Stages/StageFinish" && path.rfind("Stages/", 0) == 0)
                out.push_back(path);
        return out;
    }
    static korvel::SpawnPool& pool() { return *LoadMap::levelPool(); }
};

TEST_F(LevelBuild, LevelsAfterTwentyChainFiveOrSixChunksKeptUntilAWin) {
    chunks();
    setMap(20, {{"IsWin", {0, 0, 30}}});
    GameRes::SetLevel(Level_type::Normal, 20);
    startScene();
    EXPECT_EQ(requested.back(), "Map/Map 20");

    // The first level past the fixed maps. Level 20 above still asks for its own map last, which
    // marks the border from both sides.
    GameRes::SetLevel(Level_type::Normal, 21);
    requested.clear();
    game().Restart();
    const auto first = chain();
    ASSERT_TRUE(first.size() == 5 || first.size() == 6) << first.size();
    // The middle index is 2 of five chunks and 3 of six.
    EXPECT_EQ(first[first.size() / 2], "Stages/Stage_49");
    EXPECT_EQ(requested.front(), "Stages/StageStart");
    EXPECT_EQ(requested.back(), "Stages/StageFinish");
    // Each chunk continues from the one before: the finish corner lies past all of them.
    ASSERT_EQ(map().m_ListPosRotate.size(), 1u);
    // The corner's y holds the distance ahead. Five chunks give 5 * 20 + 10 = 110 and six give
    // 130; the start chunk adds nothing to this.
    EXPECT_NEAR(map().m_ListPosRotate[0].y, 20.0f * static_cast<float>(first.size()) + 10, 1e-3f);
    EXPECT_NEAR(runner().m_DistanceRequire, map().m_ListPosRotate[0].y, 1e-3f);

    requested.clear();
    game().Restart(); // a retry
    EXPECT_EQ(chain(), first);

    std::set<std::vector<std::string>> drawn;
    // Chunks are drawn by chance and a draw may repeat, so five wins are tried and two different
    // chains are enough.
    for (int i = 0; i < 5; ++i) {
        game().WinGame(0);
        // Keeps the level at 21, so a new chain can come only from the win and not from another
        // level number.
        GameRes::SetLevel(Level_type::Normal, 21);
        requested.clear();
        game().Restart();
        drawn.insert(chain());
    }
    EXPECT_GT(drawn.size(), 1u) << "a win draws new chunks";
}

TEST_F(LevelBuild, TrollModeReadsTheTrollMapAndArmsOnlyTheTrapsMeantForIt) {
    const std::string records =
        mapText({{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 30}}},
                {trollRecord({"TrollTrap", {0, 0, 5}}, true, 3), trollRecord({"TrollTrap", {0, 0, 9}}, false, 4)});
    // Both modes get the same text, so a difference in the armed traps comes from the mode and not
    // from the map.
    maps["Map/Map 1"] = records;
    maps["Map/Map 1_troll"] = records;
    startScene();
    // Lists the traps in map order and skips objects without a TrollItem, so the ground and the
    // finish do not shift the result.
    auto armed = [&] {
        std::vector<bool> out;
        for (const auto& each : map().ListOb4Pool)
            if (auto* trap = each->get<TrollItem>()) out.push_back(trap->isTroll);
        return out;
    };
    EXPECT_THAT(armed(), ElementsAre(false, false));
    game().isTrollMode = true;
    requested.clear();
    game().Restart();
    EXPECT_EQ(requested.back(), "Map/Map 1_troll");
    EXPECT_THAT(armed(), ElementsAre(true, false));
    // Index 2 is the first trap, after the ground and the finish; the 3 in its record becomes this
    // type.
    EXPECT_EQ(map().ListOb4Pool[2]->get<TrollItem>()->m_TrollType, TrollItem::TrollType::DeadByMoney);
}

TEST_F(LevelBuild, GateLabelsBeginningWithWineReadBar) {
    maps["Map/Map 1"] =
        mapText({{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 30}}}, {},
                {doorRecord({"Gate", {-2, 0, 5}}, "Wine glass"), doorRecord({"Gate", {2, 0, 5}}, "Gym")});
    startScene();
    std::vector<std::string> labels;
    // The label may sit below the gate's root, so the children are searched; other objects yield
    // null and are skipped.
    for (const auto& each : map().ListOb4Pool)
        if (auto* gate = each->getInChildren<SelectObject>()) labels.push_back(gate->m_Text);
    EXPECT_THAT(labels, ElementsAre("Bar", "Gym"));
}

TEST_F(LevelBuild, AStraightRouteOfAHundredGetsBillboardsAtThirtyFiftyAndAHundred) {
    // One log line is expected for each of the three distances, the one at the very end of the
    // route included.
    setMap(1, {{"SUPERFINISH", {0, 0, 100}}, {"IsWin", {0, 0, 100}}});
    startScene();
    EXPECT_EQ(logged("genadmix: genad1"), 3);
    EXPECT_NEAR(runner().m_DistanceRequire, 100, 1e-3f);
}

TEST_F(LevelBuild, TheRunnerTurnsAtCornersAndTheRouteAddsUp) {
    setMap(1, {{"TurnRight", {0, 0, 4}}, {"Ground", {0, 0, 4}, 90}, {"IsWin", {10, 0, 4}}});
    startScene();
    // The route is added up leg by leg: 4 to the corner and 10 sideways make 14, while the
    // straight line to the finish would be shorter.
    EXPECT_NEAR(runner().m_DistanceRequire, 14, 1e-3f);
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_Rotate == 90; }, 3));
    // Compared without a tolerance: a sine or cosine of 90 degrees in floats leaves a tiny
    // remainder where 0 is expected, and this would fail.
    EXPECT_EQ(runner().m_Forward, glm::vec3(1, 0, 0)) << "exact axis values";
    EXPECT_NEAR(runner().m_Distanced, 4, 1e-3f);
    runFor(1);
    EXPECT_GT(runner().transform().position().x, 3);
}

TEST_F(LevelBuild, BadMapDataIsLoggedAndSkipped) {
    // One good ground record, one that is not JSON, one with an unknown name, and a door list
    // holding a bare number. Only the ground is built. The " (2)" is cut from the name before the
    // template is looked up, as the logged name shows.
    maps["Map/Map 1"] = R"({"m_ListObjects":["{\"nameObject\":\"Ground\",\"scaX\":1,\"scaY\":1,\"scaZ\":1}",)"
                        R"("not json","{\"nameObject\":\"NoSuchThing (2)\",\"scaX\":1}"],"m_ListDoor":[7]})";
    startScene();
    EXPECT_EQ(logged("map: unreadable object record"), 1);
    EXPECT_EQ(logged("map: unknown template NoSuchThing"), 1);
    EXPECT_EQ(map().ListOb4Pool.size(), 1u);
    EXPECT_EQ(runner().m_DistanceRequire, 0) << "no corner: no length";
    EXPECT_EQ(logged("map: the level has no corner"), 1);
    EXPECT_EQ(logged("map: the level has no finish scene"), 1);
    tap();
    runFor(0.5);
    auto* progress = UIController::Instance->m_BarProgress.tryGet();
    ASSERT_TRUE(progress);
    // The required distance is 0 here, so a plain quotient of run and required distance would not
    // give a usable fill.
    EXPECT_EQ(progress->fillAmount(), 0) << "a route without length shows no progress";

    GameRes::SetLevel(Level_type::Normal, 2); // no such map
    game().Restart();
    EXPECT_EQ(logged("map: missing map asset Map/Map 2"), 1);
    // A failed load still clears the level before it: the ground built above is gone, and the game
    // is ready, not stuck.
    EXPECT_TRUE(map().ListOb4Pool.empty());
    EXPECT_EQ(game().m_StateGame, StateGame::Ready);

    // The text breaks off inside the list, so the asset exists but cannot be parsed, which is
    // logged differently from a missing one.
    maps["Map/Map 3"] = "{\"m_ListObjects\": [";
    GameRes::SetLevel(Level_type::Normal, 3);
    game().Restart();
    EXPECT_EQ(logged("map: unreadable map asset Map/Map 3"), 1);
    EXPECT_TRUE(map().ListOb4Pool.empty());

    // Templates that lack the part their name or their list promises: each is named once, and the level builds on.
    korvel::Templates::add("Prop", [](Object&) {});
    // Pairs each faulty record with the line it must log exactly once. Some lines keep the number
    // in brackets, so the record can be found in the map.
    const struct {
        const char* name;
        const char* error;
    } lacking[] = {{"HotBGBare", "map: HotBGBare has no partner figure on its first child"},
                   {"SUPERFINISHBare (1)", "map: SUPERFINISHBare (1) has no finish scene"},
                   {"GroundBare", "map: ground piece GroundBare has no renderer"},
                   {"door", "map: door Prop (2) has no gate label"},
                   {"troll", "map: troll record Prop (3) has no troll trap"}};
    for (const char* name : {"HotBGBare", "SUPERFINISHBare", "GroundBare"})
        korvel::Templates::add(name, [](Object&) {});
    maps["Map/Map 4"] =
        mapText({{"HotBGBare", {0, 0, 2}}, {"SUPERFINISHBare (1)", {0, 0, 4}}, {"GroundBare"}, {"IsWin", {0, 0, 30}}},
                {trollRecord({"Prop (3)", {0, 0, 6}}, true, 0)}, {doorRecord({"Prop (2)"}, "Gym")});
    map().m_Bg->m_MaterialGrounds.assign(7, korvel::Material::make("Ground"));
    GameRes::SetLevel(Level_type::Normal, 4);
    game().Restart();
    for (const auto& [name, error] : lacking) EXPECT_EQ(logged(error), 1) << name;
    // Four objects, one troll record and one door: a lacking part is logged, but its object stays
    // in the list and goes back to the pool with the others.
    EXPECT_EQ(map().ListOb4Pool.size(), 6u);
    EXPECT_NEAR(runner().m_DistanceRequire, 30, 1e-3f) << "the records after them are read";
}

TEST_F(LevelBuild, RebuildsReturnEveryObjectOnceAndNeverHandOneOutTwice) {
    setMap(1, {{"Money10", {0, 0, 2}}, {"Money10", {0, 0, 3}}, {"Box", {0, 0, 40}}, {"IsWin", {0, 0, 60}}});
    startScene();
    // Any value but 0 will do, so that the reset by the next build can be seen.
    map().idFinishCube = 7;
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_MoneyEarn == 20; }, 3));
    // Two pickups of 10 make the 20 waited for, so this money has already gone back to the pool
    // though the list still names it.
    Object& picked = *map().ListOb4Pool[1];
    EXPECT_FALSE(pool().isSpawned(picked));
    LoadMap::despawn(picked); // a second despawn changes nothing
    EXPECT_FALSE(pool().isSpawned(picked));

    game().Restart();
    EXPECT_EQ(map().idFinishCube, 0) << "no build pays the last level's cube";
    // The set folds repeats together, so equal sizes below mean that no object was handed out
    // twice.
    std::set<Object*> distinct;
    for (const auto& each : map().ListOb4Pool) {
        EXPECT_TRUE(pool().isSpawned(*each));
        distinct.insert(each.tryGet());
    }
    EXPECT_EQ(distinct.size(), map().ListOb4Pool.size());
    // Four records and the one object that setMap adds itself.
    EXPECT_EQ(map().ListOb4Pool.size(), 5u);
}

TEST_F(LevelBuild, OpenUpgradePricesAreListedPerDecoration) {
    startScene();
    korvel::Handle<Object> items = Object::create("Items");
    map().m_Items = items;
    // The levels 0, 1 and 2 cover every state of a decoration and leave 2, 1 and 0 upgrades open,
    // three prices in all.
    const struct { int id, level; } decorations[] = {{1, 0}, {4, 1}, {5, 2}};
    for (const auto& [id, level] : decorations) {
        auto& item = Object::create("Item", items)->add<Item>();
        item.id = id;
        item.setLevelItem(level);
    }
    // Drops what the scene's start may have listed, so only these three decorations count.
    map().priceItems.clear();
    map().GetPriceItem();
    // Item 1 has both upgrades open, item 4 its last one, item 5 none.
    EXPECT_THAT(map().priceItems, ElementsAre(618, 618 + 175, 2 * 618 + 4 * 175));
}

} // namespace
} // namespace velmora::testing
