/*
 * Sends the runner down short maps and checks how it moves on the finish ramp, a boost, a jump pad
 * and a slide, and what the camera holds in sight. A test lays out its map before it starts the
 * scene, taps to set the runner going, then mostly waits on the runner's state under a time limit.
 * An entry's z places it along the road, so it also sets the order in which the runner meets
 * things.
 */
#include "tests/game/run/RunFixture.h"

#include "platform/render/Camera.h"
#include "platform/scene/SpawnPool.h"

#include <gmock/gmock.h>

#include <cmath>

namespace velmora::testing {
namespace {

using ::testing::Contains;

class RunnerMovement : public RunFixture {};

TEST_F(RunnerMovement, PressesAreIgnoredOnTheRampAndTheFinishRoadBurnsANoteEveryStep) {
    setMap(1, {{"IsWin", {0, 0, 3}}});
    startScene();
    for (int i = 0; i < 40; ++i) runner().addNote();
    runner().UpdateMoney(400);
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsWin; }, 3));
    EXPECT_TRUE(runner().m_IsJump) << "the money jump is forced on";
    // Counted once the win flag is up, so notes lost earlier stay out of the difference. The 40
    // handed out leave plenty for five steps.
    const int before = notes();
    frames(6); // five physics steps
    EXPECT_EQ(before - notes(), 5);
    release();
    EXPECT_TRUE(runner().m_IsJump) << "a release changes nothing on the ramp";
    EXPECT_EQ(runner().m_PlayerStatus, PlayerController::PlayerStatus::HOBO) << "the status is frozen";
}

TEST_F(RunnerMovement, TheCameraKeepsTheRunnerInSightOnTheRoadAndLeavesTheEndingToFrameItself) {
    setMap(1, {{"IsWin", {0, 0, 3}}});
    startScene();
    const korvel::Camera& camera = *runner().m_CamMain;
    tap();
    frames(2);
    EXPECT_EQ(camera.subjectInSight(), &runner().object());
    ASSERT_TRUE(runUntil([&] { return runner().m_IsWin; }, 3));
    // The flag is already up here; one more frame lets the camera respond to it.
    frames(1);
    EXPECT_EQ(camera.subjectInSight(), nullptr);
}

TEST_F(RunnerMovement, ABoostMakesTheRunnerFastAndBlowsUpWhatItHits) {
    setMap(1, {{"Boost", {0, 0, 1}}, {"Box", {0, 0, 9}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsNotDead; }, 2));
    EXPECT_EQ(runner().m_SpeedMovement, 15);
    ASSERT_TRUE(runUntil([&] { return runner().transform().position().z > 10; }, 2));
    EXPECT_FALSE(runner().isDead()) << "a box with no notes does not kill a boosted runner";
    EXPECT_FALSE(runner().m_IsBox);
    EXPECT_FALSE(map().ListOb4Pool[2]->activeSelf()) << "the box is gone";
    // The finish is far off on purpose: even 2.5 seconds at 15 units a second from z 10 add only
    // 37.5, short of 60.
    runFor(2.5);
    EXPECT_FALSE(runner().m_IsNotDead);
    EXPECT_EQ(runner().m_SpeedMovement, 5);
}

TEST_F(RunnerMovement, AJumpPadThrowsTheRunnerUpAndItLandsRunning) {
    setMap(1, {{"JumpPad", {0, 0, 2}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_Velocity.y > 10; }, 2));
    EXPECT_THAT(played(), Contains("FemaleJump.ogg"));
    // Waiting for height first matters: a runner still on the pad could already meet the landing
    // condition below.
    ASSERT_TRUE(runUntil([&] { return runner().transform().position().y > 5; }, 2));
    ASSERT_TRUE(runUntil([&] { return runner().m_Grounded && runner().transform().position().y < 0.1f; }, 5));
    EXPECT_TRUE(runner().m_IsRun);
}

TEST_F(RunnerMovement, ASlideCarriesTheRunnerAlongItsPathAndThrowsItUp) {
    setMap(1, {{"Slide", {0, 0, 3}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsSlide; }, 2));
    EXPECT_FALSE(runner().m_IsRun);
    press(); // ignored on a slide
    EXPECT_FALSE(runner().m_IsRun);
    ASSERT_TRUE(runUntil([&] { return !runner().m_IsSlide; }, 1));
    EXPECT_NEAR(runner().transform().position().z, 8, 0.2f) << "it ends on the last point";
    EXPECT_TRUE(runner().m_IsRun);
    // The root of 9.81 * 8 * 3 * 0.5 = 117.72 is about 10.85.
    EXPECT_NEAR(runner().m_Velocity.y, std::sqrt(9.81f * 8 * 3 * 0.5f), 0.5f) << "three points throw it this high";
}

TEST_F(RunnerMovement, ASlidesEndLeavesADeadRunnerLying) {
    setMap(1, {{"Slide", {0, 0, 3}}, {"IsWin", {0, 0, 60}}});
    startScene();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsSlide; }, 2));
    runner().DeadTroll();
    // The living runner above is given the same second to finish its slide, so the path's end
    // falls within this wait.
    runFor(1);
    EXPECT_FALSE(runner().m_IsRun);
    EXPECT_TRUE(runner().m_IsSlide);
}

} // namespace
} // namespace velmora::testing
