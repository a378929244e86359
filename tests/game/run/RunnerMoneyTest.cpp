/*
 * Checks how the runner's money, status, outfit and carried notes change together. Some tests call
 * the runner's methods directly; others place an item, trap or box on the road and let the runner
 * reach it under real physics. Money and notes are two separate tallies: UpdateMoney and addNote
 * each change one of them, while AddMoneyBonus raises both, with one note for every 10 money.
 * Tests that need matching tallies use the bonus, and the others set the two by hand.
 */
#include "tests/game/run/RunFixture.h"

#include "game/run/AddMoney.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/core/PlayerPrefsUtil.h"

#include <gmock/gmock.h>

namespace velmora::testing {
namespace {

using Status = PlayerController::PlayerStatus;

class RunnerMoney : public RunFixture {
protected:
    /// Runs the level until the runner is past z, or has stopped.
    void runPast(float z) {
        // A tap, not a held press: holding starts a money jump, which would spend the carried
        // notes before the item is reached.
        tap();
        // Death also ends the wait, so a runner that dies early does not use up the full 10 s. The
        // caller has to check isDead itself.
        ASSERT_TRUE(runUntil([&] { return runner().transform().position().z > z || runner().isDead(); }, 10));
        frames(40); // the note stream adds one every 0.02 s
    }
    // Adds notes without money: six carried notes still leave the money at 0.
    void carry(int count) {
        for (int i = 0; i < count; ++i) runner().addNote();
    }
};

TEST_F(RunnerMoney, StatusAndBarFollowMoney) {
    setMap(1, {});
    startScene();
    // Each limit is tested from both sides: 525 is still HOBO and 526 is POOR, and the later steps
    // fall at 1052, 1579 and 2000.
    const struct {
        int money;
        Status status;
        const char* name;
    } cases[] = {{0, Status::HOBO, "HOBO"},
                 {525, Status::HOBO, "HOBO"},
                 {526, Status::POOR, "POOR"},
                 {1051, Status::POOR, "POOR"},
                 {1052, Status::DECENT, "DECENT"},
                 {1578, Status::DECENT, "DECENT"},
                 {1579, Status::RICH, "RICH"},
                 {1999, Status::RICH, "RICH"},
                 {2000, Status::BILLIONAIRE, "BILLIONAIRE"},
                 {5000, Status::BILLIONAIRE, "BILLIONAIRE"}};
    for (const auto& c : cases) {
        // UpdateMoney takes a change, not a total, so the current money is subtracted: going from
        // 525 to 526 passes 1.
        runner().UpdateMoney(c.money - runner().m_MoneyEarn);
        EXPECT_EQ(runner().m_PlayerStatus, c.status) << c.money;
        EXPECT_EQ(runner().m_currentStatus, static_cast<int>(c.status)) << c.money;
        EXPECT_EQ(runner().GetStatus(), c.name) << c.money;
    }
    runner().UpdateMoney(-100000);
    EXPECT_EQ(runner().m_MoneyEarn, 0) << "money never goes below 0";
    EXPECT_EQ(runner().m_PlayerStatus, Status::HOBO);
}

TEST_F(RunnerMoney, GainsWithinASecondAddUpOnOneLabel) {
    setMap(1, {});
    startScene();
    AddMoney& label = *runner().m_AddMoney;
    label.AddMoneyEarn(250);
    runFor(0.5);
    // The second gain comes while the label is still showing, so the sums join and the one-second
    // wait starts over. The label is still there 0.9 s later, 1.4 s after the first gain, and gone
    // at 1.1 s.
    label.AddMoneyEarn(250);
    EXPECT_EQ(label.m_FxAddMoney->text(), "+500$");
    EXPECT_TRUE(label.object().activeSelf());
    runFor(0.9);
    EXPECT_TRUE(label.object().activeSelf());
    runFor(0.2);
    EXPECT_FALSE(label.object().activeSelf());
    // The sum is cleared on hiding, so the next gain starts from 0 instead of adding to 500.
    EXPECT_EQ(label.m_MoneyEarn, 0);
    runner().m_SubMoney->AddMoneyEarn(-200);
    EXPECT_EQ(runner().m_SubMoney->m_FxAddMoney->text(), "-200$");
}

TEST_F(RunnerMoney, StatusIsFrozenOnTheRamp) {
    setMap(1, {});
    startScene();
    ASSERT_TRUE(runner().requestMode(RunnerMode::Change::FinishRoad));
    // Off the ramp, 3000 would make the runner a BILLIONAIRE, since that status begins at 2000.
    runner().UpdateMoney(3000);
    EXPECT_EQ(runner().m_PlayerStatus, Status::HOBO);
}

// One row: the item on the road and the notes carried into it, then the money and notes expected
// afterwards. Money starts at 0, so the loss rows also show that it stays there.
struct PickUp {
    const char* item;
    int carried;
    int money;
    int notes;
};

class RunnerPickUp : public RunnerMoney, public ::testing::WithParamInterface<PickUp> {};

// Worked rows: Minus50 takes 50 / 10 - 1 = 4 notes, so 6 become 2, while a runner with 2 loses
// just those. Minus10 takes 10 / 10 - 1 = 0, so all 6 stay. Money15 gives one note, and the
// remaining 5 gives none.
TEST_P(RunnerPickUp, ChangesMoneyAndNotes) {
    const PickUp& c = GetParam();
    setMap(1, {{c.item, {0, 0, 3}}, {"IsWin", {0, 0, 30}}});
    startScene();
    carry(c.carried);
    runPast(4);
    EXPECT_EQ(runner().m_MoneyEarn, c.money);
    EXPECT_EQ(notes(), c.notes);
    EXPECT_FALSE(runner().isDead());
}

// One note for every 10 money picked up; a loss of n takes n / 10 - 1 notes, never more than carried.
INSTANTIATE_TEST_SUITE_P(Items, RunnerPickUp,
                         ::testing::Values(PickUp{"Money15", 0, 15, 1}, PickUp{"Money5", 0, 5, 0},
                                           PickUp{"Money250", 0, 250, 25}, PickUp{"Minus10", 6, 0, 6},
                                           PickUp{"Minus50", 6, 0, 2}, PickUp{"Minus50", 2, 0, 0}));

TEST_F(RunnerMoney, ClothesChangeTheOutfitUntilTheNextMoney) {
    setMap(1, {{"Clothes3", {0, 0, 3}}, {"Money10", {0, 0, 12}}, {"IsWin", {0, 0, 30}}});
    startScene();
    runPast(4);
    EXPECT_EQ(runner().m_currentStatus, 3);
    EXPECT_EQ(runner().m_PlayerStatus, Status::RICH) << "clothes change the status itself";
    // Picking up money works the status out again from the total, and 10 is far below the 526 of
    // POOR, so the outfit falls back from 3 to 0.
    ASSERT_TRUE(runUntil([&] { return runner().m_MoneyEarn == 10; }, 3));
    EXPECT_EQ(runner().m_currentStatus, 0);
    EXPECT_EQ(runner().m_PlayerStatus, Status::HOBO);
}

TEST_F(RunnerMoney, CashMachineAndPartnerTrapTakeTwoHundredAndUpToNineteenNotes) {
    for (const char* trap : {"ATM", "HotBG"}) {
        maps.clear();
        setMap(1, {{trap, {0, 0, 3}}, {"IsWin", {0, 0, 30}}});
        if (!GameManager::Instance)
            startScene();
        else
            game().Restart();
        // The second machine ever met always takes money.
        korvel::PlayerPrefsUtil::CountJackPot = 1;
        // The scene is shared by both traps, so leftover notes are dropped first and carry makes
        // exactly seven.
        runner().removeTopNotes(notes());
        // 150 money and 7 notes are both less than a trap takes, so the two tallies are seen
        // stopping at 0.
        runner().UpdateMoney(150);
        carry(7);
        tap();
        ASSERT_TRUE(runUntil([&] { return notes() == 0 || runner().isDead(); }, 3)) << trap;
        EXPECT_EQ(runner().m_MoneyEarn, 0) << trap;
        EXPECT_EQ(notes(), 0) << trap;
        EXPECT_FALSE(runner().isDead()) << trap;
        EXPECT_FALSE(runner().m_IsRun) << trap << ": the runner stops for its reaction";
        runFor(0.2);
        // The first letter tells the traps apart: the runner is set at z = 2.5 for the ATM and at
        // 2.7 for HotBG.
        EXPECT_NEAR(runner().transform().position().z, 3 - (trap[0] == 'A' ? 0.5f : 0.3f), 0.05f)
            << trap << ": it steps in front of the trap";
        runFor(1);
        EXPECT_TRUE(runner().m_IsRun) << trap;
        // The cash machine raises the count from 1 to 2; the partner trap leaves it alone.
        EXPECT_EQ(korvel::PlayerPrefsUtil::CountJackPot, trap[0] == 'A' ? 2 : 1) << trap;
    }
}

TEST_F(RunnerMoney, NotesStackInRowsOfFiveOnTheBack) {
    setMap(1, {});
    startScene();
    runner().AddMoneyBonus(120);
    ASSERT_EQ(notes(), 12);
    EXPECT_EQ(runner().m_MoneyEarn, 120);
    for (int i = 0; i < notes(); ++i) {
        auto& note = *runner().m_ListMoney[static_cast<std::size_t>(i)];
        EXPECT_TRUE(note.isChildOf(*runner().m_BoxMoney));
        const glm::vec3 at = note.transform().localPosition();
        // The row i / 5 moves a note by -0.06 in x and the place i % 5 by 0.2 in z. Note 7 is in
        // row 1, place 2, so it is expected near x = -0.25 and z = -0.58.
        EXPECT_NEAR(at.x, -0.19f - 0.06f * static_cast<float>(i / 5), 0.031f) << i;
        EXPECT_NEAR(at.z, -0.98f + 0.2f * static_cast<float>(i % 5), 0.031f) << i;
    }
    runner().ChooseHobo();
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(runner().m_MoneyEarn, 0);
}

TEST_F(RunnerMoney, MoneyJumpSpendsANoteEveryFourStepsAndEndsWithTheLastOne) {
    setMap(1, {{"IsWin", {0, 0, 60}}});
    startScene();
    runner().AddMoneyBonus(30);
    press();
    EXPECT_TRUE(runner().m_IsJump);
    frames(1); // the first step spends a note at once
    // Three notes and 30 money at the start; the first step takes one note and the 10 money that
    // goes with it.
    EXPECT_EQ(notes(), 2);
    EXPECT_EQ(runner().m_MoneyEarn, 20);
    // The control is never released here, so the jump ends because the notes have run out.
    ASSERT_TRUE(runUntil([&] { return !runner().m_IsJump; }, 2));
    EXPECT_EQ(notes(), 0);
    EXPECT_GT(runner().transform().position().y, 0.5f) << "it climbs while it spends";
    ASSERT_TRUE(runUntil([&] { return runner().m_Grounded && runner().transform().position().y < 0.2f; }, 3))
        << "gravity takes over";
    EXPECT_TRUE(runner().m_IsRun);
}

TEST_F(RunnerMoney, BoxTakesFiveNotesAndBouncesTheRunnerBack) {
    setMap(1, {{"Box", {0, 0, 4}}, {"IsWin", {0, 0, 30}}});
    startScene();
    runner().AddMoneyBonus(80);
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsBox; }, 3));
    // The bonus of 80 gave 8 notes; the box takes 5 of them and 50 money, which leaves 3 and 30.
    EXPECT_EQ(notes(), 3);
    EXPECT_EQ(runner().m_MoneyEarn, 30);
    // The road runs towards larger z, so a smaller z some frames later means the runner is moving
    // back.
    const float hitAt = runner().transform().position().z;
    frames(10);
    EXPECT_LT(runner().transform().position().z, hitAt) << "it flies backwards";
    EXPECT_FALSE(runner().isDead());
}

// From beside the road, a runner high in the air would seem to stand on the scenery beside it: at the top of the
// bounce the camera films it from straight behind and below, looking at it, and it is back in its running place once
// the runner has landed.
TEST_F(RunnerMoney, ABoxBounceIsFilmedFromBehindAndBelowAndTheCameraComesBack) {
    // Far enough on that the camera has settled in its running place after the start.
    setMap(1, {{"Box", {0, 0, 14}}, {"IsWin", {0, 0, 40}}});
    startScene();
    runner().AddMoneyBonus(80);
    korvel::Object& camera = runner().m_CamMain->object();
    tap();
    ASSERT_TRUE(runUntil([&] { return runner().transform().position().z > 10; }, 3));
    // The resting pose is recorded between z = 10 and the box at 14, while the runner is still on
    // the road. Both the camera and its rig are compared in local space, so the distance run in
    // the meantime does not matter.
    const glm::vec3 runningAt = camera.transform().localPosition();
    const glm::vec3 runningTurn = camera.transform().localEulerAngles();
    const glm::vec3 rigAt = runner().cam->transform().localPosition();
    ASSERT_TRUE(runUntil([&] { return runner().m_IsBox; }, 3));
    const float from = runner().transform().position().y;
    // The upward speed has run out, so this is the top of the bounce.
    ASSERT_TRUE(runUntil([&] { return runner().m_Velocity.y <= 0; }, 3));
    ASSERT_GT(runner().transform().position().y - from, 4) << "the bounce throws the runner high";
    const glm::vec3 body = runner().transform().position() + glm::vec3(0, 1, 0);
    // In the runner's own space, x is the sideways offset whichever way the runner faces.
    const glm::vec3 seen = runner().transform().inverseTransformPoint(camera.transform().position());
    EXPECT_NEAR(seen.x, 0, 0.3f) << "the camera is off to one side of the runner";
    EXPECT_LT(camera.transform().position().y, runner().transform().position().y) << "the camera is not below it";
    const glm::vec3 toBody = glm::normalize(body - camera.transform().position());
    // The dot product of two unit vectors is the cosine of the angle between them, so a value
    // above cos 20°, about 0.94, means that the body is within 20 degrees of the middle of the
    // view.
    EXPECT_GT(glm::dot(toBody, camera.transform().forward()), std::cos(glm::radians(20.0f))) << "it looks away";

    // With the box gone, so that the runner does not bounce off it again.
    const korvel::Handle<korvel::Object> box = korvel::Object::find("Box");
    ASSERT_TRUE(box);
    korvel::Object::destroy(*box);
    ASSERT_TRUE(runUntil([&] { return runner().m_Grounded && runner().transform().position().y < from + 0.1f; }, 5));
    // Gives the camera time to settle after the landing before its pose is compared.
    frames(30);
    const auto near = [](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 0.05f; };
    EXPECT_TRUE(near(runner().cam->transform().localPosition(), rigAt));
    EXPECT_TRUE(near(camera.transform().localPosition(), runningAt));
    const glm::vec3 turn = camera.transform().localEulerAngles();
    // Angles wrap at 360, so the plain difference could be nearly a full turn. The remainder
    // brings it to the nearest equal angle: 359.9 against 0.1 gives -0.2, not 359.8.
    EXPECT_NEAR(std::remainder(turn.x - runningTurn.x, 360.0f), 0, 0.5f);
    EXPECT_NEAR(std::remainder(turn.y - runningTurn.y, 360.0f), 0, 0.5f);
}

} // namespace
} // namespace velmora::testing
