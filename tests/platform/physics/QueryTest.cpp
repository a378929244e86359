/*
 * Asks the physics world what a ray or a sphere meets and checks the answer against distance,
 * layer mask, trigger setting and enabled state. The Queries tests share a row of three boxes laid
 * out in SetUp; the LateWorld test instead creates its objects first and a world of its own after
 * them. No test here runs a physics step, so each change to a collider or object must show in the
 * very next query.
 */
#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace korvel {
namespace {

// The boxes are 0.5 deep, so their front faces, as seen from the origin, are at z 1.75, 3.75 and
// 7.75.
class Queries : public testing::PhysicsFixture {
protected:
    void SetUp() override {
        // Along +Z from the origin: a trigger, then walls on layers 3 and 5.
        box("zone", {0, 0, 2}, {2, 2, 0.5f}, true).setLayer(3);
        box("near", {0, 0, 4}, {2, 2, 0.5f}).setLayer(3);
        box("far", {0, 0, 8}, {2, 2, 0.5f}).setLayer(5);
    }
    static std::string firstHit(std::uint32_t mask, QueryTriggers triggers, float distance = Physics::kInfinity) {
        // The direction is 2 long on purpose to show that distance is in world units: a limit of 3
        // must miss the near box at 3.75, which a reach of 3 * 2 = 6 would hit.
        const auto hit = Physics::raycast({0, 0, 0}, {0, 0, 2}, distance, mask, triggers);
        return hit ? hit->collider->object().name() : "none";
    }
};

TEST_F(Queries, RaysHitTheNearestColliderOfTheMask) {
    const struct {
        std::uint32_t mask;
        QueryTriggers triggers;
        float distance;
        const char* hit;
    } cases[] = {
        {Physics::kAllLayers, QueryTriggers::Collide, Physics::kInfinity, "zone"},
        {Physics::kAllLayers, QueryTriggers::Ignore, Physics::kInfinity, "near"},
        {Physics::mask({5}), QueryTriggers::Collide, Physics::kInfinity, "far"},
        {Physics::mask({0, 1}), QueryTriggers::Collide, Physics::kInfinity, "none"},
        {Physics::kAllLayers, QueryTriggers::Ignore, 3.0f, "none"},
    };
    for (const auto& [mask, triggers, distance, hit] : cases)
        EXPECT_EQ(firstHit(mask, triggers, distance), hit) << mask << " " << distance;

    const auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    // The box is centred at 4 and 0.5 deep, so the ray enters at 4 - 0.25; the normal points back
    // at the origin.
    EXPECT_NEAR(hit->distance, 3.75f, 1e-3f);
    EXPECT_NEAR(hit->point.z, 3.75f, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
}

TEST_F(Queries, SphereOverlapsFilterByMaskAndSeeMovesAtOnce) {
    auto names = [](glm::vec3 centre, float radius, std::uint32_t mask, QueryTriggers triggers) {
        std::vector<std::string> found;
        for (Collider* collider : Physics::overlapSphere(centre, radius, mask, triggers))
            found.push_back(collider->object().name());
        // Sorted so that the comparisons don't hang on the order in which the world reports
        // colliders.
        std::sort(found.begin(), found.end());
        return found;
    };
    using Names = std::vector<std::string>;
    // A radius of 1.2 about z = 3 covers 1.8 to 4.2, which reaches the zone's back at 2.25 and the
    // near box's front at 3.75.
    EXPECT_EQ(names({0, 0, 3}, 1.2f, Physics::kAllLayers, QueryTriggers::Collide), (Names{"near", "zone"}));
    EXPECT_EQ(names({0, 0, 3}, 1.2f, Physics::kAllLayers, QueryTriggers::Ignore), (Names{"near"}));
    EXPECT_EQ(names({0, 0, 3}, 1.2f, Physics::mask({5}), QueryTriggers::Collide), Names{});
    // Covers 2.5 to 3.5, wholly inside the space between 2.25 and 3.75.
    EXPECT_EQ(names({0, 0, 3}, 0.5f, Physics::kAllLayers, QueryTriggers::Collide), Names{}) << "a gap";

    // A pose set this frame, before any step, is what the query sees.
    Object::find("far")->transform().setPosition({0, 0, 3});
    EXPECT_EQ(names({0, 0, 3}, 0.2f, Physics::mask({5}), QueryTriggers::Collide), (Names{"far"}));
    EXPECT_EQ(firstHit(Physics::mask({5}), QueryTriggers::Collide), "far");
}

TEST_F(Queries, DisabledOrHiddenCollidersAreNotFound) {
    auto near = Object::find("near");
    near->get<BoxCollider>()->setEnabled(false);
    EXPECT_EQ(firstHit(Physics::kAllLayers, QueryTriggers::Ignore), "far");
    near->get<BoxCollider>()->setEnabled(true);
    EXPECT_EQ(firstHit(Physics::kAllLayers, QueryTriggers::Ignore), "near");
    near->setActive(false);
    EXPECT_EQ(firstHit(Physics::kAllLayers, QueryTriggers::Ignore), "far");
    // The near box is still hidden and the zone is ignored, so with this one gone the ray has
    // nothing left to hit.
    Object::destroy(Object::find("far"));
    EXPECT_EQ(firstHit(Physics::kAllLayers, QueryTriggers::Ignore), "none");
}

} // namespace
} // namespace korvel

namespace korvel {
namespace {

// Built on EngineFixture so that no physics world exists until the test makes one.
class LateWorld : public testing::EngineFixture {};

TEST_F(LateWorld, TakesInTheCollidersThatAreAlreadyActive) {
    auto wall = Object::create("wall");
    wall->transform().setPosition({0, 0, 5});
    wall->add<BoxCollider>();
    auto hidden = Object::create("hidden");
    hidden->transform().setPosition({0, 0, 3});
    hidden->add<BoxCollider>();
    // It stands in front of the wall, at 3 against 5, so a world that took it in would return it
    // as the first hit.
    hidden->setActive(false);
    {
        PhysicsWorld physics;
        EXPECT_EQ(physics.colliderCount(), 1u);
        const auto hit = Physics::raycast({0, 0, 0}, {0, 0, 1});
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->object().name(), "wall");
    }
    EXPECT_FALSE(wall->get<BoxCollider>()->attached()) << "the world let go of it";
    // With no world alive a query throws; it does not return an empty result as a miss would.
    EXPECT_THROW(Physics::raycast({0, 0, 0}, {0, 0, 1}), std::logic_error);
}

} // namespace
} // namespace korvel
