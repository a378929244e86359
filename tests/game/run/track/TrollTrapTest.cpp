/*
 * Runs the player into troll traps and checks how each waits, springs and ends, and what it does
 * when it is not armed. trollLevel writes a map with a single trap record, switches the game to
 * troll mode and restarts, which gives the trap its starting state. The tests then advance until
 * the runner reaches the trigger, and read the trap's parts, the sounds played and the number of
 * losses reported.
 */
#include "game/run/track/BaseRotation.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/TrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SpawnPool.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/track/TrackTemplates.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using korvel::Object;
using ::testing::Contains;
using ::testing::HasSubstr;
using Type = TrollItem::TrollType;

// The trigger lies 4 units before this, at z 6.
constexpr float kTrapAt = 10;

class TrollTrap : public RunFixture {
protected:
    TrollTrap() { registerTrackTemplates(); }

    /// Builds troll level 1 with one trap record, in troll mode, and returns the trap.
    TrollItem& trollLevel(const std::string& name, Type type, bool armed) {
        // The trap is put only in the troll map of level 1; the normal map set below has none. The
        // scene first starts in normal mode, and it is the Restart after isTrollMode is set that
        // loads this map, so that order has to stay.
        maps["Map/Map 1_troll"] = mapText({{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 60}}},
                                          {trollRecord(name, {0, 0, kTrapAt}, static_cast<int>(type), armed)});
        setMap(1, {});
        startScene();
        game().isTrollMode = true;
        game().Restart();
        return onTrack();
    }
    TrollItem& onTrack() {
        // Inactive traps in the pool are skipped. If none is active the throw ends the test at
        // once, so callers can use the reference unchecked.
        TrollItem* found = nullptr;
        for (auto* each : LoadMap::levelPool()->object().getAllInChildren<TrollItem>())
            if (each->object().activeInHierarchy()) found = each;
        if (!found) throw std::runtime_error("no trap on the track");
        return *found;
    }
    static Object& action(TrollItem& trap) { return *trap.m_ObjAction; }
    /// Runs until the runner has touched the trap's trigger (or died).
    void runIntoTrigger() {
        tap();
        ASSERT_TRUE(
            runUntil([&] { return runner().isDead() || runner().transform().position().z > kTrapAt - 3.5f; }, 5));
    }
    // Counts the reported events instead of asking whether the runner is dead, so a trap that ends
    // the run twice is noticed.
    int losses() const {
        const auto names = events();
        return static_cast<int>(std::count(names.begin(), names.end(), "level_001_lose"));
    }
};

// One row for each kind of wall: the local height it waits at and the time it takes to reach 0.
struct WallCase {
    const char* name;
    Type type;
    float waitsAt;
    float seconds;
    // GoogleTest prints a parameter through this operator, so a failing case shows the template's
    // name instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const WallCase& c) { return out << c.name; }
};

class TrollWall : public TrollTrap, public ::testing::WithParamInterface<WallCase> {};

TEST_P(TrollWall, WaitsOutOfPlaceThenMovesInAndKills) {
    const WallCase& c = GetParam();
    TrollItem& trap = trollLevel(c.name, c.type, true);
    EXPECT_TRUE(trap.isTroll);
    EXPECT_FALSE(action(trap).activeSelf()) << "invisible until touched";
    EXPECT_NEAR(action(trap).transform().localPosition().y, c.waitsAt, 1e-4f);
    runner().AddMoneyBonus(200); // notes would only bounce the runner off a plain box
    tap();
    ASSERT_TRUE(runUntil([&] { return action(trap).activeSelf(); }, 3));
    // Timing starts when the wall turns visible, so the time the runner needs to reach the trigger
    // does not count.
    const double sprungAt = korvel::Time::time();
    // Compared exactly, because the wall has to end in its place and not merely near it.
    ASSERT_TRUE(runUntil([&] { return action(trap).transform().localPosition().y == 0; }, 1));
    // The allowance of 0.04 s is a little more than two frames of 1/60 s.
    EXPECT_NEAR(korvel::Time::time() - sprungAt, c.seconds, 0.04);
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 3));
    // The wall is at z 10 and the trigger at z 6, so a runner killed by merely touching the
    // trigger would fail this.
    EXPECT_GT(runner().transform().position().z, kTrapAt - 1) << "killed by the wall itself";
    EXPECT_EQ(game().m_StateGame, StateGame::GameOver);
    EXPECT_EQ(losses(), 1);
}

// Both times are shorter than the 0.8 s the runner takes from the trigger to the wall, so the wall
// is in place before it is reached.
INSTANTIATE_TEST_SUITE_P(Walls, TrollWall,
                         ::testing::Values(WallCase{"TrapWallUp", Type::WallUp, -3, 0.5f},
                                           WallCase{"TrapWallDown", Type::WallDown, 3, 0.3f}));

TEST_F(TrollTrap, UnarmedWallIsAPlainObstacle) {
    TrollItem& trap = trollLevel("TrapWallUp", Type::WallUp, false);
    EXPECT_TRUE(action(trap).activeSelf());
    EXPECT_EQ(action(trap).transform().localPosition(), glm::vec3(0));
    EXPECT_FALSE(trap.m_Collider->enabled()) << "the trap's trigger is off";
    runner().AddMoneyBonus(200);
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsBox; }, 4)) << "bounced off the wall";
    EXPECT_FALSE(runner().isDead());
    // Money becomes notes at ten to one, as in the money trap's 2000 for 200 notes: 200 gives 20,
    // and 20 - 5 = 15.
    EXPECT_EQ(notes(), 15) << "a plain box takes five notes";
}

TEST_F(TrollTrap, ANormalLevelNeverArmsATrap) {
    // The record says armed, but it belongs to the normal map and troll mode is not set. Arming
    // needs both.
    maps["Map/Map 1"] =
        mapText({{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 60}}}, {trollRecord("TrapWallUp", {0, 0, kTrapAt}, 0, true)});
    startScene();
    TrollItem& trap = onTrack();
    EXPECT_FALSE(trap.isTroll);
    EXPECT_TRUE(action(trap).activeSelf());
}

class TrollHug : public TrollTrap, public ::testing::WithParamInterface<bool> {};

TEST_P(TrollHug, SendsTheFigureChosenForTheRunnerRunning) {
    const bool man = GetParam();
    // Set before the level is built, because the figure has already been chosen when trollLevel
    // returns.
    korvel::PlayerPrefsUtil::IsMan = man ? 1 : 0;
    TrollItem& trap = trollLevel("HotBGRunHug", Type::RunHug, true);
    auto& hot = *action(trap).get<HotBG>();
    ASSERT_TRUE(hot.anim);
    // The figure is of the other sex: the template stores the man at 0 and the woman at 1, so a
    // male runner gets index 1.
    EXPECT_EQ(hot.anim, hot.m_BG[man ? 1 : 0]);
    EXPECT_FALSE(hot.m_BG[man ? 0 : 1]->object().activeSelf()) << "the other figure is hidden";
    runIntoTrigger();
    frames(2);
    EXPECT_TRUE(hot.anim->currentState(0).isName("Run"));
    EXPECT_THAT(played(), Contains(HasSubstr(man ? "GirlSmile" : "uhhuhMale")));
    runFor(1.1);
    EXPECT_NEAR(action(trap).transform().localPosition().z, TrollItem::kHugRun, 1e-3f);
    frames(1);
    EXPECT_TRUE(hot.anim->currentState(0).isName("Idle")) << "back to its default state once it arrives";
}

INSTANTIATE_TEST_SUITE_P(Sexes, TrollHug, ::testing::Bool());

TEST_F(TrollTrap, MoneyTrapPaysTheJackpotThenItsBagKillsOnce) {
    TrollItem& trap = trollLevel("TrapMoney", Type::DeadByMoney, true);
    runIntoTrigger();
    ASSERT_TRUE(runUntil([&] { return runner().m_MoneyEarn == 2000; }, 1));
    EXPECT_EQ(notes(), 200);
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 3)) << "the bag falls on the runner";
    EXPECT_FALSE(action(trap).activeInHierarchy()) << "the jackpot is gone";
    // The game goes on after the death so that a second hit from the bag would show up as a second
    // loss.
    runFor(2);
    EXPECT_EQ(losses(), 1);
}

TEST_F(TrollTrap, BoomPressesItsButtonThenBurnsTheRunner) {
    TrollItem& trap = trollLevel("TrapBoom", Type::Boom, true);
    EXPECT_FALSE(trap.m_Collider_2->enabled()) << "an armed trap does not block the road";
    runIntoTrigger();
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 1));
    // The button starts at local height 0, so once pressed its height is the depth itself with a
    // minus sign.
    EXPECT_NEAR(action(trap).transform().localPosition().y, -TrollItem::kButtonDepth, 1e-4f);
    EXPECT_THAT(played(), Contains(HasSubstr("Explosion")));
    bool fire = false;
    // The flames are looked for directly under the level's pool. An inactive copy there does not
    // count as a fire.
    for (const auto& each : LoadMap::levelPool()->object().children())
        fire = fire || (each->name() == "FireDeath" && each->activeSelf());
    EXPECT_TRUE(fire);
    EXPECT_EQ(losses(), 1);
}

TEST_F(TrollTrap, FanSpinsFasterAndGrowsWhenSprung) {
    TrollItem& trap = trollLevel("TrapFan", Type::UpSpeed, true);
    Object& blades = action(trap).get<BaseRotation>()->pivot();
    EXPECT_TRUE(trap.m_TrollObj->activeSelf());
    EXPECT_EQ(blades.transform().localScale(), glm::vec3(TrollItem::kFanScaleIdle));
    runIntoTrigger();
    frames(2);
    EXPECT_EQ(blades.transform().localScale(), glm::vec3(TrollItem::kFanScaleSprung));
    // A quarter turn in three frames (0.05 s): one turn every 0.2 s.
    const float before = blades.transform().localEulerAngles().z;
    // At 1800 degrees a second each frame turns the blades by 30 degrees. The tolerance of 10 is
    // less than one frame, so the number of frames here must match the expected angle.
    frames(3);
    const float turned = std::fmod(before - blades.transform().localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 10);
    EXPECT_FALSE(runner().isDead());
}

TEST_F(TrollTrap, PlainTrapsShowTheirSceneryAndBlockWithTheirOtherCollider) {
    TrollItem& trap = trollLevel("TrapBoom", Type::Boom, false);
    EXPECT_FALSE(trap.m_Collider->enabled());
    EXPECT_TRUE(trap.m_Collider_2->enabled());
    EXPECT_TRUE(action(trap).activeSelf());
    // Turns the same unarmed trap into a fan and applies its starting state again, which covers
    // this kind without building another level. An armed fan shows its warning; an unarmed one
    // must hide it.
    trap.m_TrollType = Type::UpSpeed;
    trap.m_TrollObj = Object::create("Warning", trap.object());
    trap.StartStatus();
    EXPECT_FALSE(trap.m_TrollObj->activeSelf());
}

} // namespace
} // namespace velmora::testing
