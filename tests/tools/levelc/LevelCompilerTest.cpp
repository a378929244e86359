/*
 * Compiles short level sources written inside the tests and checks the map records or the error
 * that comes out. The helper compiled() runs a source through compile() and MapSaving::parse(),
 * then decodes the entries of the three lists, so that a test can look records up by name and
 * compare their poses. Tests that need another variant or the raw order of records call compile()
 * themselves. Expected positions are sums along the route, in which a corner adds 3 units on the
 * way in and 3 on the way out.
 */
#include "tools/levelc/LevelCompiler.h"

#include "game/run/MapSaving.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora::levelc {
namespace {

struct Compiled {
    std::vector<ObjectSave> objects;
    std::vector<Door> doors;
    std::vector<TrollItemSave> trolls;

    // Matches the whole name, so a repeat needs its number: the third Money10 is "Money10 (2)".
    // The pointer leads into objects and is good only while this Compiled lives; null means that
    // no record has the name.
    const ObjectSave* named(std::string_view name) const {
        for (const auto& r : objects)
            if (r.nameObject == name) return &r;
        return nullptr;
    }
};

Compiled compiled(std::string_view source) {
    const auto map = MapSaving::parse(compile(source));
    EXPECT_TRUE(map);
    Compiled out;
    // An entry of a list is itself a piece of text inside the map, so it takes a second parse
    // after the map's own.
    for (const auto& t : map->m_ListObjects) out.objects.push_back(*parseObjectSave(t));
    for (const auto& t : map->m_ListDoor) out.doors.push_back(*parseDoor(t));
    for (const auto& t : map->m_ListTrollItem) out.trolls.push_back(*parseTrollItemSave(t));
    return out;
}

TEST(LevelCompiler, WalksTheRouteThroughItsCornersToTheFinish) {
    const Compiled map = compiled(R"(
        straight 25           # two pieces and a half
          4 Money10 row 3 2
          10 Box side -1
        turn right
        straight 13
          5 door Wine
          8 troll Boom armed
        turn left
        straight 15
        finish
    )");
    // The stretch behind the start, then pieces centred every 10 units and a shortened last one.
    ASSERT_TRUE(map.named("Ground") && map.named("Ground (3)"));
    EXPECT_FLOAT_EQ(map.named("Ground")->posZ, -5);
    EXPECT_FLOAT_EQ(map.named("Ground (1)")->posZ, 5);
    // The last piece covers 20 to 25, so its centre is 22.5 and its length half of the usual 10.
    EXPECT_FLOAT_EQ(map.named("Ground (3)")->posZ, 22.5f);
    EXPECT_FLOAT_EQ(map.named("Ground (3)")->scaZ, 0.5f);
    for (const char* name : {"Money10", "Money10 (1)", "Money10 (2)"}) ASSERT_TRUE(map.named(name)) << name;
    // "row 3 2" sets three pieces 2 apart from 4 onwards: 4, 6 and 8.
    EXPECT_FLOAT_EQ(map.named("Money10 (2)")->posZ, 8);
    EXPECT_FLOAT_EQ(map.named("Box")->posX, -1) << "side is to the right of the heading";
    // The corner 3 units past the straight's end; the next straight leaves along +X from its far side.
    const ObjectSave* corner = map.named("TurnRight");
    ASSERT_TRUE(corner);
    EXPECT_FLOAT_EQ(corner->posZ, 28.5f) << "the trigger's near face one runner radius past the corner";
    EXPECT_FLOAT_EQ(corner->rotY, 0);
    EXPECT_TRUE(map.named("Rotate"));
    const ObjectSave* win = map.named("IsWin");
    ASSERT_TRUE(win && map.named("SUPERFINISH"));
    // The second straight runs along +X from 3 to 16, and its corner adds 3, which gives 19. From
    // there the last straight starts at z 28 + 3 = 31 and ends 15 later at 46. The right and left
    // turns cancel out, so the heading is 0 again.
    EXPECT_FLOAT_EQ(win->posX, 19);
    EXPECT_FLOAT_EQ(win->posZ, 46);
    EXPECT_FLOAT_EQ(win->rotY, 0);
    ASSERT_EQ(map.doors.size(), 1u);
    EXPECT_EQ(map.doors[0].nameObject, "Door_Wine");
    EXPECT_EQ(map.doors[0].nameItem, "Wine");
    // Distances count from the start of their own straight, here x = 3, so the door at 5 stands at
    // 8.
    EXPECT_FLOAT_EQ(map.doors[0].posX, 8);
    ASSERT_EQ(map.trolls.size(), 1u);
    EXPECT_EQ(map.trolls[0].templateName(), "Troll_Boom");
    EXPECT_TRUE(map.trolls[0].isTroll);
    EXPECT_EQ(map.trolls[0].trollType, 4);
}

TEST(LevelCompiler, NamesTheLineOfAMistake) {
    // Each source holds one mistake, and says is a part of the message it must give. Lines count
    // from 1. Lengths in the messages include the corners: a straight of 8 between two turns makes
    // 3 + 8 + 3 = 14, and a Box at 1 after a turn is 3 + 1 = 4 from the corner.
    const struct {
        const char* source;
        const char* says;
    } cases[] = {
        {"straight 10\nfinish\nstraight 5\n", "line 3"},
        {"straight 20\nturn left\nstraight 20\nfinish\n", "line 4: the finish must head"},
        {"straight 10\n  4 Money10 row\nfinish\n", "line 2"},
        {"straight 10\n  12 Money10\nfinish\n", "outside"},
        {"turn left\n", "must end a straight"},
        {"straight ten\n", "not a number"},
        {"straight 10\n  2 troll Nope\nfinish\n", "unknown troll"},
        {"jump 3\n", "unknown command"},
        {"straight 10\n", "no finish"},
        {"straight 20\n  5 Nope\nfinish\n", "unknown template 'Nope'"},
        {"straight 20\n  5 door Nope\nfinish\n", "unknown template 'Door_Nope'"},
        {"straight 20\nturn left\nstraight 8\nturn right\nstraight 20\nfinish\n", "line 4: this corner is 14"},
        {"straight 20\nturn left\nstraight 20\n  1 Box\nfinish\n", "line 4: a Box 4 after a corner"},
        {"straight 20\ngap 4\nturn left\n", "cannot end a gap"},
        {"straight 5\ngap 4\nstraight 20\nfinish\n", "road before it"},
        {"straight 20\ngap 20\nstraight 20\nfinish\n", "longer than"},
        {"straight 20\ngap 4\n  2 Money10\nstraight 20\nfinish\n", "needs 'up'"},
        {"straight 20\n  5 deck 10 up 2\nfinish\n", "no room under it"},
        {"chunk\nstraight 20\nturn left\nstraight 20\nexit\n", "cancel out"},
        {"chunk\nstraight 4\nturn left\nstraight 20\nturn right\nstraight 20\nexit\n", "the chunk's entry"},
        {"chunk\nstraight 20\nfinish\n", "only a level"},
        {"straight 20\nexit\n", "only a chunk"},
        {"straight 30\n  20 JumpPad\nturn left\n", "line 3: this corner lies under the flight from the JumpPad"},
        {"chunk\nstraight 20\n", "no exit"},
        {"straight 30\n  25 Money10\nfinish fight\n", "Money10 stands where the fight is held"},
        {"straight 15\nfinish fight\n", "needs 22 units"},
        {"straight 30\nfinish dance\n", "a finish is plain"},
    };
    // The predicate stands in for the template registry and refuses two names only. It would
    // accept "Troll_Nope", so the "unknown troll" case has to fail on the compiler's own knowledge
    // of trolls.
    const Options known{Variant::Normal, [](std::string_view name) { return name != "Nope" && name != "Door_Nope"; }};
    for (const auto& c : cases) {
        try {
            compile(c.source, known);
            // Reached only when nothing was thrown. The failure does not end the test, so the
            // remaining cases still run.
            ADD_FAILURE() << "compiled: " << c.source;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

TEST(LevelCompiler, GivesEachVariantItsOwnLines) {
    const char* source = R"(
        straight 30
          normal: 10 Box
          troll: 10 troll WallUp armed
          20 Money10
        gap 6
          3 Money50 up 3
        straight 20
        finish
    )";
    // Without options the normal variant is expected, as the checks on the troll list and the box
    // below show.
    const auto normal = MapSaving::parse(compile(source));
    const auto troll = MapSaving::parse(compile(source, {Variant::Troll, {}}));
    ASSERT_TRUE(normal && troll);
    EXPECT_TRUE(normal->m_ListTrollItem.empty());
    EXPECT_EQ(troll->m_ListTrollItem.size(), 1u);
    // Trolls go into a list of their own, so the armed WallUp adds nothing to the troll map's
    // objects.
    EXPECT_EQ(normal->m_ListObjects.size(), troll->m_ListObjects.size() + 1) << "the box is the normal map's only";
    // The gap has no road, but a pit below it that kills.
    bool pit = false;
    for (const auto& text : normal->m_ListObjects) {
        const auto record = parseObjectSave(text);
        // The exact name picks the pit of the gap and passes over "Pit (1)", which lies under the
        // whole map.
        if (record->nameObject != "Pit") continue;
        pit = true;
        EXPECT_LT(record->posY, -1);
        // The gap runs from 30 to 36, so its middle is 33, and the pit must be at least as long as
        // the gap.
        EXPECT_FLOAT_EQ(record->posZ, 33);
        EXPECT_GE(record->scaZ, 6);
    }
    EXPECT_TRUE(pit);
    // And one under the whole map, for a runner who leaves the road anywhere else.
    const auto floor = parseObjectSave(normal->m_ListObjects.back());
    EXPECT_EQ(floor->nameObject, "Pit (1)");
    // The route is 30 + 6 + 20 = 56 units long, so a floor of more than 60 reaches beyond it.
    EXPECT_GT(floor->scaZ, 60);
}

// The Money10 at 4 is far enough from the fight to be accepted; the table of mistakes has one at
// 25 of 30 that is refused.
TEST(LevelCompiler, HoldsAFightOnTheLastStraightBeforeTheRamp) {
    const Compiled map = compiled("straight 40\n  4 Money10\nfinish fight\n");
    const ObjectSave* arena = map.named("FightArena");
    ASSERT_TRUE(arena && map.named("IsWin"));
    EXPECT_FLOAT_EQ(arena->posZ, 20);
    EXPECT_FLOAT_EQ(map.named("IsWin")->posZ, 40);
}

// The route goes up to z 10 + 3 = 13, left along -X to -3 - 20 - 3 = -26, then right again from z
// 16 to 26, which is where the anchor must stand.
TEST(LevelCompiler, EndsAChunkInAnAnchorFacingItsExit) {
    const auto map =
        MapSaving::parse(compile("chunk\nstraight 10\nturn left\nstraight 20\nturn right\nstraight 10\nexit\n"));
    ASSERT_TRUE(map);
    std::optional<ObjectSave> anchor;
    for (const auto& text : map->m_ListObjects)
        if (auto r = parseObjectSave(text); r->nameObject.starts_with("Stage")) anchor = r;
    ASSERT_TRUE(anchor);
    // The loop keeps the last match, so a second anchor would show up here under a numbered name.
    EXPECT_EQ(anchor->nameObject, "Stage");
    EXPECT_FLOAT_EQ(anchor->rotY, 0);
    EXPECT_FLOAT_EQ(anchor->posX, -26);
    EXPECT_FLOAT_EQ(anchor->posZ, 26);
    EXPECT_FLOAT_EQ(anchor->scaX, 1);
    // A chunk starts where the last one ended: no road behind it.
    EXPECT_EQ(parseObjectSave(map->m_ListObjects.front())->posZ, 5);
}

} // namespace
} // namespace velmora::levelc
