/*
 * Checks that the names the game relies on lead to registered content: templates, animator
 * controllers with their parameters and states, and clips. The fixture tests look names up in the
 * registries that RegisteredContent fills, and the template test also reads the level maps from
 * the built assets. The last test needs no registry and compares the ramp's cubes with a sloping
 * line.
 */
#include "content/Content.h"
#include "content/figure/Figures.h"
#include "content/finish/Finish.h"
#include "content/motion/Clips.h"
#include "content/motion/Controllers.h"
#include "content/track/Track.h"
#include "game/run/RunLayers.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/scene/Templates.h"
#include "tests/content/LevelMaps.h"
#include "tests/content/RegisteredContent.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmora {
namespace {

using namespace korvel;

class Content : public ::testing::Test {
protected:
    // GoogleTest makes a new fixture for each test, so registration and teardown surround every
    // one of them and nothing registered in one reaches the next.
    testing::RegisteredContent content;
};

// The templates that the game's code spawns by name, besides those the maps name.
constexpr const char* kSpawnedByTheGame[] = {
    "MoneyOnHand",    "MoneyJump",      "Money_Dead",    "MoneyFalling",  "NewMoneyFx",    "NewMoneyFx2",
    "Expolsion_Fx",   "FireDeath",      "BaseMan_Skin0", "BaseMan_Skin1", "BaseMan_Skin2", "BaseGirl_Skin0",
    "BaseGirl_Skin1", "BaseGirl_Skin2", "SUPERFINISH",   "Ground",        "Rotate",        "TurnLeft",
    "TurnRight",      "IsWin",          "HotBG",         "Stage",
};

TEST_F(Content, EveryTemplateTheGameOrAMapNamesExists) {
    for (const char* name : kSpawnedByTheGame) EXPECT_TRUE(Templates::has(name)) << name;
    for (int level = 1; level <= testing::kLevels; ++level)
        for (bool troll : {false, true}) {
            // The result is empty when the file cannot be opened, so the message names the folder
            // that was searched.
            const auto map = testing::loadLevelMap(level, troll);
            ASSERT_TRUE(map) << "level " << level << (troll ? " (troll)" : "") << " is not in " << testing::mapFolder();
            // recordsOf drops any record that does not parse, so this loop judges only the names
            // of those that do.
            for (const ObjectSave& record : testing::recordsOf(*map))
                EXPECT_TRUE(Templates::has(record.templateName())) << "level " << level << ": " << record.nameObject;
        }
}

TEST_F(Content, EveryRunnerControllerHasTheParametersLayersAndStatesTheGameUses) {
    const struct {
        const char* name;
        ParameterType type;
    } parameters[] = {{"AnimSpeed", ParameterType::Float},   {"IsRun", ParameterType::Bool},
                      {"IsFalling", ParameterType::Bool},    {"Happy", ParameterType::Bool},
                      {"Angry", ParameterType::Bool},        {"SadWalk", ParameterType::Bool},
                      {"Finish", ParameterType::Trigger},    {"FinishWalk", ParameterType::Trigger},
                      {"IsPropose", ParameterType::Trigger}, {"IsKiss", ParameterType::Trigger},
                      {"MoveOption", ParameterType::Trigger}};
    // States the game plays or cross-fades to by name, on any layer unless one is given.
    const struct {
        const char* state;
        int layer;
    } states[] = {{"Idle_Texting", 0}, {"Idle", 0},      {"Idle", 2},        {"Idle2", -1},      {"Sit", -1},
                  {"Rotate", -1},      {"No", -1},       {"KissFinish", -1}, {"SambaDance", -1}, {"Dance", -1},
                  {"BedKiss", -1},     {"HipHop", -1},   {"SofaKiss", -1},   {"PushUp", -1},     {"Jump", -1},
                  {"Massage", -1},     {"DownKiss", -1}, {"FrontHug", -1},   {"SofaKiss2", -1},  {"SofaKiss2O", -1},
                  {"Sofa3O", -1},      {"Run", 0}};
    // Two kinds of runner with statuses 0 to 4 make ten controllers, and each must meet the full
    // lists above, since the game uses the same names on all of them.
    for (bool man : {true, false})
        for (int status = 0; status < 5; ++status) {
            const std::string path = runnerController(man, status);
            const auto controller = AnimatorControllers::load(path);
            ASSERT_TRUE(controller) << path;
            // The state list asks for Idle on layer 2, which takes at least three layers.
            EXPECT_GE(controller->layers().size(), 3u) << path;
            for (const auto& [name, type] : parameters) {
                const int i = controller->findParameter(name);
                // Must be fatal: the index is converted to an unsigned type below, where a
                // negative one would become huge and read far outside the parameter list.
                ASSERT_GE(i, 0) << path << " lacks " << name;
                EXPECT_EQ(controller->parameters()[static_cast<std::size_t>(i)].type, type) << path << " " << name;
            }
            for (const auto& [state, layer] : states) {
                bool found = false;
                // A negative layer matches every index, so Sit may be on any layer, while Idle
                // with layer 2 counts only when l is 2, even if layer 0 has an Idle too.
                for (std::size_t l = 0; l < controller->layers().size(); ++l)
                    if ((layer < 0 || static_cast<int>(l) == layer) && controller->layers()[l].find(state) >= 0)
                        found = true;
                EXPECT_TRUE(found) << path << " lacks " << state << " on layer " << layer;
            }
            for (const auto& layer : controller->layers())
                for (const auto& state : layer.states) {
                    // A state named Empty may go without a clip; the jump also passes over its
                    // transitions.
                    if (state.name == "Empty") continue;
                    EXPECT_TRUE(state.clip) << path << ": " << state.name << " plays no clip";
                    // The destination is looked up in the state's own layer, so a transition that
                    // names a state of another layer fails.
                    for (const auto& transition : state.transitions)
                        EXPECT_GE(layer.find(transition.destination), 0) << path << ": " << transition.destination;
                }
        }
    // These controllers are only checked for being registered; their states are not looked at
    // here.
    for (std::string_view other : controllerPaths()) EXPECT_TRUE(AnimatorControllers::has(other)) << other;
}

TEST_F(Content, TheOtherFiguresControllersHaveTheStatesTheyArePlayed) {
    const struct {
        std::string_view controller;
        const char* state;
    } cases[] = {{kCrowdController, "Dance"},         {kCrowdController, "Idle"},
                 {kHotBgController, "Run"},           {kPartnerController, "Idle_Texting"},
                 {kPartnerController, "Finish"},      {kEndingController, "KissFinish"},
                 {kFightController, "Fighting Idle"}, {kFightController, "KO"},
                 {kFightController, "Hit5"},          {kContinueController, "Show"}};
    for (const auto& [path, state] : cases) {
        const auto controller = AnimatorControllers::load(path);
        ASSERT_TRUE(controller) << path;
        bool found = false;
        // Any layer will do, as the results are combined over all layers of the controller.
        for (const auto& layer : controller->layers()) found |= layer.find(state) >= 0;
        EXPECT_TRUE(found) << path << " lacks " << state;
    }
}

TEST_F(Content, ClipsAreAtLeastFortyFiveDistinctMotionsAndTheRunStepsInTime) {
    std::set<std::string> names;
    for (const auto& made : allClips()) {
        // The insert reports false when the name is already in the set, which is how a duplicate
        // shows.
        EXPECT_TRUE(names.insert(made->name()).second) << "two clips named " << made->name();
        bool moves = false;
        // Each key is compared with the first key of its own curve, so one curve that changes is
        // enough for the clip to count as moving. A curve with a single key never does, and one
        // without keys never reaches front().
        for (const auto& curve : made->curves())
            for (const auto& key : curve.keys)
                if (key.value != curve.keys.front().value) moves = true;
        EXPECT_TRUE(moves) << made->name() << " holds still";
    }
    // Duplicates collapse in the set, so this counts distinct names and not clips.
    EXPECT_GE(names.size(), 45u);
    for (const char* run : {"Run", "RunPoor", "RunRich"}) {
        std::set<std::string> steps;
        // A set ignores how often and in what order the steps come: each of the two methods must
        // occur at least once, and no other method may.
        for (const auto& event : clip(run)->events()) steps.insert(event.method);
        EXPECT_EQ(steps, (std::set<std::string>{"PlayWalk_1", "PlayWalk_2"})) << run;
    }
    // An unknown name must give an empty result that a caller can test for.
    EXPECT_FALSE(clip("NoSuchClip"));
}

TEST(ContentRamp, CubesStayUnderTheFlightAndCoverTheirStretch) {
    constexpr float kRise = 0.588f;
    for (int i = 1; i < kRampCubes; ++i) {
        // Where the cube begins along the ramp; the line it must stay under has height zero at
        // distance zero and rises by kRise per unit, so the beginning is the lowest point over the
        // cube.
        const float start = static_cast<float>(i) * kRampPitch - kRampLead;
        EXPECT_LT(rampCubeTop(i), kRise * start) << "cube " << i << " crosses the flight";
        // The tops climb by about two units a cube: cube 3 must end between 5.5 and 6.5.
        EXPECT_NEAR(rampCubeTop(i), 2.0f * static_cast<float>(i), 0.5f) << "cube " << i;
    }
}

} // namespace
} // namespace velmora
