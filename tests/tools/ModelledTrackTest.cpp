// The game's own modelled track objects and troll traps, each met on a made-up road by a runner carrying notes, in
// the real app and its physics: each must do to the runner what its tag stands for, and each armed trap spring.

#include "game/run/GameManager.h"
#include "game/run/PlayerController.h"
#include "game/run/track/Flag.h"
#include "game/run/track/SwitchRoad.h"
#include "game/run/track/TrollItem.h"
#include "platform/core/Time.h"
#include "platform/scene/Object.h"
#include "tests/support/TestApp.h"
#include "tests/tools/ScriptedLevel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using namespace korvel;

/// Where the object stands; the notes are picked up well before it.
constexpr float kObjectAt = 14;
/// The runner has passed the notes and not yet reached the object.
constexpr float kBaselineAt = 9;
// Bounds both frame loops, so a runner that stops short of the object fails the test instead of
// hanging it.
constexpr int kMostFrames = 600;

// The runner's state once it is past z = 9: behind it are the notes at 3 and 5, ahead is the
// object at 14. Checks compare against this, so what the notes paid does not count as the object's
// doing.
struct Before {
    int money = 0;
    std::size_t notes = 0;
};

// templ is both the name placed on the map and the test's name; what only words the failure
// message. acted is asked after each frame from the baseline on, until it first says true.
struct Case {
    const char* templ;
    const char* what;
    std::function<bool(const PlayerController&, const Before&)> acted;
};

// Checks the instance first, so it is false rather than a crash when there is no game manager.
bool lost() {
    return GameManager::Instance && GameManager::Instance->GetStateGame() == StateGame::GameOver;
}

// One true answer is enough, so a state that lasts a single frame still counts. Money checks are
// relative: with 200 at the baseline, Debt50 must show exactly 150 on some frame, while the doors
// pass on any change.
const Case kCases[] = {
    {"Money100", "pays 100", [](const auto& r, const Before& b) { return r.m_MoneyEarn == b.money + 100; }},
    {"Debt50", "takes 50", [](const auto& r, const Before& b) { return r.m_MoneyEarn == b.money - 50; }},
    {"Clothes3", "dresses the runner", [](const auto& r, const Before&) { return r.m_currentStatus == 3; }},
    {"Door_Book", "pays or takes", [](const auto& r, const Before& b) { return r.m_MoneyEarn != b.money; }},
    {"Door_RichMan", "pays or takes", [](const auto& r, const Before& b) { return r.m_MoneyEarn != b.money; }},
    {"Boost", "makes it fast and unhurt", [](const auto& r, const Before&) { return r.m_IsNotDead; }},
    {"JumpPad", "throws it up", [](const auto& r, const Before&) { return r.transform().position().y > 1.5f; }},
    {"HoldHint", "stops the game for the hold", [](const auto&, const Before&) { return Time::timeScale() == 0; }},
    {"Lava", "kills it", [](const auto&, const Before&) { return lost(); }},
    {"ATM", "pays or takes", [](const auto& r, const Before& b) { return r.m_MoneyEarn != b.money; }},
    {"HotBG", "takes 200", [](const auto& r, const Before& b) { return r.m_MoneyEarn == b.money - 200; }},
    {"Box", "bounces it back for notes",
     [](const auto& r, const Before& b) { return r.m_IsBox && r.m_ListMoney.size() < b.notes; }},
    {"Trap", "kills it", [](const auto&, const Before&) { return lost(); }},
    {"SlideBar", "carries it", [](const auto& r, const Before&) { return r.m_IsSlide; }},
    {"TurnLeft", "turns it left", [](const auto& r, const Before&) { return r.m_Rotate == -90; }},
    {"TurnRight", "turns it right", [](const auto& r, const Before&) { return r.m_Rotate == 90; }},
    {"IsWin", "ends the road", [](const auto& r, const Before&) { return r.m_IsFinish || r.m_IsWin; }},
    {"AdFlag", "raises its flag",
     [](const auto&, const Before&) {
         // Looked up afresh on each call; a missing object or flag counts as not raised yet.
         const auto flag = Object::find("AdFlag");
         const auto* raised = flag ? flag->getInChildren<Flag>() : nullptr;
         return raised && raised->m_isShow;
     }},
    {"SwitchWall", "sinks its wall",
     [](const auto&, const Before&) {
         const auto* control =
             Object::find("SwitchWall") ? Object::find("SwitchWall")->getInChildren<SwitchRoad>() : nullptr;
         // Half a unit below the start height is asked for, so a slight tremor of the wall does
         // not pass as sinking.
         return control && control->m_Wall &&
                control->m_Wall->transform().localPosition().y < control->m_StartPosWall.y - 0.5f;
     }},
};

class ModelledTrack : public ::testing::TestWithParam<Case> {
protected:
    korvel::testing::TestApp app;

    // After the app has registered the game's templates: a long plain road in place of the game's road pieces.
    ModelledTrack() {
        // The app member is already built when this body runs, which gives the order the templates
        // need.
        testing::addGroundAndFinishLine();
        testing::playLevelOne(testing::mapOf(
            {{"Ground", 0}, {"Money100", 3}, {"Money100", 5}, {GetParam().templ, kObjectAt}, {"FinishLine", 40}}));
    }
    // The scripted level is not held by this fixture, so it is withdrawn here lest a later test in
    // the same process plays it.
    ~ModelledTrack() override { testing::playLevelOne(std::nullopt); }
};

TEST_P(ModelledTrack, ActsOnTheRunnerThatRunsIntoIt) {
    const Case& c = GetParam();
    app.run("until m_TapToPlay\ntap m_TapToPlay\n");
    PlayerController& runner = *GameManager::Instance->player;
    std::optional<Before> before;
    bool acted = false;
    for (int frame = 0; frame < kMostFrames && !acted; ++frame) {
        app.frames(1);
        // Taken once, on the first frame past z = 9. The check below runs on that same frame, but
        // a comparison with the baseline can first differ on the next one.
        if (!before && runner.transform().position().z > kBaselineAt)
            before = Before{runner.m_MoneyEarn, runner.m_ListMoney.size()};
        if (before) acted = c.acted(runner, *before);
    }
    // Must stop the test here, as the next line reads the baseline.
    ASSERT_TRUE(before) << "the runner never came near " << c.templ;
    EXPECT_GT(before->notes, 0u) << "the runner carries notes";
    EXPECT_TRUE(acted) << c.templ << " " << c.what;
}

// The template name becomes part of the test name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Objects, ModelledTrack, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.templ); });

/// The acting part of a trap, as far as springing changes it: moved, shown or hidden, or grown (itself or the part
/// it spins).
struct Pose {
    glm::vec3 position{0};
    bool shown = false;
    // The part's own scale first, then one for each direct child: a part with two children gives
    // three entries. Deeper descendants are not looked at.
    std::vector<glm::vec3> scales;
    bool operator==(const Pose&) const = default;
};

// Uses local values, so a move of the parent alone does not look like springing.
Pose poseOf(const Object& action) {
    Pose pose{action.transform().localPosition(), action.activeSelf(), {action.transform().localScale()}};
    for (std::size_t k = 0; k < action.childCount(); ++k)
        pose.scales.push_back(action.child(k).transform().localScale());
    return pose;
}

class ModelledTrollTrap : public ::testing::TestWithParam<TrollItem::TrollType> {
protected:
    korvel::testing::TestApp app;

    static std::string name(TrollItem::TrollType type) {
        // Indexed by the enum's number, so the order here must follow TrollType, and a new type
        // needs its name added.
        static const char* const names[] = {"WallUp", "WallDown", "RunHug", "DeadByMoney", "Boom", "UpSpeed"};
        return std::string("Troll_") + names[static_cast<int>(type)];
    }

    // Troll level 1 is the same road with one armed trap on it.
    ModelledTrollTrap() {
        testing::addGroundAndFinishLine();
        // The trap goes in the second list, with its type's number as the third value.
        const std::string map = testing::mapOf({{"Ground", 0}, {"Money100", 3}, {"Money100", 5}, {"FinishLine", 40}},
                                               {{name(GetParam()), kObjectAt, static_cast<int>(GetParam())}});
        // The lambda owns a copy of the text, because it is called after this constructor has
        // returned. Other paths get nullopt, so only the troll map is replaced.
        LoadMap::setMapSource([text = map](std::string_view path) -> std::optional<std::string> {
            if (path == "Map/Map 1_troll") return text;
            return std::nullopt;
        });
    }
    // The map source is static and would otherwise outlive the test.
    ~ModelledTrollTrap() override { LoadMap::setMapSource(nullptr); }
};

TEST_P(ModelledTrollTrap, SpringsWhenTheRunnerRunsIntoIt) {
    const std::string trapName = name(GetParam());
    app.run("until m_TapToPlay\n");
    // Set before Restart, so that the level which comes up is the troll one; the script then waits
    // for the menu a second time.
    GameManager::Instance->isTrollMode = true;
    GameManager::Instance->Restart();
    app.run("until m_TapToPlay\ntap m_TapToPlay\n");
    const auto found = Object::find(trapName);
    ASSERT_TRUE(found) << trapName << " is not on the road";
    TrollItem* trap = found->get<TrollItem>();
    // Confirms the trap is armed and has an acting part before the loop below dereferences it.
    ASSERT_TRUE(trap && trap->isTroll && trap->m_ObjAction) << trapName;
    // Fetched after the restart, so the reference does not rely on the earlier runner surviving
    // it.
    PlayerController& runner = *GameManager::Instance->player;
    std::optional<Pose> armed;
    bool sprung = false;
    for (int frame = 0; frame < kMostFrames && !sprung; ++frame) {
        app.frames(1);
        if (!armed && runner.transform().position().z > kBaselineAt) armed = poseOf(*trap->m_ObjAction);
        // The poses are compared exactly, so any change at all counts as sprung; this relies on an
        // armed trap keeping still until the runner reaches it.
        if (armed) sprung = poseOf(*trap->m_ObjAction) != *armed;
    }
    ASSERT_TRUE(armed) << "the runner never came near " << trapName;
    EXPECT_TRUE(sprung) << trapName;
}

// Only the types listed here are tested; each test is named by its type's number.
INSTANTIATE_TEST_SUITE_P(Traps, ModelledTrollTrap,
                         ::testing::Values(TrollItem::TrollType::WallUp, TrollItem::TrollType::WallDown,
                                           TrollItem::TrollType::RunHug, TrollItem::TrollType::DeadByMoney,
                                           TrollItem::TrollType::Boom, TrollItem::TrollType::UpSpeed),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

} // namespace
} // namespace velmora
