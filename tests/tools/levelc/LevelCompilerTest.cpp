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
        straight 10
          5 door Wine
          8 troll Boom armed
        finish
    )");
    // The stretch behind the start, then pieces centred every 10 units and a shortened last one.
    ASSERT_TRUE(map.named("Ground") && map.named("Ground (3)"));
    EXPECT_FLOAT_EQ(map.named("Ground")->posZ, -5);
    EXPECT_FLOAT_EQ(map.named("Ground (1)")->posZ, 5);
    EXPECT_FLOAT_EQ(map.named("Ground (3)")->posZ, 22.5f);
    EXPECT_FLOAT_EQ(map.named("Ground (3)")->scaZ, 0.5f);
    for (const char* name : {"Money10", "Money10 (1)", "Money10 (2)"}) ASSERT_TRUE(map.named(name)) << name;
    EXPECT_FLOAT_EQ(map.named("Money10 (2)")->posZ, 8);
    EXPECT_FLOAT_EQ(map.named("Box")->posX, -1) << "side is to the right of the heading";
    // The corner 3 units past the straight's end; the next straight leaves along +X from its far side.
    const ObjectSave* corner = map.named("TurnRight");
    ASSERT_TRUE(corner);
    EXPECT_FLOAT_EQ(corner->posZ, 28);
    EXPECT_FLOAT_EQ(corner->rotY, 0);
    EXPECT_TRUE(map.named("Rotate"));
    const ObjectSave* win = map.named("IsWin");
    ASSERT_TRUE(win && map.named("SUPERFINISH"));
    EXPECT_FLOAT_EQ(win->posX, 13);
    EXPECT_FLOAT_EQ(win->posZ, 28);
    EXPECT_FLOAT_EQ(win->rotY, 90);
    ASSERT_EQ(map.doors.size(), 1u);
    EXPECT_EQ(map.doors[0].nameObject, "Door_Wine");
    EXPECT_EQ(map.doors[0].nameItem, "Wine");
    EXPECT_FLOAT_EQ(map.doors[0].posX, 8);
    ASSERT_EQ(map.trolls.size(), 1u);
    EXPECT_EQ(map.trolls[0].templateName(), "Troll_Boom");
    EXPECT_TRUE(map.trolls[0].isTroll);
    EXPECT_EQ(map.trolls[0].trollType, 4);
}

TEST(LevelCompiler, NamesTheLineOfAMistake) {
    const struct {
        const char* source;
        const char* says;
    } cases[] = {
        {"straight 10\nfinish\nstraight 5\n", "line 3"},
        {"straight 10\n  4 Money10 row\nfinish\n", "line 2"},
        {"straight 10\n  12 Money10\nfinish\n", "outside"},
        {"turn left\n", "must end a straight"},
        {"straight ten\n", "not a number"},
        {"straight 10\n  2 troll Nope\nfinish\n", "unknown troll"},
        {"jump 3\n", "unknown command"},
        {"straight 10\n", "no finish"},
    };
    for (const auto& c : cases) {
        try {
            compile(c.source);
            ADD_FAILURE() << "compiled: " << c.source;
        } catch (const SourceError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
}

} // namespace
} // namespace velmora::levelc
