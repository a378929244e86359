/*
 * Advances the engine frame by frame and checks what a component sees of it: updates, fixed
 * physics steps, pause reports and activation down the object tree. Stepper counts the hooks it
 * receives, and the tests compare those counts around a stretch of simulated time. Tests that
 * measure from a baseline run one frame first, so the component is already started when the
 * baseline is taken.
 */
#include "platform/scene/Component.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace korvel {
namespace {

using testing::EngineFixture;

class Frames : public EngineFixture {};

class Stepper : public Component {
public:
    int updates = 0;
    int physicsSteps = 0;
    std::vector<bool> pauses;
    bool throwInUpdate = false;

protected:
    void onUpdate() override {
        // Counted before the throw, so a failing step still shows up in the total.
        ++updates;
        if (throwInUpdate) throw std::runtime_error("step failed");
    }
    void onPhysicsStep() override { ++physicsSteps; }

public:
    void onPause(bool paused) override { pauses.push_back(paused); }
};

TEST_F(Frames, AnExceptionInAStepEndsOnlyThatStep) {
    auto& failing = Object::create("a")->add<Stepper>();
    auto& healthy = Object::create("b")->add<Stepper>();
    failing.throwInUpdate = true;
    frames(3);
    EXPECT_EQ(failing.updates, 3); // it is stepped again next frame
    EXPECT_EQ(healthy.updates, 3);
}

TEST_F(Frames, PhysicsStepsAreFixedAndBounded) {
    auto& stepper = Object::create("a")->add<Stepper>();
    frame();
    stepper.physicsSteps = 0;
    runFor(1.0);
    EXPECT_NEAR(stepper.physicsSteps, 50, 1); // 0.02 s steps under 60 frames
    clock.advance(10.0);                      // one very long frame
    engine.frame();
    // The second above may have given up to 51 steps. The 10 s frame would hold 500 steps of 0.02
    // s, but may add no more than kMaxPhysicsSteps.
    EXPECT_LE(stepper.physicsSteps, 51 + Engine::kMaxPhysicsSteps);
}

TEST_F(Frames, AtTimeScaleZeroPhysicsStandsStillButQueuedWorkAndStepsGoOn) {
    auto& stepper = Object::create("a")->add<Stepper>();
    frame();
    Time::setTimeScale(0);
    const int physicsBefore = stepper.physicsSteps;
    const int updatesBefore = stepper.updates;
    int dispatched = 0;
    engine.dispatcher().post(stepper, [&] { ++dispatched; });
    runFor(0.5);
    EXPECT_EQ(stepper.physicsSteps, physicsBefore);
    EXPECT_GT(stepper.updates, updatesBefore);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    Time::setTimeScale(1);
    Time::setHeld(true); // a full-screen ad holds game time without touching the scale
    runFor(0.2);
    // The scale is back at 1, so the hold alone has to keep the count where it was.
    EXPECT_EQ(stepper.physicsSteps, physicsBefore);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Frames, PauseIsToldOncePerChangeToActiveComponents) {
    auto& awake = Object::create("a")->add<Stepper>();
    auto hidden = Object::create("b");
    auto& asleep = hidden->add<Stepper>();
    hidden->setActive(false);
    engine.setPaused(true);
    // Repeats the state already set, which must not add a second true.
    engine.setPaused(true);
    engine.setPaused(false);
    EXPECT_EQ(awake.pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep.pauses.empty());
}

TEST_F(Frames, ShowingAParentActivatesOnlyItsActiveDescendants) {
    auto parent = Object::create("p");
    auto shown = Object::create("shown", parent);
    auto kept = Object::create("kept hidden", parent);
    kept->setActive(false);
    parent->setActive(false);
    EXPECT_FALSE(shown->activeInHierarchy());
    parent->setActive(true);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_FALSE(kept->activeInHierarchy());
    EXPECT_THROW((void)parent->child(5), BadHandle);
    // x is created under kept, so this call would make kept its own grandparent.
    EXPECT_THROW(kept->setParent(Object::create("x", kept)), BadHandle); // no cycles
}

} // namespace
} // namespace korvel
