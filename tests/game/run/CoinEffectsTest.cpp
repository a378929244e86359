/*
 * Checks the coin burst, the lazily made MoneyFx instance, the pooled money effects and the end of
 * camera moves at a new level. Most checks sit just before and just after a moment in time, so the
 * lengths passed to runFor add up and cannot be changed one by one.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/DestroyMoney.h"
#include "game/run/MoneyFx.h"
#include "game/run/MoneyJump.h"
#include "platform/animation/TransformTweens.h"
#include "platform/render/Camera.h"
#include "platform/scene/SpawnPool.h"
#include "platform/scene/Templates.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using korvel::Handle;
using korvel::Object;
using korvel::Templates;
using ::testing::Contains;
using ::testing::Not;

class CoinEffects : public RunFixture {
protected:
    // CoinGroup's function looks Coin up by name whenever a group is made, so both must be
    // registered before burst() runs.
    CoinEffects() {
        Templates::add("Coin", [](Object&) {});
        Templates::add("CoinGroup", [](Object& root) {
            Templates::instantiate("Coin", root);
            Templates::instantiate("Coin", root);
        });
    }
    /// A configured burst: a coin, a group that already holds two coins, and a counter to fly to.
    MoneyFx& burst() {
        // Stays open until the return, so the children and the counter are in place before the
        // scope ends. The order of the children counts: the coin is child 0 and the group child 1,
        // so the copy made by a burst becomes child 2.
        korvel::World::BuildScope build;
        Handle<Object> holder = Object::create("MoneyFx");
        Templates::instantiate("Coin", holder);
        Templates::instantiate("CoinGroup", holder);
        auto& fx = holder->add<MoneyFx>();
        fx.endPos = Object::create("Gold");
        fx.endPos->transform().setPosition({0, 10, 0});
        return fx;
    }
};

TEST_F(CoinEffects, BurstStaggersEveryCoinOfTheGroupAndSoundsOnce) {
    setMap(1, {});
    startScene();
    MoneyFx& fx = burst();
    frames(1);
    const glm::vec3 from{3, 0, 0};
    fx.PlayFx3(from);
    ASSERT_EQ(fx.object().childCount(), 3u);
    Object& group = fx.object().child(2);
    ASSERT_EQ(group.childCount(), 9u) << "seven coins and the two the group held";
    // Coins leave 0.1 s apart by index, so 0.45 s falls between coin 4 at 0.4 s and coin 5 at 0.5
    // s.
    runFor(0.45);
    EXPECT_NE(group.child(4).transform().position(), from) << "coin 4 leaves after 0.4 s";
    EXPECT_EQ(group.child(5).transform().position(), from) << "coin 5 waits 0.5 s";
    EXPECT_THAT(played(), Not(Contains("CoinsAdd.ogg")));
    runFor(0.75);
    EXPECT_THAT(played(), Contains("CoinsAdd.ogg"));
    // Now 2.7 s in: the last coin, index 8, left at 0.8 s and has had time to arrive.
    runFor(1.5);
    EXPECT_NEAR(group.child(8).transform().position().y, 10, 1e-3f) << "every coin reaches the counter";
    // The plain reference would dangle once the copy is destroyed; the handle turns false instead.
    // The next run ends at 4.2 s.
    Handle<Object> copy = group;
    runFor(1.5);
    EXPECT_FALSE(copy) << "the copy removes itself after 4 s";
}

TEST_F(CoinEffects, UnconfiguredBurstDoesNothing) {
    setMap(1, {});
    startScene();
    // No MoneyFx exists yet, so asking for the instance creates one, without children or a
    // counter. A burst on it must therefore add no copy.
    Handle<MoneyFx> made = MoneyFx::Instance();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->object().name(), "(singleton) MoneyFx");
    EXPECT_EQ(logged("[Singleton] An instance of MoneyFx is needed in the scene"), 1);
    made->PlayFx3({0, 0, 0});
    EXPECT_EQ(made->object().childCount(), 0u);
    EXPECT_EQ(MoneyFx::Instance(), made);
    Object::destroy(made->object());
    EXPECT_FALSE(MoneyFx::Instance()) << "no instance once one was destroyed";
    EXPECT_EQ(logged("[Singleton] Instance 'MoneyFx' already destroyed on application quit."), 1);
}

TEST_F(CoinEffects, SingletonUsesTheFirstOfTwoAndSaysSo) {
    setMap(1, {});
    startScene();
    MoneyFx& first = burst();
    burst();
    EXPECT_EQ(MoneyFx::Instance().tryGet(), &first);
    EXPECT_EQ(logged("there should never be more than 1 singleton"), 1);
}

TEST_F(CoinEffects, MoneyEffectsGoBackToThePoolAfterTheirTime) {
    setMap(1, {});
    startScene();
    auto& pool = *LoadMap::levelPool();
    Handle<Object> step = LoadMap::spawnEffect("MoneyJump", {0, 2, 0});
    // Stops 0.05 s short of the step's 0.3 s wait. If the old timing carried over, the reused step
    // would run 0.25 s early and be gone before the check at 0.4 s.
    runFor(0.25);
    pool.despawn(step);
    Handle<Object> again = LoadMap::spawnEffect("MoneyJump", {0, 2, 0});
    ASSERT_EQ(again, step) << "reused";
    runFor(0.4);
    EXPECT_TRUE(pool.isSpawned(*step)) << "a reused step waits its 0.3 s afresh";
    EXPECT_LT(step->transform().position().y, 2);
    runFor(0.15);
    EXPECT_FALSE(pool.isSpawned(*step));

    Handle<Object> burst = LoadMap::spawnEffect("NewMoneyFx", {0, 0, 0});
    runFor(0.6);
    // Switching it off and on restarts its second. The next check comes 1.2 s after the spawn but
    // only 0.6 s after this, the last one 1.1 s after it.
    burst->setActive(false);
    burst->setActive(true); // activated again: a second from now
    runFor(0.6);
    EXPECT_TRUE(pool.isSpawned(*burst));
    runFor(0.5);
    EXPECT_FALSE(pool.isSpawned(*burst));
}

TEST_F(CoinEffects, ANewLevelEndsEveryCameraMoveOfTheLastOne) {
    setMap(1, {});
    startScene();
    Object& rig = *runner().cam;
    Object& camera = runner().m_CamMain->object();
    const glm::vec3 cameraHome = camera.transform().localPosition();
    // Both moves would take 18 s and only 1 s passes before the restart. A move that survived
    // would go on pulling towards y 50 during the second after it.
    korvel::tweenLocalMove(rig, {0, 50, 0}, 18);
    korvel::tweenLocalMove(camera, {0, 50, 0}, 18);
    runFor(1);
    game().Restart();
    runFor(1);
    EXPECT_EQ(rig.transform().localPosition(), glm::vec3(-1.1f, 0, 0));
    EXPECT_EQ(camera.transform().localPosition(), cameraHome);
}

} // namespace
} // namespace velmora::testing
