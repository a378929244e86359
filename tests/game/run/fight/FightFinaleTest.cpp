/*
 * Plays the fight at the end of a run, from the runner entering the ring to the level's single win
 * or loss report. The battle passes from walking to in position, fighting and decided, and the
 * tests wait on that state before they touch the fighters. An attack starts with HandleCombo,
 * which picks the animator state at once, while an ordinary blow takes its health later, as frames
 * run. A finishing move settles the outcome straight away, and the level ends some time
 * afterwards.
 */
#include "content/finish/FinishNames.h"
#include "content/motion/Controllers.h"
#include "game/run/fight/FTAnimatorHandle.h"
#include "game/run/fight/FTBattle.h"
#include "game/run/fight/FTEnemy.h"
#include "game/run/fight/FTPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SpawnPool.h"
#include "platform/ui/Image.h"
#include "tests/game/run/RunFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace velmora::testing {
namespace {

using namespace FT;

class FightFinale : public RunFixture {
protected:
    // Controllers and arenas are registered before the maps that use them, and the scene starts
    // last, when both levels are laid out.
    FightFinale() {
        registerControllers();
        registerFinishArenas();
        // A win moves on to the next level.
        for (int level = 1; level <= 2; ++level)
            setMap(level, {{"Ground", {0, 0, 0}},
                           {kFightArenaTemplate, {0, 0, 10}},
                           {"IsWin", {0, 0, 80}},
                           {"SUPERFINISH", {0, 0, 80}}});
        startScene();
    }
    // Looked up afresh on each call, as are the two fighters below, so after a restart they come
    // from the level now loaded. Nothing is checked for null: call them only while a level with an
    // arena stands.
    FTBattle& battle() { return *LoadMap::levelPool()->object().getInChildren<FTBattle>(); }
    FTPlayer& player() { return *runner().object().get<FTPlayer>(); }
    FTEnemy& enemy() { return *battle().enemy; }
    /// Runs into the ring and waits until the fight has begun.
    void enterRing() {
        tap();
        ASSERT_TRUE(runUntil([&] { return battle().battleState == FTBattle::kFighting; }, 20));
    }
    // Matches on both ends of the name, so the level number between them is free to change after a
    // win. The count is a running total; callers compare two readings.
    int reports(std::string_view what) const {
        const auto names = events();
        return static_cast<int>(std::count_if(names.begin(), names.end(), [&](const std::string& name) {
            return name.starts_with("level_") && name.ends_with(what);
        }));
    }
    std::string action(FTCharacter& fighter) {
        return fighter.animatorHandle->animator->currentState(FTCharacter::kActionLayer).name;
    }
};

TEST_F(FightFinale, TheRunnerStopsDropsItsNotesAndSquaresUpBeforeTheFightBegins) {
    for (int i = 0; i < 12; ++i) runner().addNote();
    tap();
    ASSERT_TRUE(runUntil([&] { return battle().battleState == FTBattle::kWalking; }, 10));
    EXPECT_FALSE(runner().m_IsRun);
    EXPECT_TRUE(runner().m_IsWin);
    EXPECT_EQ(notes(), 0);
    EXPECT_TRUE(battle().battlePanel->activeSelf());
    // Long enough to reach the anchor, yet short of the fight's start, which the last wait of this
    // test then covers.
    runFor(3.2);
    EXPECT_EQ(battle().battleState, FTBattle::kInPosition);
    EXPECT_NEAR(glm::distance(runner().transform().position(), battle().playerAnchor->transform().position()), 0,
                1e-3f);
    EXPECT_EQ(enemy().currentHealth, FTEnemy::kHealth) << "no blow before the fight begins";
    EXPECT_FALSE(enemy().active);
    ASSERT_TRUE(runUntil([&] { return battle().battleState == FTBattle::kFighting; }, 2));
}

TEST_F(FightFinale, BlowsLandThroughTheClipsAndTheBarsFollow) {
    enterRing();
    enemy().active = false; // only the runner attacks here
    // Six attacks go once round the five hits and back to the first. At 20 a blow they take 120 of
    // 200, which leaves the bar at 80 / 200 = 0.4.
    for (int combo = 1; combo <= 6; ++combo) {
        ASSERT_TRUE(runUntil([&] { return !player().isInteracting; }, 3)) << "the attack ends, so the next can start";
        const float before = enemy().currentHealth;
        player().HandleCombo();
        EXPECT_EQ(action(player()), combo <= 5 ? fmt::format("Hit{}", combo) : "Hit1");
        ASSERT_TRUE(runUntil([&] { return enemy().currentHealth < before; }, 2)) << combo;
        EXPECT_EQ(before - enemy().currentHealth, 20);
    }
    EXPECT_NEAR(battle().enemyBar->fillAmount(), 80.0f / 200, 1e-4f);
    EXPECT_EQ(battle().playerBar->fillAmount(), 1);
}

TEST_F(FightFinale, TheFirstFinishingMoveDecidesAndTheLevelEndsOnce) {
    const struct {
        bool runnerFirst;
        bool won;
    } cases[] = {{true, true}, {false, false}};
    for (const auto& c : cases) {
        // The first case uses the scene the constructor started; the second follows a finished
        // level and needs a new one.
        if (GameManager::Instance->m_StateGame != StateGame::Ready) game().Restart();
        enterRing();
        // 15 is less than the 20 an ordinary blow takes, so the runner's next attack is a
        // finishing move.
        enemy().currentHealth = 15;
        player().currentHealth = 5;
        // Both finishing moves in one frame: the runner's tap and the opponent's slot.
        if (c.runnerFirst) {
            player().HandleCombo();
            enemy().HandleCombo();
        } else {
            enemy().HandleCombo();
            player().HandleCombo();
        }
        EXPECT_EQ(battle().outcome(), c.won);
        // The cast gives both branches the common base type; two sibling fighter classes have none
        // of their own in a conditional expression.
        FTCharacter& loser = c.won ? static_cast<FTCharacter&>(enemy()) : player();
        EXPECT_NE(action(loser), "Finish") << "no second finishing move";
        // Recovery is called by hand on both fighters to show that it can't put a decided battle
        // back into fighting.
        battle().enemy->animatorHandle->RecoverStagger();
        player().animatorHandle->RecoverStagger();
        runFor(0.3);
        EXPECT_EQ(battle().battleState, FTBattle::kDecided) << "a decided fight stays decided";
        // Read after the decision but before the level ends, so the reports of the case before
        // don't count.
        const int wins = reports("_win");
        const int losses = reports("_lose");
        runFor(2.5);
        EXPECT_EQ(reports("_win") - wins, c.won ? 1 : 0);
        EXPECT_EQ(reports("_lose") - losses, c.won ? 0 : 1);
        EXPECT_FALSE(battle().battlePanel->activeSelf());
        runFor(3);
        EXPECT_EQ(reports("_win") - wins + reports("_lose") - losses, 1) << "ended once";
    }
}

} // namespace
} // namespace velmora::testing
