/*
 * Drives a CharacterController over plain boxes and checks where it ends up, what it reports and
 * which contacts its object hears. Each test builds its scene with the fixture's box and runner,
 * moves the controller, then reads back position, grounded state, flags or a ContactLog. The tests
 * that loop over cases destroy their objects at the end of each turn, because the next turn builds
 * in the same place of the same world.
 */
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace korvel {
namespace {

using testing::ContactLog;

class Controller : public testing::PhysicsFixture {
protected:
    /// One physics step of a runner: forward, then the small push down that keeps it on the ground.
    unsigned run(CharacterController& controller, glm::vec3 forward) {
        controller.move(forward);
        // The flags returned are those of the push down; the ones from the forward move are
        // dropped.
        const unsigned flags = controller.move({0, -0.04f, 0});
        step();
        return flags;
    }
};

TEST_F(Controller, CrossesSeamsBetweenBoxesWithoutAnAirborneStep) {
    // Tiles 2 long laid edge to edge; the last column is how much higher each next tile sits.
    const struct {
        const char* name;
        float rise;
    } cases[] = {{"level", 0}, {"a hair higher", 0.02f}, {"a hair lower", -0.02f}};
    for (const auto& [name, rise] : cases) {
        std::vector<Handle<Object>> tiles;
        // Tile i spans z from 2i - 1 to 2i + 1 and its top is at rise * i, so the seams lie at odd
        // z.
        for (int i = 0; i < 8; ++i) tiles.emplace_back(&box("tile", {0, -0.5f + rise * i, 2.0f * i}, {3, 1, 2}));
        auto& controller = runner({0, 0.05f, 0});
        // Lets the runner, set 0.05 above the first tile, come down before the run; two pushes of
        // 0.04 cover it.
        for (int i = 0; i < 5; ++i) run(controller, {0, 0, 0});
        ASSERT_TRUE(controller.isGrounded()) << name;
        for (int i = 0; i < 30; ++i) {
            const float z = controller.transform().position().z;
            run(controller, {0, 0, 0.4f});
            const glm::vec3 at = controller.transform().position();
            ASSERT_TRUE(controller.isGrounded()) << name << " at step " << i;
            EXPECT_NEAR(at.z - z, 0.4f, 1e-3f) << name << " at step " << i;
            // Finds the tile under the centre: at z = 3.2, floor(4.2 / 2) = 2, so with a rise of
            // 0.02 the ground is at 0.04.
            const float ground = rise * std::floor((at.z + 1) / 2);
            EXPECT_NEAR(at.y, ground, 0.03f) << name << " at step " << i;
        }
        Object::destroy(controller.object());
        for (auto& tile : tiles) Object::destroy(tile);
    }
}

TEST_F(Controller, StopsAtAWallSlidesAlongItAndHearsTheHitInsideTheMove) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20});
    box("wall", {0, 1.5f, 5}, {20, 3, 1});
    auto& controller = runner({0, 0, 0});
    auto& log = controller.object().add<ContactLog>();
    unsigned flags = 0;
    for (int i = 0; i < 30; ++i) flags = controller.move({0.1f, -0.04f, 0.4f}) | controller.move({0, -0.04f, 0});
    const glm::vec3 at = controller.transform().position();
    // The wall's near face is at 5 - 0.5 = 4.5, and the capsule's radius of 0.3 keeps its centre
    // that far off.
    EXPECT_NEAR(at.z, 4.5f - 0.3f, 0.03f);
    EXPECT_GT(at.x, 2.5f) << "slides along the wall";
    EXPECT_TRUE(controller.isGrounded());
    EXPECT_GE(log.count("hit:wall"), 1);

    // Leaves only the next move's lines to count. This test never calls step, so the hit has to
    // come from within move.
    log.lines.clear();
    flags = controller.move({0, 0, 0.4f});
    EXPECT_TRUE(flags & kCollidedSides);
    EXPECT_EQ(log.count("hit:wall"), 1) << "told before move returns";
}

TEST_F(Controller, StepsUpLowLedgesButNotHighOnes) {
    const struct {
        float ledge;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.6f, false}};
    for (const auto& [ledge, climbs] : cases) {
        auto& ground = box("ground", {0, -0.5f, 0}, {20, 1, 20});
        // The top is at the ledge height and the front face at z = 3; twenty steps of 0.3 would
        // reach z = 6, well past it.
        auto& block = box("ledge", {0, ledge / 2, 8}, {4, ledge, 10});
        auto& controller = runner({0, 0, 0});
        for (int i = 0; i < 20; ++i) run(controller, {0, 0, 0.3f});
        const glm::vec3 at = controller.transform().position();
        if (climbs) {
            EXPECT_NEAR(at.y, ledge, 0.03f) << ledge;
            EXPECT_GT(at.z, 3.5f) << ledge;
        } else {
            EXPECT_LT(at.z, 3.0f) << ledge;
            EXPECT_NEAR(at.y, 0, 0.03f) << ledge;
        }
        for (Object* object : {&ground, &block, &controller.object()}) Object::destroy(object);
    }
}

TEST_F(Controller, DisabledItNeitherMovesNorTouchesAndTeleportsByPosition) {
    box("ground", {0, -0.5f, 0}, {20, 1, 40});
    auto& gate = box("gate", {0, 1, 3}, {4, 2, 0.2f}, true);
    auto& gateLog = gate.add<ContactLog>();
    auto& controller = runner({0, 0, 0});
    controller.setEnabled(false);
    EXPECT_EQ(controller.move({0, 0, 5}), kCollidedNone);
    EXPECT_EQ(controller.transform().position(), glm::vec3(0));
    // The ray runs at height 1, above the ground, and ignores the gate, so the runner is all it
    // could hit.
    EXPECT_FALSE(Physics::raycast({0, 1, -5}, {0, 0, 1}, 20, Physics::kAllLayers, QueryTriggers::Ignore))
        << "a disabled controller is not there";

    controller.transform().setPosition({0, 0, 10});
    step();
    EXPECT_TRUE(gateLog.lines.empty());

    controller.setEnabled(true);
    controller.transform().setPosition({0, 0, 20}); // a teleport: far, in one step
    run(controller, {0, 0, 0.1f});
    EXPECT_NEAR(controller.transform().position().z, 20.1f, 1e-3f);
    EXPECT_TRUE(gateLog.lines.empty()) << "a teleport does not sweep the triggers on the way";
}

TEST_F(Controller, HeightSwitchesAboutItsCentre) {
    box("ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& controller = runner({0, 0, 0});
    // Reads the capsule's top with a ray from above and no step, so a new height must count at
    // once. The ground below gives the ray a hit to dereference in any case.
    const auto top = [] { return Physics::raycast({0, 5, 0}, {0, -1, 0})->point.y; };
    EXPECT_NEAR(top(), 1.72f, 1e-3f);
    controller.setHeight(1.15f);
    // The centre stays at 0.86, half of 1.72, so the top drops to 1.435 and the bottom rises to
    // 0.285.
    EXPECT_NEAR(top(), 0.86f + 1.15f / 2, 1e-3f);
    controller.setHeight(1.72f);
    EXPECT_NEAR(top(), 1.72f, 1e-3f);
}

} // namespace
} // namespace korvel
