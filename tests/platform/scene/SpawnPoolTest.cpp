/*
 * Checks a pool that builds instances from templates, hides them on despawn and hands the same
 * objects out again with their state, and a manager through which pools are looked up. The pool is
 * a component on a group object, and spawned instances are placed under that group. Most tests
 * spawn through the fixture's helper, disturb the instance, despawn it and compare the next spawn
 * with the first handle. Note supplies the evidence: an activation count and a value that should
 * persist.
 */
#include "platform/scene/PoolManager.h"
#include "platform/scene/Templates.h"
#include "tests/support/EngineFixture.h"

namespace korvel {
namespace {

using testing::EngineFixture;

/// Counts its activations and keeps a value that a despawn must not reset.
class Note : public Component {
public:
    int activations = 0;
    int value = 0;

protected:
    void onActivate() override { ++activations; }
};

class Pooling : public EngineFixture {
protected:
    void SetUp() override {
        Templates::add("Fx/Note", [](Object& root) { root.add<Note>(); });
        group = Object::create("BoardNodePool");
        // Owned by the group object, so the pointer is good only while the group lives.
        pool = &group->add<SpawnPool>();
    }

    // The quaternion takes w first, so (1, 0, 0, 0) means no turn.
    Handle<Object> spawn(glm::vec3 at = {}) { return pool->spawn("Fx/Note", at, glm::quat(1, 0, 0, 0)); }

    Handle<Object> group;
    SpawnPool* pool = nullptr;
};

TEST_F(Pooling, SpawnsUnderTheGroupAtThePoseGiven) {
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    auto note = pool->spawn("Fx/Note", {1, 2, 3}, turned);
    EXPECT_EQ(note->parent(), group);
    EXPECT_EQ(note->name(), "Note");
    EXPECT_TRUE(note->activeInHierarchy());
    EXPECT_EQ(note->get<Note>()->activations, 1) << "awake before it is handed out";
    EXPECT_NEAR(glm::distance(note->transform().position(), glm::vec3(1, 2, 3)), 0, 1e-5f);
    EXPECT_NEAR(glm::distance(note->transform().forward(), glm::vec3(1, 0, 0)), 0, 1e-5f);
    EXPECT_THROW(pool->spawn("Fx/Missing", {}, {}), std::out_of_range);
}

TEST_F(Pooling, ReusesADespawnedInstanceWithItsState) {
    auto runner = Object::create("runner");
    auto note = spawn();
    // Moves the instance out of the group, so the next spawn has to bring it back as well as show
    // it.
    note->setParent(runner);
    note->get<Note>()->value = 7;
    note->transform().setLocalScale(glm::vec3(0.5f));
    pool->despawn(note);
    EXPECT_FALSE(note->activeSelf());
    EXPECT_EQ(note->get<Note>()->value, 7) << "a despawned object stays readable";
    EXPECT_FALSE(pool->isSpawned(*note));

    auto again = spawn({0, 5, 0});
    EXPECT_EQ(again, note);
    EXPECT_EQ(again->parent(), group) << "back under the group";
    EXPECT_EQ(again->get<Note>()->value, 7);
    // One activation for each spawn. Position is set anew every time, but value and scale carry
    // over, so whoever reuses an instance must reset what matters to it.
    EXPECT_EQ(again->get<Note>()->activations, 2);
    EXPECT_NEAR(again->transform().localScale().x, 0.5f, 1e-5f);
    EXPECT_NEAR(again->transform().position().y, 5, 1e-5f);
}

TEST_F(Pooling, NeverHandsOutAnInstanceTwice) {
    auto a = spawn();
    auto b = spawn();
    EXPECT_NE(a, b);
    pool->despawn(a);
    pool->despawn(a); // twice does nothing
    auto c = spawn();
    auto d = spawn();
    EXPECT_EQ(c, a);
    // Had the second despawn listed a again, c and d would be the same object.
    EXPECT_NE(d, a);
    EXPECT_NE(d, b);
    EXPECT_TRUE(c->activeSelf());
}

TEST_F(Pooling, DespawningAStrangerOnlyHidesIt) {
    auto stranger = Object::create("stranger");
    pool->despawn(stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_NE(spawn(), stranger) << "it does not join the pool";
    pool->despawn({}); // an empty handle is ignored
}

TEST_F(Pooling, ForgetsInstancesDestroyedElsewhere) {
    auto runner = Object::create("runner");
    auto note = spawn();
    note->setParent(runner);
    pool->despawn(note);
    // The despawned note was left under runner, so it dies with it. The pool must notice that and
    // build a new one instead of handing out a dead handle.
    Object::destroy(runner); // takes the resting note with it
    auto fresh = spawn();
    EXPECT_TRUE(fresh);
    EXPECT_NE(fresh, note);
}

TEST_F(Pooling, AnInstanceThatSpawnsOnWakingGetsAFreshOne) {
    struct Spawner : Component {
        SpawnPool* pool = nullptr;
        Handle<Object> child;
        void onActivate() override {
            // Spawns from the same pool while the outer spawn is still under way. The check keeps
            // a later activation from spawning another child.
            if (!child) child = pool->spawn("Fx/Note", {}, {});
        }
    };
    // The pool pointer is set after add has returned, so this relies on the instance being woken
    // only when the builder is done.
    Templates::add("Fx/Spawner", [this](Object& root) { root.add<Spawner>().pool = pool; });
    auto parent = pool->spawn("Fx/Spawner", {}, {});
    EXPECT_TRUE(parent->get<Spawner>()->child);
    auto note = parent->get<Spawner>()->child;
    pool->despawn(note);
    EXPECT_EQ(spawn(), note);
}

TEST_F(Pooling, ManagerRegistersItsPoolsOnce) {
    Handle<Object> managerObject;
    Handle<PoolManager> manager;
    {
        // Delays the manager's creation hooks until the scope closes, by which time ListPool has
        // been filled.
        World::BuildScope build; // as a scene builder wires the list before the manager wakes
        managerObject = Object::create("PoolManager");
        manager = &managerObject->add<PoolManager>();
        manager->ListPool.push_back(pool);
    }
    EXPECT_EQ(PoolManager::Instance, manager);
    EXPECT_EQ(&PoolManager::Instance->pool(PoolName::BoardNodePool), pool);

    auto second = Object::create("second");
    auto& other = second->add<PoolManager>();
    EXPECT_EQ(PoolManager::Instance, manager) << "a second manager registers nothing";
    EXPECT_THROW((void)other.pool(PoolName::BoardNodePool), BadHandle);

    Object::destroy(managerObject);
    // The second manager is still alive but doesn't take over; Instance is simply empty.
    EXPECT_FALSE(PoolManager::Instance);
}

} // namespace
} // namespace korvel
