/*
 * Pins the order in which a component's hooks run from creation to destruction, then checks object
 * operations around that: destroying, reparenting, Euler conversion and templates. Recorder
 * appends its name and the hook to one global list, so a single comparison shows the order across
 * several objects. Updates are only counted, which keeps per-frame entries out of that list.
 */
#include "platform/scene/Component.h"
#include "platform/scene/Templates.h"
#include "platform/scene/World.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

namespace korvel {
namespace {

using testing::EngineFixture;

std::vector<std::string> g_calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string name) : m_name(std::move(name)) {}
    int updates = 0;

protected:
    void onCreate() override { g_calls.push_back(m_name + ".create"); }
    void onActivate() override { g_calls.push_back(m_name + ".activate"); }
    void onStart() override { g_calls.push_back(m_name + ".start"); }
    void onUpdate() override { ++updates; }
    void onDeactivate() override { g_calls.push_back(m_name + ".deactivate"); }
    void onDestroy() override { g_calls.push_back(m_name + ".destroy"); }

private:
    std::string m_name;
};

class LifeCycle : public EngineFixture {
protected:
    // The list is global and outlives each fixture, so entries from the previous test would
    // otherwise lead the next comparison.
    void SetUp() override { g_calls.clear(); }
};

TEST_F(LifeCycle, SpawningAnActiveObjectCreatesAndActivatesBeforeReturning) {
    auto object = Object::create("a");
    object->add<Recorder>("a");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.activate"}));
    frame();
    EXPECT_EQ(g_calls.back(), "a.start");
}

TEST_F(LifeCycle, EveryObjectOfABuildIsCreatedBeforeAnyStarts) {
    {
        // Holds the hooks back while the tree is put together; they run when the scope closes,
        // before the first frame.
        World::BuildScope build;
        auto parent = Object::create("p");
        parent->add<Recorder>("p");
        auto child = Object::create("c", parent);
        child->add<Recorder>("c");
        EXPECT_TRUE(g_calls.empty());
    }
    // Objects are taken one at a time: p is activated before c is created. Code in onActivate
    // therefore can't count on a child's onCreate having run, while code in onStart can.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.create", "p.activate", "c.create", "c.activate"}));
    frame();
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"p.create", "p.activate", "c.create", "c.activate", "p.start", "c.start"}));
}

TEST_F(LifeCycle, HiddenObjectIsCreatedWhenFirstShownButItsMethodsWorkBefore) {
    auto parent = Object::create("p");
    parent->setActive(false);
    auto& hidden = Object::create("h", parent)->add<Recorder>("h");
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(hidden.updates, 0); // a plain member call works before creation
    parent->setActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h.create", "h.activate"}));
}

TEST_F(LifeCycle, DisabledComponentGetsNoSteps) {
    auto& recorder = Object::create("a")->add<Recorder>("a");
    frames(2);
    EXPECT_EQ(recorder.updates, 2); // started in the first frame's start pass, then stepped in the same frame
    recorder.setEnabled(false);
    frames(3);
    EXPECT_EQ(recorder.updates, 2);
    recorder.setEnabled(true);
    frame();
    EXPECT_EQ(recorder.updates, 3);
}

TEST_F(LifeCycle, DestroyAtOnceEmptiesHandlesButKeepsMemoryToTheEndOfTheFrame) {
    auto object = Object::create("a");
    auto& recorder = object->add<Recorder>("a");
    Handle<Recorder> handle(recorder);
    Object::destroy(object);
    EXPECT_FALSE(object);
    EXPECT_FALSE(handle);
    EXPECT_THROW((void)handle.get(), BadHandle);
    // The plain reference still works because the memory is kept for this frame, although both
    // handles are already empty. It must not be used after the frame() call below.
    EXPECT_EQ(recorder.updates, 0); // still readable in this frame
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a.create", "a.activate", "a.deactivate", "a.destroy"}));
    EXPECT_FALSE(Object::find("a"));
    frame();
}

TEST_F(LifeCycle, DelayedDestroyWaitsForGameTime) {
    auto object = Object::create("a");
    Object::destroy(object, 0.5f);
    // 0.4 s is short of the 0.5 s delay; the further 0.2 s makes 0.6 s and passes it.
    runFor(0.4);
    EXPECT_TRUE(object);
    runFor(0.2);
    EXPECT_FALSE(object);
}

TEST_F(LifeCycle, ReparentingKeepsTheWorldPose) {
    auto parent = Object::create("p");
    parent->transform().setPosition({10, 0, 0});
    parent->transform().setEulerAngles({0, 90, 0});
    auto child = Object::create("c");
    child->transform().setPosition({1, 2, 3});
    child->setParent(parent);
    // The parent is both moved and turned, so the child's local pose has to be recomputed for its
    // world position to stay at (1, 2, 3).
    EXPECT_NEAR(glm::distance(child->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5);
    EXPECT_EQ(parent->findChild("c"), child);
    child->setParent(parent, false);
    EXPECT_EQ(child->parent(), parent);
}

TEST_F(LifeCycle, EulerAnglesApplyZThenXThenY) {
    // A yaw of 90 turns +Z into +X; a pitch of 90 turns +Z down.
    EXPECT_NEAR(glm::distance(euler::toQuat({0, 90, 0}) * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0)), 0, 1e-6);
    EXPECT_NEAR(glm::distance(euler::toQuat({90, 0, 0}) * glm::vec3(0, 0, 1), glm::vec3(0, -1, 0)), 0, 1e-6);
    // Roll first: (0, 0, 90) then yaw 90 sends +X to +Y's... check the composed order against the matrices.
    const glm::quat composed = euler::toQuat({30, 40, 50});
    // With quaternions the rightmost factor applies first: roll 50 about Z, then pitch 30 about X,
    // then yaw 40 about Y.
    const glm::quat manual = glm::angleAxis(glm::radians(40.0f), glm::vec3(0, 1, 0)) *
                             glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)) *
                             glm::angleAxis(glm::radians(50.0f), glm::vec3(0, 0, 1));
    // q and -q are the same rotation, so the dot product may come out as 1 or -1; the absolute
    // value accepts both.
    EXPECT_NEAR(glm::abs(glm::dot(composed, manual)), 1, 1e-6);
    const glm::vec3 back = euler::fromQuat(composed);
    // The same three angles can be expected back because a pitch of 30 is well away from 90, where
    // yaw and roll can't be told apart.
    EXPECT_NEAR(back.x, 30, 1e-3);
    EXPECT_NEAR(back.y, 40, 1e-3);
    EXPECT_NEAR(back.z, 50, 1e-3);
}

TEST_F(LifeCycle, TemplatesBuildAFreshCopyEachTime) {
    Templates::add("Test/Thing", [](Object& root) { Object::create("part", root); });
    auto first = Object::instantiate("Test/Thing");
    auto second = Object::clone(*first);
    // The object is named after the last part of the template's path: "Test/Thing" gives "Thing".
    EXPECT_EQ(first->name(), "Thing");
    EXPECT_NE(first, second);
    EXPECT_TRUE(second->findChild("part"));
    EXPECT_THROW(Object::instantiate("Test/Missing"), std::out_of_range);
}

} // namespace
} // namespace korvel
