/*
 * Checks a three-bone figure in both states of its Ragdoll: animated, where the bodies follow the
 * bones, and free, where they fall and the bones follow them. SetUp builds the figure for each
 * test as a chain of objects, each with a box and a Rigidbody registered with addBone. The second
 * test drops a controller through the figure in both states.
 */
#include "platform/physics/Ragdoll.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace korvel {
namespace {

using testing::ContactLog;

class Ragdolls : public testing::PhysicsFixture {
protected:
    Handle<Object> figure;
    std::vector<Handle<Object>> bones; // hips, spine, head: each the child of the one before, 0.5 apart

    void SetUp() override {
        box("ground", {0, -0.5f, 0}, {20, 1, 20});
        figure = Object::create("figure");
        figure->transform().setPosition({0, 1, 0});
        auto& ragdoll = figure->add<Ragdoll>();
        Handle<Object> parent = figure;
        Rigidbody* parentBody = nullptr;
        for (const char* name : {"hips", "spine", "head"}) {
            auto bone = Object::create(name, parent);
            // The hips sit at the figure's own origin, at y = 1, which puts the spine at 1.5 and
            // the head at 2.
            bone->transform().setLocalPosition(parent == figure ? glm::vec3(0) : glm::vec3(0, 0.5f, 0));
            auto& collider = bone->add<BoxCollider>();
            collider.setSize({0.3f, 0.45f, 0.3f});
            // Each box spans 0.025 to 0.475 above its bone, so neighbours 0.5 apart leave a gap of
            // 0.05 and don't overlap.
            collider.setCenter({0, 0.25f, 0});
            auto& body = bone->add<Rigidbody>();
            // The hips come first with a null parent body; each later bone names the body before
            // it.
            ragdoll.addBone(body, parentBody);
            bones.push_back(bone);
            parent = bone;
            parentBody = &body;
        }
    }
    [[nodiscard]] glm::vec3 at(int bone) const { return bones[bone]->transform().position(); }
};

TEST_F(Ragdolls, AnimatedBonesCarryTheirBodiesAndFreeOnesFallJointed) {
    auto& ragdoll = *figure->get<Ragdoll>();
    for (int i = 0; i < 25; ++i) step();
    EXPECT_EQ(at(2), glm::vec3(0, 2, 0)) << "animated: the bodies hold still";
    figure->transform().setPosition({1, 1, 0});
    step();
    EXPECT_EQ(at(2), glm::vec3(1, 2, 0));

    ragdoll.setAnimated(false);
    for (Rigidbody* body : ragdoll.bodies()) EXPECT_FALSE(body->isKinematic());
    // A sideways push on the head makes the column topple. Had it only dropped and stayed upright,
    // the head would still be about 1 above the ground and miss the 0.6 limit below.
    bones[2]->get<Rigidbody>()->addForce({2, 0, 0}, ForceMode::VelocityChange);
    for (int i = 0; i < 150; ++i) step();
    for (int bone = 0; bone < 3; ++bone) EXPECT_LT(at(bone).y, 0.6f) << "bone " << bone << " fell";
    EXPECT_NEAR(glm::distance(at(0), at(1)), 0.5f, 0.06f) << "the joints hold";
    EXPECT_NEAR(glm::distance(at(1), at(2)), 0.5f, 0.06f);

    ragdoll.setAnimated(true);
    // Read after the switch back: the figure must hold the pose it had fallen into.
    const glm::vec3 rest = at(2);
    for (int i = 0; i < 10; ++i) step();
    EXPECT_EQ(at(2), rest);
}

TEST_F(Ragdolls, AreNeitherGroundNorContactsForAController) {
    // The feet start just over the head's box, whose top is at 2.475; forty moves of 0.1 are more
    // than the 2.5 down to the ground.
    auto& controller = runner({0, 2.5f, 0});
    auto& log = controller.object().add<ContactLog>();
    for (int i = 0; i < 40; ++i) {
        controller.move({0, -0.1f, 0});
        step();
    }
    EXPECT_NEAR(controller.transform().position().y, 0, 0.02f) << "fell through the figure to the ground";
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_EQ(log.count("hit:head") + log.count("hit:spine") + log.count("hit:hips"), 0);
    // Shows that the log does hear hits, so the zero above means something.
    EXPECT_GT(log.count("hit:ground"), 0);

    // The bodies now fall around the runner standing among them, and must neither report a hit nor
    // shift its height.
    figure->get<Ragdoll>()->setAnimated(false);
    for (int i = 0; i < 100; ++i) {
        controller.move({0, -0.1f, 0});
        step();
    }
    EXPECT_EQ(log.count("hit:head") + log.count("hit:spine") + log.count("hit:hips"), 0);
    EXPECT_NEAR(controller.transform().position().y, 0, 0.02f);
}

} // namespace
} // namespace korvel
