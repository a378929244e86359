/*
 * Checks the finish ramp without the real scenes: a hand-built scene stands in for the SUPERFINISH
 * template, and a runner with a chosen amount of money and notes flies onto it. Notes decide which
 * cube it lands on, and money decides the status and so the house and ending. The fixture
 * registers the scene builder, rampLevel loads it through level maps, and flyAndLand drives the
 * runner up to the landing. The tests then let time run and read the runner, the scene, the
 * analytics events and the log. Money and notes must be given before flyAndLand, since the landing
 * uses them.
 */
#include "game/run/RunLayers.h"
#include "game/run/finish/FinishCube.h"
#include "game/run/finish/FinishSequence.h"
#include "game/run/finish/OtherCharactor.h"
#include "game/run/finish/SuperFinish.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SpawnPool.h"
#include "platform/scene/Templates.h"
#include "tests/game/run/RunFixture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora::testing {
namespace {

using korvel::Handle;
using korvel::Object;
using ::testing::Contains;
using ::testing::HasSubstr;
using Status = PlayerController::PlayerStatus;

// Both map records, IsWin and SUPERFINISH, sit at this z, so the ramp begins where the win is
// triggered.
constexpr float kMarker = 10;
constexpr int kCubes = 25;

/// Cube i starts i pitches (less 0.44) past the marker and its top stays a little under the flight line.
void finishScene(Object& root) {
    // The lists filled below are read by index in the tests, so the order of creation matters as
    // much as the count.
    auto& finish = root.add<SuperFinish>();
    Handle<Object> ramp = Object::create("Ramp", root);
    for (int i = 0; i < kCubes; ++i) {
        const float from = static_cast<float>(i) * FinishSequence::kCubePitch - 0.44f;
        // Without the floor of 0.1 the first cube would get a negative height: from is -0.44, and
        // 0.588 * -0.44 - 0.4 is about -0.66.
        const float top = std::max(0.1f, 0.588f * from - 0.4f);
        Handle<Object> cube = Object::create("Cube" + std::to_string(i), ramp);
        cube->setLayer(kGroundLayer);
        // The centre lies at half the height, so the base rests on 0 and the top is at twice the
        // cube's y. The tests rely on this when they compare heights with position().y * 2.
        cube->transform().setLocalPosition({0, top / 2, from + FinishSequence::kCubePitch / 2});
        cube->transform().setLocalScale({8, top, FinishSequence::kCubePitch});
        cube->add<korvel::BoxCollider>();
        // The id equals the index in listCubeFinish, so a cube number found by the run can be used
        // directly to look up the cube.
        cube->add<FinishCube>().id = i;
        finish.listCubeFinish.push_back(cube);
    }
    // Houses, people, crowd and partner hang under this object, so moving it to the landing cube
    // carries them all along.
    finish.m_FinishScenes = Object::create("FinishScenes", root);
    for (int i = 0; i < 6; ++i) {
        finish.m_ListHouse.push_back(Object::create("House" + std::to_string(i), finish.m_FinishScenes));
        Handle<Object> spots = Object::create("Spots" + std::to_string(i), root);
        for (int k = 0; k < 3; ++k) Object::create("Spot", spots)->transform().setLocalPosition({4, 3, 40.0f + k});
        finish.m_ListPosAdsMix.push_back(spots);
    }
    // Thirteen people: 0 to 6 are shown for a woman runner and 7 to 12 for a man. Each gets three
    // parts because the setup test looks at child(2), and an Animator because m_AnimCharOpt2
    // points to one.
    for (int i = 0; i < 13; ++i) {
        Handle<Object> person = Object::create("Character" + std::to_string(i), finish.m_FinishScenes);
        for (int k = 0; k < 3; ++k) Object::create("Part", person);
        person->add<korvel::Animator>();
        finish.m_ListCharacter.push_back(person);
    }
    finish.m_ListHouseLeft.push_back(Object::create("Left", root));
    Handle<Object> ground = Object::create("Ground", finish.m_FinishScenes);
    finish.m_Propose = Object::create("Propose", ground);
    finish.m_Humans = Object::create("Crowd", finish.m_FinishScenes);
    for (int k = 0; k < 2; ++k) Object::create("Fan", finish.m_Humans)->add<korvel::Animator>();
    finish.m_OtherCharactor = &Object::create("Partner", finish.m_FinishScenes)->add<OtherCharactor>();
    finish.m_Cubes = {Object::create("CubeStart", root), Object::create("ReviewStart", root)};
    // One waypoint per option is enough to tell a known option from an unknown one, whose path
    // list comes back empty.
    for (int option = 0; option < 3; ++option) {
        auto& path = option == 0   ? finish.m_PathsOption_1
                     : option == 1 ? finish.m_PathsOption_2
                                   : finish.m_PathsOption_3;
        path.push_back(Object::create("Waypoint", root));
    }
}

class FinishRamp : public RunFixture {
protected:
    // The template has to be registered before startScene loads a map that names SUPERFINISH; the
    // constructor runs ahead of every test body.
    FinishRamp() { korvel::Templates::add("SUPERFINISH", finishScene); }

    void rampLevel() {
        // A win moves on to the next level.
        for (int level = 1; level <= 5; ++level)
            setMap(level, {{"IsWin", {0, 0, kMarker}}, {"SUPERFINISH", {0, 0, kMarker}}});
        startScene();
    }
    SuperFinish& finish() { return *map().m_SuperFinish; }
    FinishSequence& sequence() { return runner().finish(); }
    /// Carries notes without money, so the status stays as set.
    void carry(int count) {
        for (int i = 0; i < count; ++i) runner().addNote();
    }
    /// Runs onto the ramp until the landing has begun.
    void flyAndLand() {
        // The landing is recognised by both flags together: the win has been triggered and the
        // runner no longer runs. m_IsWin alone would also hold during the flight.
        tap();
        ASSERT_TRUE(runUntil([&] { return runner().m_IsWin && !runner().m_IsRun; }, 30));
    }
    // Counts level 1 only, which suits tests that play a single level. Tests that restart after a
    // win use allWins, because the event name then carries another level number.
    int wins() const {
        const auto names = events();
        return static_cast<int>(std::count(names.begin(), names.end(), "level_001_win"));
    }
    /// Win reports of any level.
    int allWins() const {
        const auto names = events();
        return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& name) {
            return name.starts_with("level_") && name.ends_with("_win");
        }));
    }
};

TEST_F(FinishRamp, NotesCarryTheRunnerUpTheCubes) {
    const struct {
        int notes;
        int cube;
    } cases[] = {{0, 0}, {20, 1}, {100, 9}, {200, 19}};
    for (const auto& c : cases) {
        // The first case builds the scene and later ones restart it, so the table also shows that
        // a landing leaves nothing behind that shifts the next one.
        if (!GameManager::Instance)
            rampLevel();
        else
            game().Restart();
        carry(c.notes);
        flyAndLand();
        // Below the top the flight uses up every note; the top cube test covers the case where
        // some remain.
        EXPECT_EQ(notes(), 0) << c.notes;
        runFor(2);
        EXPECT_EQ(map().idFinishCube, c.cube) << c.notes;
        EXPECT_NEAR(runner().transform().position().y, finish().listCubeFinish[c.cube]->transform().position().y * 2,
                    0.1f)
            << c.notes << ": it stands on its cube";
    }
}

TEST_F(FinishRamp, LandingBelowTheTopWinsAndSetsUpTheHouseOfTheStatus) {
    rampLevel();
    runner().UpdateMoney(1200); // DECENT
    carry(100);
    flyAndLand();
    EXPECT_EQ(game().m_StateGame, StateGame::GameWin);
    EXPECT_EQ(wins(), 1);
    EXPECT_THAT(played(), Contains(HasSubstr("Victory")));
    // Long enough for the houses to be placed and the farther cubes to sink. DECENT selects house
    // 2, while the billionaire test expects house 4.
    runFor(3.2);
    EXPECT_TRUE(finish().m_ListHouse[2]->activeSelf());
    EXPECT_FALSE(finish().m_ListHouse[3]->activeSelf());
    EXPECT_FALSE(finish().m_ListHouseLeft[0]->activeSelf());
    EXPECT_TRUE(finish().m_OtherCharactor->object().activeSelf());
    const glm::vec3 scenes = finish().m_FinishScenes->transform().position();
    // 100 notes reach cube 9, as in the table of the first test.
    const Object& landing = *finish().listCubeFinish[9];
    EXPECT_NEAR(scenes.z, landing.transform().position().z, 1e-3f) << "the houses stand on the landing cube";
    EXPECT_NEAR(scenes.y, landing.transform().position().y * 2, 1e-3f);
    EXPECT_FALSE(finish().listCubeFinish[10]->activeSelf()) << "the cubes beyond it sank away";
    EXPECT_TRUE(finish().listCubeFinish[9]->activeSelf());
    EXPECT_TRUE(runner().m_IsFinish) << "the runner walks on to its partner";
    // The walk to the partner goes on during this time, so a second win report from it would show
    // up here.
    runFor(4);
    EXPECT_EQ(wins(), 1) << "reported once";
}

TEST_F(FinishRamp, TopCubeLeavesTheWinToTheBoardAndAddsFiftyNotes) {
    rampLevel();
    carry(260); // notes alone keep the status low
    // 260 notes are more than the climb needs. The surplus stays on the back, and the win is left
    // open instead of being reported at landing.
    flyAndLand();
    EXPECT_TRUE(sequence().landedOnTop());
    EXPECT_GT(notes(), 50) << "notes left when the top is reached stay on the back";
    EXPECT_EQ(runner().m_MoneyEarn, FinishSequence::kTopBonus);
    runFor(8);
    EXPECT_EQ(map().idFinishCube, FinishSequence::kTopCube);
    EXPECT_EQ(game().m_StateGame, StateGame::InGame) << "only the board's Done button wins here";
    EXPECT_EQ(wins(), 0);
    EXPECT_TRUE(finish().m_ListHouse[SuperFinish::kTopHouse]->activeSelf());
    EXPECT_TRUE(runner().m_IsFinish);
    EXPECT_THAT(played(), Contains(HasSubstr("BgGarden2")));
    EXPECT_EQ(logged("korvelsdk: timescale=61"), 1) << "no interstitial without mediation: the game runs on";
    EXPECT_EQ(korvel::Time::timeScale(), 1);
}

// A proposal needs a partner met earlier and a landing below the top. In the first row the partner
// at 1.5 is touched before the spot at 3.5, so the walk stops; the second row has no partner, and
// the last has one but lands on top, so neither stops.
TEST_F(FinishRamp, ThePartnerIsMetAndProposedToOnlyBelowTheTopAndInThatOrder) {
    // Where the runner walks on from its cube: the partner's and the proposal spot's triggers, ahead of it.
    const struct {
        const char* name;
        int money;
        int notes;
        bool partnerOnRoad;
        float partnerAhead; // 0: no partner on the way
        float proposeAhead;
        bool met;
        bool proposed;
    } cases[] = {{"partner, then spot", 1200, 30, false, 1.5f, 3.5f, true, true},
                 {"spot without a partner", 1200, 30, false, 0, 1.5f, false, false},
                 {"top cube", 0, 260, false, 1.5f, 3.5f, false, false},
                 {"partner on the road, spot on the top cube", 0, 260, true, 0, 1.5f, true, false}};
    for (const auto& c : cases) {
        if (!GameManager::Instance)
            rampLevel();
        else
            game().Restart();
        // Events pile up over the rows, so each row compares counts taken before and after instead
        // of totals.
        const int winsBefore = allWins();
        // Places a tagged trigger ahead of where the runner is at the moment of the call. It is 8
        // wide and only 0.4 deep, so the runner cannot pass beside it and touches two spots in the
        // order of their distances.
        auto contact = [&](const char* tag, float distance) {
            Handle<Object> spot = Object::create(tag);
            spot->setTag(tag);
            spot->transform().setPosition(runner().transform().position() + distance * runner().m_Forward);
            box(*spot, {8, 6, 0.4f}, {0, 0, 0}, true);
            return spot;
        };
        auto partnerAt = [&](float distance) {
            Handle<Object> partner = contact("OtherCharactor", distance);
            partner->add<OtherCharactor>();
            return partner;
        };
        runner().UpdateMoney(c.money);
        carry(c.notes);
        Handle<Object> partner;
        // This partner has to be there before the flight so that it is met on the road. A row sets
        // either partnerOnRoad or partnerAhead, since both share one handle.
        if (c.partnerOnRoad) partner = partnerAt(2);
        flyAndLand();
        // The spots ahead are measured from the runner's position, so they are placed only once it
        // has begun to walk on from its cube.
        ASSERT_TRUE(runUntil([&] { return runner().m_IsFinish; }, 8)) << c.name;
        const int winsAtLanding = allWins() - winsBefore;
        if (c.partnerAhead > 0) partner = partnerAt(c.partnerAhead);
        Handle<Object> spot = contact("IsPropose", c.proposeAhead);
        runFor(3);
        EXPECT_EQ(runner().m_checkOtherCharacter, c.met) << c.name;
        if (partner) {
            EXPECT_EQ(partner->get<OtherCharactor>()->m_Touched, c.met) << c.name;
        }
        EXPECT_EQ(!runner().m_IsFinish, c.proposed) << c.name << ": a proposal stops the walk";
        EXPECT_EQ(allWins() - winsBefore, winsAtLanding) << c.name << ": the contacts report no win";
        // A landing on top reports nothing by itself, and any lower landing in this table reports
        // exactly one win.
        EXPECT_EQ(winsAtLanding, sequence().landedOnTop() ? 0 : 1) << c.name;
        // These objects were created without a parent in the level, so they are removed by hand
        // before the next row.
        Object::destroy(spot);
        if (partner) Object::destroy(partner);
    }
}

// For a billionaire the win waits for the ending that follows the tour, so neither the report nor
// the walk to the partner may start at landing.
TEST_F(FinishRamp, BillionaireBelowTheTopIsNotReportedAtLanding) {
    rampLevel();
    runner().UpdateMoney(2500);
    ASSERT_EQ(runner().m_PlayerStatus, Status::BILLIONAIRE);
    carry(100);
    flyAndLand();
    runFor(4);
    EXPECT_EQ(wins(), 0);
    EXPECT_FALSE(runner().m_IsFinish) << "the camera tour takes over";
    EXPECT_TRUE(finish().m_ListHouse[4]->activeSelf());
}

TEST_F(FinishRamp, CubeIndexTruncatesTowardZeroBeforeTheSign) {
    rampLevel();
    const struct {
        float d;
        // Cube 1 starts one pitch less 0.44 from the origin, which the first two rows pin between
        // 3.0596 and 3.0597, so a pitch is about 3.5. At heading 180, -10 lies ahead: -9.56 / 3.5
        // is about -2.7, which truncates to -2 and gives cube 2, where rounding down would give 3.
        float heading;
        int cube;
    } cases[] = {{3.0597f, 0, 1}, {3.0596f, 0, 0}, {0, 0, 0}, {-10, 180, 2}, {83.9f, 0, 24}, {20, 90, 5}};
    for (const auto& c : cases) {
        // The ramp measured from the origin, along the case's heading.
        runner().transform().setPosition(glm::vec3(0));
        // Called while the runner stands at the origin, so distances are measured from there;
        // moving the runner first would shift every expected cube.
        runner().SetDistanceRequire();
        runner().SetRotate(c.heading, 0);
        const glm::vec3 at = std::abs(runner().m_Forward.x) > 0 ? glm::vec3(c.d, 0, 0) : glm::vec3(0, 0, c.d);
        runner().transform().setPosition(at);
        EXPECT_EQ(sequence().GetIDFinishCube(), c.cube) << c.d;
    }
}

TEST_F(FinishRamp, TopInterstitialLogsItsTimeScale) {
    rampLevel();
    FinishSequence::Setup(true);
    EXPECT_EQ(korvel::Time::timeScale(), 0);
    FinishSequence::Setup(false);
    EXPECT_EQ(logged("korvelsdk: timescale=60"), 1);
    EXPECT_EQ(logged("korvelsdk: timescale=61"), 1);
}

TEST_F(FinishRamp, FallingMoneyWithoutNotesDropsNothing) {
    rampLevel();
    sequence().MoneyFallingWin();
    // Even an inactive MoneyFalling would fail here: without notes nothing may have been spawned
    // at all.
    for (const auto& each : LoadMap::levelPool()->object().children()) EXPECT_NE(each->name(), "MoneyFalling");
    carry(25);
    sequence().MoneyFallingWin();
    int falling = 0;
    // Pooled objects can stay in the list while inactive, so only active ones count. 25 notes give
    // 25 / 10 = 2 whole tens, plus one, so 3.
    for (const auto& each : LoadMap::levelPool()->object().children())
        falling += each->name() == "MoneyFalling" && each->activeSelf();
    EXPECT_EQ(falling, 3) << "one for every ten notes, and one more";
    EXPECT_EQ(notes(), 0);
}

TEST_F(FinishRamp, SceneIsSetUpAfreshForEachRunner) {
    rampLevel();
    // Both sexes go through the same scene object, so the second pass also proves that nothing
    // from the first stays shown.
    for (bool man : {true, false}) {
        finish().SetCharacter(man, false);
        for (std::size_t i = 0; i < finish().m_ListCharacter.size(); ++i)
            EXPECT_EQ(finish().m_ListCharacter[i]->activeSelf(), (i >= 7) == man) << i;
        EXPECT_EQ(finish().m_AnimCharOpt2.tryGet(), finish().m_ListCharacter[man ? 12 : 5]->get<korvel::Animator>());
        EXPECT_FALSE(finish().m_ListCharacter[4]->child(2).activeSelf());
        EXPECT_EQ(finish().m_FinishScenes->transform().localPosition(), SuperFinish::kScenesAtRest);
        EXPECT_FALSE(finish().m_OtherCharactor->object().activeSelf());
    }
    finish().SetModelHouse(4, true, {0, 0, 1}, false);
    EXPECT_NEAR(finish().m_Propose->transform().localEulerAngles().y, 320, 1e-3f);
    // A second call with another house must turn the proposal spot back to 0, because the scene is
    // reused and would otherwise keep the 320 degrees.
    finish().SetModelHouse(1, true, {0, 0, 1}, false);
    EXPECT_NEAR(finish().m_Propose->transform().localEulerAngles().y, 0, 1e-3f);
    EXPECT_EQ(finish().GetPathsOption(2).size(), 1u);
    EXPECT_TRUE(finish().GetPathsOption(4).empty());
    EXPECT_TRUE(finish().GetListPosAdsMix(9).empty());
    EXPECT_EQ(finish().GetListPosAdsMix(1).size(), 3u);
    finish().SetStartCube(true);
    EXPECT_TRUE(finish().m_Cubes[0]->activeSelf());
    EXPECT_FALSE(finish().m_Cubes[1]->activeSelf());
}

TEST_F(FinishRamp, CubesShowTheirNumberColourAndStandAgainWhenReused) {
    EXPECT_EQ(FinishCube::colorOf(1), glm::vec4(0.2688679f, 0.7765183f, 1.0f, 1));
    EXPECT_EQ(FinishCube::colorOf(0), FinishCube::colorOf(20));
    EXPECT_EQ(FinishCube::colorOf(31), glm::vec4(0.5867038f, 0.3083837f, 0.8490566f, 1));
    Handle<Object> loose = Object::create("Cube");
    // Inactive while it is put together, so the id is already 7 when the cube is first activated
    // and takes its colour.
    loose->setActive(false);
    auto& renderer = loose->add<korvel::MeshRenderer>(nullptr, korvel::Material::make("Cube"));
    loose->add<FinishCube>().id = 7;
    loose->setActive(true);
    EXPECT_EQ(renderer.material().color(), FinishCube::colorOf(7));

    rampLevel();
    Object& cube = *finish().listCubeFinish[12];
    const glm::vec3 rest = cube.transform().localPosition();
    // Imitates a cube that sank away and was switched off. Activating it again must restore the
    // resting place it had when the level was built.
    cube.transform().setLocalPosition(rest - glm::vec3(0, 20, 0));
    cube.setActive(false);
    cube.setActive(true);
    EXPECT_EQ(cube.transform().localPosition(), rest);
}

} // namespace
} // namespace velmora::testing
