/*
 * Checks which contact messages reach both objects, in what order and how often, mostly by
 * comparing a ContactLog's whole list of lines. A test moves an object through move or through its
 * transform, and the messages come out of the physics step that follows, so the number of steps
 * decides the lines expected. The last test leaves the direct steps behind: a Forward component
 * moves the runner while the engine's own frame loop runs the physics.
 */
#include "platform/core/Time.h"
#include "platform/physics/SphereCollider.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace korvel {
namespace {

using testing::ContactLog;

class Triggers : public testing::PhysicsFixture {};

TEST_F(Triggers, ThinTriggersAreNotSkippedAtPointFourAStep) {
    // A capsule 0.2 across overlaps a gate 0.05 thick for only 0.25 of its travel, and no step ends inside it.
    const struct {
        const char* how;
        bool byTransform; // as a tween carries the runner, rather than through move
    } cases[] = {{"moved", false}, {"carried", true}};
    for (const auto& [how, byTransform] : cases) {
        // The gate spans z 2.175 to 2.225, so a capsule of radius 0.1 overlaps it only while its
        // centre is between 2.075 and 2.325. Steps of 0.4 stop at 2.0 and 2.4, one on each side.
        auto& gate = box("gate", {0, 1, 2.2f}, {4, 2, 0.05f}, true);
        auto& gateLog = gate.add<ContactLog>();
        auto& controller = runner({0, 0, 0}, 0.1f);
        auto& runnerLog = controller.object().add<ContactLog>();
        for (int i = 0; i < 12; ++i) {
            if (byTransform)
                controller.transform().translate({0, 0, 0.4f});
            else
                controller.move({0, 0, 0.4f});
            step();
        }
        // No stay line is due, because the runner is already beyond the gate when the step that
        // tells of the enter ends.
        EXPECT_EQ(runnerLog.lines, (std::vector<std::string>{"enter:gate", "exit:gate"})) << how;
        EXPECT_EQ(gateLog.lines, (std::vector<std::string>{"enter:runner", "exit:runner"})) << how;
        Object::destroy(gate);
        Object::destroy(controller.object());
    }
}

TEST_F(Triggers, BothObjectsHearEnterStayAndExit) {
    auto& zone = box("zone", {0, 1, 3}, {4, 2, 2}, true);
    auto& zoneLog = zone.add<ContactLog>();
    auto& controller = runner({0, 0, 0});
    auto& runnerLog = controller.object().add<ContactLog>();
    // Puts the runner in the middle of the zone, which spans z 2 to 4. The three steps give one
    // enter and two stays.
    controller.transform().setPosition({0, 0, 3});
    step();
    step();
    step();
    // Carries the runner from z 3 to 7, out of the zone; the first step after it still tells stay
    // and the second tells exit.
    controller.move({0, 0, 4});
    step();
    step();
    // It was still inside at the start of the step that carried it out.
    const std::vector<std::string> expected{"enter:zone", "stay:zone", "stay:zone", "stay:zone", "exit:zone"};
    EXPECT_EQ(runnerLog.lines, expected);
    EXPECT_EQ(zoneLog.lines,
              (std::vector<std::string>{"enter:runner", "stay:runner", "stay:runner", "stay:runner", "exit:runner"}));
}

TEST_F(Triggers, StillTriggersTellNothingOfStillCollidersAndMovingTriggersTellOfTheRunner) {
    auto& zone = box("zone", {0, 1, 0}, {4, 2, 2}, true);
    auto& zoneLog = zone.add<ContactLog>();
    // The crate sits inside the zone from the start, so a line about it would show up in the
    // zone's log at the first step.
    box("crate", {0, 1, 0}, {1, 1, 1});
    auto& controller = runner({0, 0, 6});
    step();
    EXPECT_TRUE(zoneLog.lines.empty()) << "two colliders that only follow their objects never touch";
    zone.transform().setPosition({0, 1, 6}); // a tween moves the trigger onto the runner
    step();
    // The zone now spans z 5 to 7 and has left the crate behind, yet only the runner is told of.
    EXPECT_EQ(zoneLog.lines, (std::vector<std::string>{"enter:runner"}));
    EXPECT_TRUE(controller.attached());
}

TEST_F(Triggers, HandlersMayDestroyOrHideEitherSideMidDispatch) {
    // Three gates crossed in one move; the runner's handler destroys the next gate and hides the one after it.
    std::vector<Object*> gates;
    for (int i = 0; i < 4; ++i) {
        gates.push_back(&box("gate" + std::to_string(i), {0, 1, 1.0f + i}, {4, 2, 0.05f}, true));
        gates.back()->add<ContactLog>();
    }
    // This gate destroys whatever enters it, from inside the message that tells of the enter.
    gates[3]->get<ContactLog>()->onEnter = [](Collider& other) { Object::destroy(other.object()); };
    auto& controller = runner({0, 0, 0}, 0.1f);
    auto& log = controller.object().add<ContactLog>();
    // Handles can still be asked whether their object lives after it is destroyed; the raw pointer
    // in gates[1] can't be used from then on.
    Handle<Object> second(gates[1]);
    Handle<Object> third(gates[2]);
    log.onEnter = [&](Collider& other) {
        // Acts on the first gate only, while the step is still giving out its messages.
        if (other.object().name() != "gate0") return;
        Object::destroy(second);
        third->setActive(false);
    };
    // The gates stand at z 1, 2, 3 and 4. This move ends at 2.5, beyond gate0 and gate1, so gate1
    // is destroyed before its own enter can be told.
    controller.move({0, 0, 2.5f});
    step();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter:gate0"}));
    EXPECT_FALSE(second.valid());
    EXPECT_TRUE(gates[2]->get<ContactLog>()->lines.empty());

    // The last gate destroys the runner that enters it.
    Handle<Object> runnerObject(controller.object());
    // Ends at z = 4, inside the last gate and past the hidden one.
    controller.move({0, 0, 1.5f});
    step();
    // One more step, and the frame below, must run with the runner already destroyed; controller
    // and log refer to nothing by then.
    step();
    EXPECT_FALSE(runnerObject.valid());
    frame();
}

TEST_F(Triggers, LayersThatDoNotCollideDoNotTrigger) {
    physics.setLayersCollide(3, 4, false);
    auto& gate = box("gate", {0, 1, 2}, {4, 2, 0.5f}, true);
    gate.setLayer(4);
    auto& log = gate.add<ContactLog>();
    auto& controller = runner({0, 0, 0});
    controller.object().setLayer(3);
    // Ends in the middle of the gate, which spans z 1.75 to 2.25, so only the layer setting holds
    // the message back.
    controller.move({0, 0, 2});
    step();
    EXPECT_TRUE(log.lines.empty());
    physics.setLayersCollide(3, 4, true);
    // Nothing has moved since the last step: allowing the pair again is enough for the overlap to
    // be told as an enter.
    step();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"enter:runner"}));
}

TEST_F(Triggers, FreeBodiesTellBothOfCollisions) {
    auto& ground = box("ground", {0, -0.5f, 0}, {10, 1, 10});
    auto& groundLog = ground.add<ContactLog>();
    auto ball = Object::create("ball");
    ball->transform().setPosition({0, 2, 0});
    ball->add<SphereCollider>();
    ball->add<Rigidbody>();
    auto& ballLog = ball->add<ContactLog>();
    for (int i = 0; i < 60; ++i) step();
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    // The ball lies on the ground for many of the sixty steps, but a lasting contact is told once,
    // when it begins.
    EXPECT_EQ(ballLog.lines, (std::vector<std::string>{"touch:ground"}));
    EXPECT_EQ(groundLog.lines, (std::vector<std::string>{"touch:ball"}));

    // Throws the ball up so that the contact ends and the part line is written.
    ball->get<Rigidbody>()->addForce({0, 8, 0}, ForceMode::Impulse);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_GT(ball->transform().position().y, 1.0f);
    EXPECT_EQ(ballLog.lines.back(), "part:ground");
}

} // namespace
} // namespace korvel

namespace korvel {
namespace {

/// Runs forward on every physics step, as the runner does.
class Forward : public Component {
public:
    float speed = 15;

protected:
    void onPhysicsStep() override {
        // Looked up on the same object, so a CharacterController must be there before the first
        // physics step. The forward move and the push down follow the order that keeps a runner
        // grounded.
        auto* controller = object().get<CharacterController>();
        controller->move({0, 0, speed * Time::kPhysicsStep});
        controller->move({0, -0.04f, 0});
    }
};

TEST_F(Triggers, InTheFrameLoopStepsMoveTheRunnerAndTellOfEveryGate) {
    box("ground", {0, -0.5f, 0}, {4, 1, 100});
    // The gates are 3.3 apart, from z 5 to 34.7, and thinner than the runner's travel in a step.
    for (int i = 0; i < 10; ++i) box("gate" + std::to_string(i), {0, 1, 5.0f + i * 3.3f}, {4, 2, 0.02f}, true);
    auto& controller = runner({0, 0, 0}, 0.1f);
    controller.object().add<Forward>();
    auto& log = controller.object().add<ContactLog>();
    runFor(3.0);
    // Three seconds at 15 a second make 45, past the last gate and still on the ground, which ends
    // at z = 50.
    EXPECT_NEAR(controller.transform().position().z, 45, 0.5f);
    EXPECT_TRUE(controller.isGrounded());
    for (int i = 0; i < 10; ++i) EXPECT_EQ(log.count("enter:gate" + std::to_string(i)), 1) << i;
}

} // namespace
} // namespace korvel
