/*
 * Kills the runner in different ways and checks what the death switches off, what a continue
 * restores and what a new level clears. A death turns the body into a ragdoll; GameContinue stands
 * the runner up again, but the control returns only when the continue panel sends its messages.
 * Several tests call the game directly in mid-jump or mid-wait to catch state that would otherwise
 * outlive the death.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/ContinueWhenDead.h"
#include "game/screens/UIController.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Image.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using korvel::Object;

class DeathAndContinue : public RunFixture {
protected:
    // Counts an event that carries the level number, so it works for level 1 only.
    int losses() {
        const auto names = events();
        return static_cast<int>(std::count(names.begin(), names.end(), "level_001_lose"));
    }
    // Needs both halves of the change: the animator off, so it no longer poses the bones, and the
    // hips free for physics. It is false while only one of them has switched.
    bool ragdoll() {
        auto& animator = *runner().m_Animtor;
        auto* hips = animator.object().findDescendant("Hips")->get<korvel::Rigidbody>();
        return !animator.enabled() && !hips->isKinematic();
    }
    bool rigOnRunner() { return runner().cam->parent().tryGet() == &runner().object(); }
    bool controllerOn() { return runner().m_Control->enabled(); }
    // The ASSERT needs a void function and leaves only this one, so a test goes on even if the
    // death never came. Notes are added before the tap, so the runner carries them from the start.
    void dieAt(const char* what, int carried) {
        setMap(1, {{what, {0, 0, 3}}, {"IsWin", {0, 0, 30}}});
        startScene();
        for (int i = 0; i < carried; ++i) runner().addNote();
        tap();
        ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 3)) << what;
    }
    /// The continue panel's animation gives the control back.
    void panelGivesControl() {
        auto& panel = *UIController::Instance->panelContinueDead;
        ASSERT_TRUE(panel.activeSelf());
        // Sends by hand, in this order, the messages the tests need from the panel, so they need
        // not wait for its animation.
        panel.sendMessage("TurnOnControl", "");
        panel.sendMessage("Disable", "");
    }
};

TEST_F(DeathAndContinue, BoxWithoutNotesTurnsTheRunnerIntoARagdollUnderItsCamera) {
    dieAt("Box", 0);
    EXPECT_TRUE(ragdoll());
    EXPECT_TRUE(rigOnRunner());
    EXPECT_FALSE(controllerOn());
    EXPECT_FALSE(runner().m_IsRun);
    EXPECT_TRUE(runner().m_IsSlide) << "the hold control is ignored";
    EXPECT_EQ(losses(), 1);
    press();
    EXPECT_FALSE(runner().m_IsRun);
    // No part of the status bar stays over the body.
    const korvel::Handle<Object> status = runner().object().findDescendant("StatusCanvas");
    ASSERT_TRUE(status);
    EXPECT_TRUE(status->getAllInChildren<korvel::Image>().empty());
}

TEST_F(DeathAndContinue, DeathZoneLeavesTheCameraBehindAndDropsTheNotes) {
    // The zone lies far behind the money, so the notes for it have time to arrive before the death
    // drops them.
    setMap(1, {{"Money250", {0, 0, 1}}, {"DeadZone", {0, 0, 12}}, {"IsWin", {0, 0, 30}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 5));
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(runner().m_MoneyEarn, 250) << "dropping notes keeps the money";
    EXPECT_FALSE(rigOnRunner());
    EXPECT_TRUE(ragdoll());
}

TEST_F(DeathAndContinue, ContinueStandsFiveAboveTheDeathWithFiftyMoreNotes) {
    dieAt("Box", 0);
    runner().UpdateMoney(70);
    // Copied now, as the height the continue must add 5 to.
    const glm::vec3 dead = runner().m_PosDead;
    runFor(2);
    game().GameContinue();
    EXPECT_EQ(notes(), 50);
    EXPECT_EQ(runner().m_MoneyEarn, 70);
    EXPECT_FALSE(ragdoll());
    EXPECT_TRUE(rigOnRunner());
    runFor(1);
    // The height is unchanged a second after the continue: with the controller off nothing pulls
    // the runner down. Falling begins once the panel has given the control back.
    EXPECT_NEAR(runner().transform().position().y, dead.y + 5, 1e-3f) << "it waits for the panel";
    EXPECT_EQ(runner().m_Velocity.y, 0) << "no fall builds up while the capsule is off";
    panelGivesControl();
    EXPECT_TRUE(controllerOn());
    ASSERT_TRUE(runUntil([&] { return runner().transform().position().y < 0.1f; }, 3));
    EXPECT_FALSE(runner().m_IsRun) << "it stands until the next press";
    tap();
    EXPECT_TRUE(runner().m_IsRun);
}

TEST_F(DeathAndContinue, ADeathInAMoneyJumpLeavesNoHoverAfterTheContinue) {
    setMap(1, {{"IsWin", {0, 0, 30}}});
    startScene();
    runner().AddMoneyBonus(500);
    press(); // held: a money jump
    runFor(0.5);
    ASSERT_TRUE(runner().m_IsJump);
    // Called directly while the jump lasts, so the death happens in the air; the height check
    // after it makes sure of that.
    runner().DeadTroll(); // as a troll trap kills
    ASSERT_GT(runner().transform().position().y, 0.3f);
    game().GameContinue();
    EXPECT_FALSE(runner().m_IsJump);
    EXPECT_FALSE(runner().m_IsBox);
    panelGivesControl();
    EXPECT_TRUE(runUntil([&] { return runner().transform().position().y < 0.1f; }, 3))
        << "it falls instead of hovering";
}

TEST_F(DeathAndContinue, ANewLevelStartsWithoutTheJumpOrBounceOfTheLastOne) {
    const struct {
        const char* name;
        bool held; // a money jump, or a bounce off the box
        // Asks for the flag and for real movement, so the restart interrupts a jump or bounce that
        // is truly under way.
        std::function<bool(PlayerController&)> caught;
    } cases[] = {
        {"money jump", true, [](PlayerController& r) { return r.m_IsJump && r.transform().position().y > 0.3f; }},
        {"box bounce", false, [](PlayerController& r) { return r.m_IsBox && r.m_Velocity.y > 0; }}};
    setMap(1, {{"Box", {0, 0, 4}}, {"IsWin", {0, 0, 30}}});
    startScene();
    for (const auto& c : cases) {
        runner().AddMoneyBonus(500);
        press();
        if (!c.held) release();
        ASSERT_TRUE(runUntil([&] { return c.caught(runner()); }, 3)) << c.name;
        // The checks follow without a frame between, so the restart itself must clear the state.
        game().Restart();
        EXPECT_FALSE(runner().m_IsJump) << c.name;
        EXPECT_FALSE(runner().m_IsBox) << c.name;
        EXPECT_EQ(runner().m_Velocity.y, 0) << c.name;
        // The money jump case still holds the press; it must end before the next case presses
        // anew.
        release();
    }
}

TEST_F(DeathAndContinue, PendingReactionsAndNoteStreamsStopAtTheDeath) {
    // The zone is only 0.6 past the money, so the runner dies while notes are still streaming in.
    // At 10 money a note, as 2000 gives 200 further down, 250 would bring 25 if the stream ran to
    // its end.
    setMap(1, {{"Money250", {0, 0, 1}}, {"DeadZone", {0, 0, 1.6f}}, {"IsWin", {0, 0, 30}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().isDead(); }, 3));
    const int atDeath = notes();
    EXPECT_LT(atDeath, 25);
    runFor(1);
    EXPECT_EQ(notes(), atDeath) << "the note stream ends with the death";
}

TEST_F(DeathAndContinue, APartnerTrapsReactionLeavesTheDeadRunnerLying) {
    dieAt("HotBG", 0);
    // Time for a reaction begun by the trap to come through; it must neither set the runner going
    // nor count a second loss.
    runFor(1.5);
    EXPECT_FALSE(runner().m_IsRun);
    EXPECT_TRUE(runner().m_IsSlide);
    EXPECT_EQ(losses(), 1);
}

TEST_F(DeathAndContinue, MoneyTrapPaysAJackpotThenKillsOnceAfterOnePointThreeSeconds) {
    setMap(1, {{"Boost", {0, 0, 1}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    // Waits for the boost's protection, so the trap is shown to kill in spite of it.
    ASSERT_TRUE(runUntil([&] { return runner().m_IsNotDead; }, 2));
    korvel::Handle<Object> trap =
        map().spawnForLevel("MoneyOnHand", runner().transform().position() + glm::vec3(0, 0, 2));
    runner().DeadByMoney(trap);
    EXPECT_EQ(runner().m_MoneyEarn, 2000);
    EXPECT_EQ(notes(), 200);
    // Ends 0.05 s before the 1.3 s are over; the next run ends 0.05 s after.
    runFor(1.25);
    EXPECT_FALSE(runner().isDead());
    runFor(0.1);
    EXPECT_TRUE(runner().isDead()) << "also while boosted";
    EXPECT_EQ(notes(), 0);
    runner().DeadTroll();
    EXPECT_EQ(losses(), 1) << "a dead runner is not killed again";
}

} // namespace
} // namespace velmora::testing
