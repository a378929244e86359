/*
 * Puts track objects on small maps, lets the runner meet them and checks their motion, sounds and
 * effect on the run. A test usually sets the map, starts the scene, finds the live component with
 * onTrack and then advances the game by time or by the runner's position. Several tests restart
 * the level and look the object up again, because a reused object has to begin from its first
 * state. The last test covers tagged colliders that lack the components their tags would normally
 * come with.
 */
#include "game/run/track/BaseRotation.h"
#include "game/run/track/Flag.h"
#include "game/run/track/HotBG.h"
#include "game/run/track/ObjectUpDown.h"
#include "game/run/track/Slide.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TiledWall.h"
#include "game/run/track/TrollItem.h"
#include "platform/animation/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SpawnPool.h"
#include "platform/scene/Templates.h"
#include "tests/game/run/RunFixture.h"
#include "tests/game/run/track/TrackTemplates.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using korvel::Handle;
using korvel::Object;
using ::testing::Contains;
using ::testing::HasSubstr;

class TrackObjects : public RunFixture {
protected:
    // Maps refer to templates by name, so these are registered before a test builds its level.
    TrackObjects() { registerTrackTemplates(); }

    // Objects that are inactive in the hierarchy are passed over, so after a restart the search
    // gives a component that is in use. With no active one it throws, which fails the test there
    // instead of handing back an invalid reference.
    template <class T>
    T& onTrack() {
        for (auto* each : LoadMap::levelPool()->object().getAllInChildren<T>())
            if (each->object().activeInHierarchy()) return *each;
        throw std::runtime_error("not on the track");
    }
    /// Taps to run and goes on until the runner is past z, or dead.
    void runPast(float z, double seconds = 6) {
        tap();
        // Death also ends the wait, which saves running out the whole time limit; the second check
        // then tells a death from an arrival. A failed ASSERT returns from this helper only, not
        // from the test that called it.
        ASSERT_TRUE(runUntil([&] { return runner().isDead() || runner().transform().position().z > z; }, seconds));
        ASSERT_FALSE(runner().isDead());
    }
    // Maps the z angle from 0..360 to -180..180, so that a tiny negative roll compares as close to
    // 0: 359.9995 becomes -0.0005, within the 1e-3 the tests allow, while 90 stays 90.
    static float yawRoll(Object& o) {
        const float z = o.transform().localEulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
};

TEST_F(TrackObjects, FlagStandsUpWhenPassedAndLiesDownAgainWhenReused) {
    setMap(1, {{"Flag", {0, 0, 4}}, {"IsWin", {0, 0, 60}}});
    startScene();
    auto& flag = onTrack<Flag>();
    EXPECT_NEAR(yawRoll(flag.object()), 90, 1e-3f) << "it waits lying down";
    runPast(5);
    runFor(0.4);
    EXPECT_NEAR(yawRoll(flag.object()), 0, 1e-3f);
    EXPECT_TRUE(flag.m_isShow) << "it asked once for an ad";
    EXPECT_EQ(korvel::Time::timeScale(), 1) << "no ad is shown without mediation, so the game runs on";

    game().Restart();
    auto& again = onTrack<Flag>();
    EXPECT_NEAR(yawRoll(again.object()), 90, 1e-3f);
    EXPECT_FALSE(again.m_isShow);
}

TEST_F(TrackObjects, FlagSetupStopsAndResumesTheGame) {
    setMap(1, {});
    startScene();
    Flag::Setup(true);
    EXPECT_EQ(korvel::Time::timeScale(), 0);
    Flag::Setup(false);
    EXPECT_EQ(korvel::Time::timeScale(), 1);
    // Exactly one log line per call is expected, so a Setup that applied its change twice would
    // fail here even though the time scale came out right.
    EXPECT_EQ(logged("korvelsdk: timescale1=0"), 1);
    EXPECT_EQ(logged("korvelsdk: timescale1=1"), 1);
}

TEST_F(TrackObjects, SwitchSinksTheWallOutOfTheWayOnceForAll) {
    setMap(1, {{"Switch", {0, 0, 3}}, {"IsWin", {0, 0, 60}}});
    startScene();
    auto& sw = onTrack<SwitchRoad>();
    Object& wall = *sw.m_Wall;
    // The plate is at z 3, so passing 4 means it has been touched, while the wall, 6 units further
    // on at z 9, is still ahead.
    runPast(4);
    EXPECT_THAT(played(), Contains(HasSubstr("Button")));
    runFor(1.1);
    // The centre goes from 1.5 to 1.5 - 3.75 = -2.25. The wall's box is 3 high, so its top ends at
    // -0.75, below the runner's path.
    EXPECT_NEAR(wall.transform().position().y, 1.5f - 2.5f * 1.5f, 1e-3f) << "a wall at height h sinks by 2.5 h";
    EXPECT_NEAR(sw.m_SwitchRoad->transform().localPosition().y, -0.2f, 1e-4f);
    // Had the second call measured the sink from the wall's present height of -2.25, the wall
    // would move again and the next check would fail.
    sw.TurnOfWall(); // a second touch, as after a bounce or a continue
    runFor(1.1);
    EXPECT_NEAR(wall.transform().position().y, 1.5f - 2.5f * 1.5f, 1e-3f) << "a sunk wall stays sunk";
    runPast(12);
    EXPECT_EQ(notes(), 0);
    EXPECT_FALSE(runner().m_IsBox) << "the runner passed over the sunk wall";

    game().Restart();
    auto& again = onTrack<SwitchRoad>();
    EXPECT_NEAR(again.m_Wall->transform().localPosition().y, 1.5f, 1e-4f) << "a reused switch stands again";
    EXPECT_NEAR(again.m_SwitchRoad->transform().localPosition().y, 0, 1e-4f);
}

TEST_F(TrackObjects, SlideCarriesTheRunnerOverItsPathAndLetsItRunOn) {
    setMap(1, {{"Slide", {0, 0, 5}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsSlide; }, 3));
    EXPECT_THAT(played(), Contains(HasSubstr("SlideSound")));
    ASSERT_TRUE(runUntil([&] { return !runner().m_IsSlide; }, 2));
    // The slide stands at z 5 and its last point is 9 units along it, which gives 14.
    EXPECT_NEAR(runner().transform().position().z, 14, 0.3f) << "at the slide's last point";
    EXPECT_TRUE(runner().m_IsRun);
    runPast(20);
}

TEST_F(TrackObjects, SlideOffersOnlyThePointsAheadOfTheRunner) {
    setMap(1, {});
    startScene();
    // Spawned at the origin, so the points' world z values equal their offsets in the template: 1,
    // 5 and 9.
    Handle<Object> made = map().spawnForLevel("Slide", {0, 0, 0});
    auto& slide = *made->get<Slide>();
    const struct {
        glm::vec3 from;
        glm::vec3 forward;
        std::vector<float> along; // z of the points offered, or -x on a road heading -X
    } cases[] = {
        {{0, 0, -1}, {0, 0, 1}, {1, 5, 9}},
        {{0, 0, 3}, {0, 0, 1}, {5, 9}},
        {{0, 0, 20}, {0, 0, 1}, {}},
        {{0, 0, 6}, {0, 0, -1}, {1, 5}},
    };
    for (const auto& c : cases) {
        std::vector<float> got;
        for (glm::vec3 p : slide.getpath(c.from, c.forward)) got.push_back(p.z);
        EXPECT_EQ(got, c.along) << c.from.z << " heading " << c.forward.z;
    }
}

TEST_F(TrackObjects, BobbingPropGoesDownFirstAndRestartsWhenReused) {
    setMap(1, {{"BobbingProp", {0, 0, 20}}});
    startScene();
    auto& prop = onTrack<ObjectUpDown>();
    const float rest = prop.transform().position().y;
    runFor(1.1);
    EXPECT_NEAR(prop.transform().position().y, rest, 1e-4f) << "still for 1.2 s";
    runFor(0.7);
    EXPECT_NEAR(prop.transform().position().y, rest - 1, 1e-3f);
    runFor(1.2);
    EXPECT_NEAR(prop.transform().position().y, rest, 1e-3f) << "then back up";
    // Takes the first life to 3.7 s before the restart. The reused prop must count from zero
    // again: at rest first, then a full unit down after 1.8 s.
    runFor(0.7);
    game().Restart();
    auto& again = onTrack<ObjectUpDown>();
    EXPECT_NEAR(again.transform().position().y, rest, 1e-4f);
    runFor(1.8);
    EXPECT_NEAR(again.transform().position().y, rest - 1, 1e-3f) << "down first again";
}

TEST_F(TrackObjects, SpinningPropTurnsOnceEveryTwoAndAHalfSeconds) {
    setMap(1, {{"SpinningProp", {0, 0, 20}}});
    startScene();
    auto& spin = onTrack<BaseRotation>();
    EXPECT_EQ(&spin.pivot(), &spin.object()) << "without a pivot the object itself spins";
    const float before = spin.transform().localEulerAngles().z;
    // A turn in 2.5 s is 144 degrees a second, so a quarter of that time gives 90 degrees. One
    // frame of 1/60 s is 2.4 degrees, which the tolerance of 3 covers.
    runFor(2.5 / 4);
    // The angle falls as the prop spins. Adding 360 before fmod keeps the result positive across
    // the wrap: from 10 to 280 is 10 - 280 + 360 = 90.
    const float turned = std::fmod(before - spin.transform().localEulerAngles().z + 360.0f, 360.0f);
    EXPECT_NEAR(turned, 90, 3);
}

TEST_F(TrackObjects, TiledWallRepeatsItsTexturePerScaleFactor) {
    setMap(1, {});
    startScene();
    Handle<Object> wall = Object::create("Wall");
    auto& renderer = wall->add<korvel::MeshRenderer>(nullptr, korvel::Material::make("Bricks"));
    auto& tiled = wall->add<TiledWall>();
    tiled.scaleFactor = 3;
    wall->transform().setLocalScale({6, 3, 1});
    frame();
    // Each axis is its scale divided by scaleFactor: 6 / 3 = 2 and 3 / 3 = 1. The second size, 9
    // by 6, gives 3 by 2 and shows that the tiling is not worked out just once.
    EXPECT_EQ(renderer.material().textureScale(), glm::vec2(2, 1));
    wall->transform().setLocalScale({9, 6, 1});
    frame();
    EXPECT_EQ(renderer.material().textureScale(), glm::vec2(3, 2)) << "a reused wall placed at another size";
}

TEST_F(TrackObjects, ABareTaggedColliderSkipsWhatItsMissingPartsWouldDo) {
    // Each tag on a collider at a template's root, with no component, parent or grandparent.
    for (const char* tag : {"Trap", "ATM", "HotBG", "SwitchRoad", "Flag", "TrollItem", "Item", "OtherCharactor"})
        korvel::Templates::add(std::string("Bare") + tag, [tag](Object& root) {
            // The lambda holds a copy of the pointer, and the string literal behind it lives for
            // the whole program, so the tag is still valid when the template is built after this
            // loop.
            root.setTag(tag);
            box(root, {8, 2, 0.4f}, {0, 1, 0}, true);
        });
    korvel::Templates::add("BareBox", [](Object& root) {
        root.setTag("Box");
        box(root, {8, 2, 0.5f}, {0, 1, 0}, false);
    });
    // A hug whose figure was never chosen: the builder chooses only for templates named for the partner trap.
    korvel::Templates::add("HugWithoutFigure", [](Object& root) {
        root.setTag("TrollItem");
        box(root, {8, 2, 0.4f}, {0, 1, 0}, true);
        auto& trap = root.add<TrollItem>();
        trap.m_TrollType = TrollItem::TrollType::RunHug;
        Handle<Object> partner = Object::create("Partner", root);
        partner->add<HotBG>().m_BG = {&Object::create("Woman", partner)->add<korvel::Animator>(),
                                      &Object::create("Man", partner)->add<korvel::Animator>()};
        trap.m_ObjAction = partner;
    });
    const struct {
        const char* name;
        bool boosted;
        bool passes; // a solid box stops the runner
    } cases[] = {{"BareTrap", true, true},
                 {"BareATM", true, true},
                 {"BareATM", false, true},
                 {"BareHotBG", true, true},
                 {"BareBox", true, false},
                 {"BareBox", false, false},
                 {"BareSwitchRoad", false, true},
                 {"BareFlag", false, true},
                 {"BareTrollItem", false, true},
                 {"BareItem", false, true},
                 {"BareOtherCharactor", false, true},
                 {"HugWithoutFigure", false, true}};
    for (const auto& c : cases) {
        const std::string row = std::string(c.name) + (c.boosted ? ", boosted" : "");
        std::vector<Placed> track{{c.name, {0, 0, 6}}, {"IsWin", {0, 0, 60}}};
        // The boost lies at z 1, so the runner picks it up before reaching the bare object at z 6.
        if (c.boosted) track.push_back({"Boost", {0, 0, 1}});
        setMap(1, track);
        // The scene is started for the first row only; the later rows reload the level with their
        // own map through Restart.
        if (!GameManager::Instance)
            startScene();
        else
            game().Restart();
        // With notes in hand the runner pays for a hit on a box instead of dying, so the check on
        // isDead holds for the box rows too.
        for (int i = 0; i < 30; ++i) runner().addNote();
        // A bare object has no component for onTrack to search by, so it is taken from the map's
        // own list of spawned objects.
        Object& bare = *map().ListOb4Pool[1];
        tap();
        // The object is at z 6, so passing 9 means the runner got through. Against a solid box the
        // wait runs out after 5 s and gives false.
        const bool past = runUntil([&] { return runner().isDead() || runner().transform().position().z > 9; }, 5);
        EXPECT_EQ(past, c.passes) << row;
        EXPECT_FALSE(runner().isDead()) << row;
        // Touching an item collects it even without its component, so this row alone expects the
        // object to be inactive afterwards.
        const bool pickedUp = std::string_view(c.name) == "BareItem";
        EXPECT_EQ(bare.activeInHierarchy(), !pickedUp) << row << ": the level stays";
    }
    // The level of the last row is still loaded here, so HugWithoutFigure has to stay last in the
    // table. The wait gives the partner time to finish its run.
    runFor(1.1);
    auto* hug = map().ListOb4Pool[1]->get<TrollItem>();
    ASSERT_TRUE(hug);
    EXPECT_NEAR(hug->m_ObjAction->transform().localPosition().z, TrollItem::kHugRun, 1e-3f)
        << "the partner runs all the same";
}

} // namespace
} // namespace velmora::testing
