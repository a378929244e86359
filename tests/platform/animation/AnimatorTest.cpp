/*
 * Checks the animator's states, fades, clip events, layers and parameters on a small model whose
 * arm shows what is playing. Each clip of the shared controller holds the arm at its own constant
 * x, so one coordinate tells which state drives it and how far a fade or a layer weight has mixed
 * it. The fixture registers the controller under a path and builds the model, then the tests
 * change parameters and step frames. Entered states, heard events and log lines collect in lists
 * that the tests compare.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/animation/Animators.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace korvel {
namespace {

using testing::EngineFixture;

std::shared_ptr<AnimationClip> still(std::string name, float armX, float length = 1) {
    // Equal keys at both ends make the reading independent of the time within the clip. They also
    // key y to 0, unlike the arm's rest height of 1, which shows whether a clip or the rest pose
    // is in charge.
    auto clip = std::make_shared<AnimationClip>(std::move(name), length);
    clip->position("Body/Arm", {{0, {armX, 0, 0}}, {length, {armX, 0, 0}}});
    return clip;
}

/// Remembers each state it sees entered.
class EntryLog final : public StateBehaviour {
public:
    std::vector<std::string> entered;
    // The name is read back from the animator, so an entry is logged correctly only if the new
    // state is already current when the behaviour is called.
    void onStateEnter(Animator& animator, int layer) override { entered.push_back(animator.currentState(layer).name); }
};

AnimatorController runnerController(std::shared_ptr<EntryLog> log) {
    AnimatorController c;
    c.parameter("IsRun", ParameterType::Bool)
        .parameter("AnimSpeed", ParameterType::Float, 1)
        .parameter("Finish", ParameterType::Trigger)
        .parameter("IsFalling", ParameterType::Bool);
    auto run = still("Run", 2);
    // At speed 1 the one-second clip raises both events once a loop, so two seconds give four. The
    // second event carries a text, which checks that it reaches the listener.
    run->event(0.25f, "PlayWalk_1").event(0.75f, "PlayWalk_2", "left");

    auto& base = c.layer("Base");
    auto& idle = base.state("Idle_Texting", still("Idle", 0));
    idle.to("Run").when("IsRun", ConditionMode::If).fade(0.5f);
    auto& running = base.state("Run", run);
    running.speedParameter = "AnimSpeed";
    running.to("Idle_Texting").when("IsRun", ConditionMode::IfNot).fade(0);
    base.state("Sit", still("Sit", -1));

    // At weight 0.5 this layer moves the arm halfway from the base layer's x to its own: Wave's 4
    // over Idle's 0 gives 2.
    auto& actions = c.layer("Actions", 0.5f);
    // With no clip, this state leaves the base layer's pose as it is, even at a weight above 0.
    actions.state("Empty");
    auto wave = std::make_shared<AnimationClip>("Wave", 0.5f, false);
    wave->position("Body/Arm", {{0, {4, 0, 0}}});
    auto& waving = actions.state("Wave", wave);
    // The exit time counts in clip lengths, not seconds: Wave lasts 0.5 seconds, so it has gone
    // back to Empty by 0.6.
    waving.to("Empty").after(1).fade(0);
    waving.behaviours.push_back(log);
    actions.anyStateTo("Wave").when("Finish", ConditionMode::If).fade(0);

    auto& impact = c.layer("Impact");
    impact.state("Empty");
    impact.state("Impact");
    return c;
}

/// The model: Body/Arm under the animated root, and a component that answers the clip events.
class Steps final : public Component {
public:
    std::vector<std::string> heard;

protected:
    void onCreate() override {
        onMessage("PlayWalk_1", [this](const std::string&) { heard.push_back("walk_1"); });
        onMessage("PlayWalk_2", [this](const std::string& side) { heard.push_back("walk_2 " + side); });
    }
};

class Animating : public EngineFixture {
protected:
    void SetUp() override {
        Log::setSink([this](LogLevel, std::string_view line) { logged.emplace_back(line); });
        // The factory shares the fixture's log with the controller, so a test can read the entries
        // without reaching into the Wave state.
        AnimatorControllers::add("Animator/Runner", [this] { return runnerController(entries); });
        {
            // The animator is added before the arm exists, so the scope stays open until the whole
            // path Body/Arm that the clips name is in place.
            World::BuildScope build;
            model = Object::create("Model");
            animator = &model->add<Animator>(AnimatorControllers::load("Animator/Runner"));
            steps = &model->add<Steps>();
            arm = Object::create("Arm", Object::create("Body", model));
            arm->transform().setLocalPosition({0, 1, 0});
        }
    }
    // The sink captures the fixture, so it is removed before the list it writes to is destroyed.
    void TearDown() override { Log::setSink({}); }

    float armX() const { return arm->transform().localPosition().x; }

    Animators animators{engine};
    std::shared_ptr<EntryLog> entries = std::make_shared<EntryLog>();
    std::vector<std::string> logged;
    Handle<Object> model, arm;
    Animator* animator = nullptr;
    Steps* steps = nullptr;
};

TEST_F(Animating, CrossFadesOnAParameter) {
    frame();
    EXPECT_EQ(animator->currentState(0).name, "Idle_Texting");
    EXPECT_NEAR(arm->transform().localPosition().y, 0, 1e-5f) << "the clip drives the whole position";
    animator->setBool("IsRun", true);
    frame();
    EXPECT_EQ(animator->currentState(0).name, "Run");
    EXPECT_TRUE(animator->isInTransition(0));
    // Half of the 0.5 second fade from 0 to 2 puts the arm near 1; the tolerance allows for the
    // frame already run above.
    runFor(0.25);
    EXPECT_NEAR(armX(), 1, 0.05f) << "halfway through the fade";
    runFor(0.3);
    EXPECT_FALSE(animator->isInTransition(0));
    EXPECT_NEAR(armX(), 2, 1e-5f);
    animator->setBool("IsRun", false);
    frame();
    EXPECT_NEAR(armX(), 0, 1e-5f) << "a transition of no length cuts";
}

TEST_F(Animating, ClipEventsReachTheObjectWithNoWindow) {
    animator->setBool("IsRun", true);
    animator->play("Run");
    runFor(2);
    EXPECT_EQ(steps->heard, (std::vector<std::string>{"walk_1", "walk_2 left", "walk_1", "walk_2 left"}));
    steps->heard.clear();
    animator->setFloat("AnimSpeed", 2);
    runFor(1);
    // At double speed one second holds two loops of two events each.
    EXPECT_EQ(steps->heard.size(), 4u) << "the speed parameter doubles the pace";
    steps->heard.clear();
    Time::setTimeScale(0);
    runFor(1);
    EXPECT_TRUE(steps->heard.empty()) << "game time stands still";
}

TEST_F(Animating, TriggersFireOnceAndLayersBlendByWeight) {
    frame();
    animator->setTrigger("Finish");
    frame();
    EXPECT_EQ(animator->currentState(1).name, "Wave");
    EXPECT_FALSE(animator->getBool("Finish")) << "the transition used the trigger up";
    EXPECT_NEAR(armX(), 2, 1e-5f) << "half of 4 over the base layer's 0";
    EXPECT_EQ(entries->entered, std::vector<std::string>{"Wave"});
    runFor(0.6);
    EXPECT_EQ(animator->currentState(1).name, "Empty") << "left at its exit time";
    EXPECT_NEAR(armX(), 0, 1e-5f);
    animator->setLayerWeight(1, 1);
    animator->play("Wave", 1);
    frame();
    EXPECT_NEAR(armX(), 4, 1e-5f);
    // The first entry came from the trigger and the second from play, so both ways into a state
    // call its behaviours.
    EXPECT_EQ(entries->entered.size(), 2u);
}

TEST_F(Animating, CrossFadeAndPlayPickALayer) {
    animator->crossFade("Sit", 0.4f);
    // The target counts as the current state as soon as the fade starts, before a frame has run.
    EXPECT_EQ(animator->currentState(0).name, "Sit");
    runFor(0.4);
    EXPECT_NEAR(armX(), -1, 1e-5f);
    animator->play("Impact", 2);
    EXPECT_EQ(animator->currentState(2).name, "Impact");
    animator->crossFadeNormalized("Run", 0.5f, 0);
    runFor(0.25);
    EXPECT_TRUE(animator->isInTransition(0)) << "half of the one-second clip";
    EXPECT_EQ(animator->layerIndex("Impact"), 2);
    EXPECT_EQ(animator->layerCount(), 3);
}

TEST_F(Animating, UnknownNamesAreHarmlessAndLoggedOnce) {
    for (int i = 0; i < 3; ++i) {
        animator->play("Nowhere");
        animator->crossFade("Idle_Texting", 0.1f, 9);
        animator->setBool("Missing", true);
        EXPECT_FALSE(animator->getBool("Missing"));
        EXPECT_EQ(animator->layerIndex("Ghost"), -1);
        animator->setLayerWeight(7, 1);
        EXPECT_EQ(animator->currentState(5).name, "");
        frame();
    }
    EXPECT_EQ(animator->currentState(0).name, "Idle_Texting");
    // The six are the state Nowhere, the parameter Missing, the layer name Ghost and the layer
    // indices 9, 7 and 5. Missing is both set and read in each of the three rounds, yet adds a
    // single line.
    EXPECT_EQ(logged.size(), 6u) << "one line for each unknown name: " << ::testing::PrintToString(logged);
    animator->setController(nullptr); // still, and still harmless
    animator->play("Idle_Texting");
    frame();
    EXPECT_EQ(animator->currentState(0).name, "");
}

TEST_F(Animating, RebindRestoresTheRestPoseAndDefaults) {
    animator->setBool("IsFalling", true);
    animator->play("Sit");
    frame();
    EXPECT_NEAR(armX(), -1, 1e-5f);
    animator->setEnabled(false); // a ragdoll takes over and throws the arm about
    arm->transform().setLocalPosition({9, 9, 9});
    frame();
    EXPECT_NEAR(armX(), 9, 1e-5f) << "a disabled animator writes nothing";
    animator->setEnabled(true);
    // No frame runs before the checks, so rebind itself must write the pose. It restores the y of
    // 1 from the build, not the 9 set while the animator was disabled.
    animator->rebind();
    EXPECT_NEAR(arm->transform().localPosition().y, 1, 1e-5f) << "back as first found";
    EXPECT_FALSE(animator->getBool("IsFalling"));
    EXPECT_EQ(animator->currentState(0).name, "Idle_Texting");
}

TEST_F(Animating, ControllersAreLoadedByPathAndSwapped) {
    AnimatorControllers::add("Animator/Fight", [] {
        AnimatorController c;
        c.parameter("isInteracting", ParameterType::Bool);
        c.layer("Base").state("Fighting Idle", still("Guard", 5));
        return c;
    });
    // Two loads of one path compare equal, so users of a path share one controller.
    EXPECT_EQ(AnimatorControllers::load("Animator/Fight"), AnimatorControllers::load("Animator/Fight"));
    EXPECT_EQ(AnimatorControllers::load("Animator/Missing"), nullptr);
    animator->setBool("IsRun", true);
    frame();
    animator->setController(AnimatorControllers::load("Animator/Fight"));
    frame();
    EXPECT_EQ(animator->currentState(0).name, "Fighting Idle");
    EXPECT_NEAR(armX(), 5, 1e-5f);
    animator->setController(AnimatorControllers::load("Animator/Runner"));
    // Coming back to the first controller does not bring back the true set before the swap.
    EXPECT_FALSE(animator->getBool("IsRun")) << "parameters start again from their defaults";
}

TEST_F(Animating, FloatChannelsDriveAnyProperty) {
    struct Panel : Component {
        float alpha = 1;
    };
    auto& panel = arm->add<Panel>();
    AnimatorControllers::add("Animator/Fade", [] {
        auto fade = std::make_shared<AnimationClip>("Fade", 1, false);
        // The channel gets one function to write the property and one to read it, so the animator
        // needs no knowledge of Panel.
        fade->channel(
            "Body/Arm", "alpha", {{0, 1}, {1, 0}}, [](Object& o, float v) { o.get<Panel>()->alpha = v; },
            [](Object& o) { return o.get<Panel>()->alpha; });
        AnimatorController c;
        c.layer("UI").state("Fade", fade);
        return c;
    });
    animator->setController(AnimatorControllers::load("Animator/Fade"));
    runFor(0.5);
    EXPECT_NEAR(panel.alpha, 0.5f, 0.02f);
    // By now 1.5 seconds have passed on a one-second clip. Alpha stays at the last key's 0, where
    // a looping clip would be back near 0.5.
    runFor(1);
    EXPECT_FLOAT_EQ(panel.alpha, 0);
}

TEST_F(Animating, ShowingAgainStartsAfresh) {
    animator->setBool("IsRun", true);
    runFor(1);
    model->setActive(false); // despawned into a pool, say
    runFor(1);
    model->setActive(true);
    // Both the state and the parameter are reset by the time setActive returns, so a reused object
    // does not carry on with its former run.
    EXPECT_EQ(animator->currentState(0).name, "Idle_Texting");
    EXPECT_FALSE(animator->getBool("IsRun"));
}

TEST_F(Animating, AListenerMayDestroyTheAnimator) {
    // The event at 0.25 seconds destroys the model while the animator is still delivering it, so
    // the animator must not rely on itself still existing once a listener returns.
    steps->onMessage("PlayWalk_1", [this](const std::string&) { Object::destroy(model); });
    animator->setBool("IsRun", true);
    animator->play("Run");
    runFor(1);
    EXPECT_FALSE(model);
}

} // namespace
} // namespace korvel
