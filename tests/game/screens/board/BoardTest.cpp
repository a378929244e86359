// The board mini-game played through the real app: the joystick, pick-ups, deposits, cars, the clock, the bonus,
// and leaving at any moment.
#include "game/screens/board/MoneyAutoGen.h"
#include "game/screens/board/OtherMove.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/PoolManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/game/screens/board/BoardFixture.h"

namespace velmora::testing {
namespace {

using namespace korvel;

// Adds ways to take the opponents and the traffic out of a test, to place the player directly and
// to count pooled nodes. The helpers reach into the running match, so openBoard() has to come
// first.
class SlowBoard : public BoardFixture {
protected:
    /// The opponents stand still, so that the player's own path is the test.
    void holdRivals() {
        // Speed is cleared rather than m_IsRun, because the start of the match turns m_IsRun on;
        // this way the hold also works when set during the countdown.
        for (std::size_t i = 0; i < 2; ++i) rival(i).speed = 0;
    }
    /// The cars stand still, so that the player's path is not cut by one.
    void parkCars() {
        for (auto* car : match().object().getAllInChildren<OtherMove>()) car->isMove = false;
    }
    Object& spot(int index) { return *match().m_ListMoney.at(static_cast<std::size_t>(index)); }
    void teleport(glm::vec3 to) {
        // The controller is off while the position changes, so that it does not act on the old
        // place during the jump.
        player().characterController->setEnabled(false);
        player().transform().setPosition(to);
        player().characterController->setEnabled(true);
    }
    int activeNamed(std::string_view name) {
        int count = 0;
        // Looks at direct children of the pool and skips inactive ones, since a node waiting for
        // reuse may carry the same name.
        for (const auto& child : PoolManager::Instance->pool(PoolName::BoardNodePool).object().children())
            if (child->name() == name && child->activeSelf()) ++count;
        return count;
    }
    std::string text(const Handle<Text>& label) { return label->text(); }
    // The first body answers for the whole figure: while it is kinematic the figure is animated,
    // otherwise it has gone limp. A player with no bodies counts as not limp.
    bool ragdoll() { return !player().rbRagDoll.empty() && !player().rbRagDoll.front()->isKinematic(); }
};

TEST_F(SlowBoard, TheCountdownShowsThreeTwoOneStartAndThenReleasesEveryone) {
    openBoard();
    EXPECT_EQ(text(match().m_TimeDown), "3");
    EXPECT_EQ(text(player().timeDownText), "60:");
    EXPECT_EQ(text(player().timeDownTexts), "00");
    const glm::vec3 start = player().transform().position();
    // The push lasts a second, so it does two jobs: the player must not move, and the countdown
    // must go from 3 to 2.
    steer({1, 0}, 1);
    EXPECT_EQ(player().transform().position(), start); // not yet
    EXPECT_EQ(text(match().m_TimeDown), "2");
    app().wait(1);
    EXPECT_EQ(text(match().m_TimeDown), "1");
    app().wait(1);
    EXPECT_EQ(text(match().m_TimeDown), "START");
    // START is already on the screen, but the match keeps its waiting state for this last second
    // and begins when the label goes.
    EXPECT_EQ(match()._gameState, BoardMinigame::GameState::EndTime);
    app().wait(1.05);
    EXPECT_EQ(match()._gameState, BoardMinigame::GameState::Start);
    EXPECT_FALSE(match().m_TimeDown->object().activeSelf());
    EXPECT_TRUE(rival(0).m_IsRun);
    steer({1, 0}, 0.5);
    EXPECT_GT(player().transform().position().x, start.x + 2);
    EXPECT_FALSE(player().m_TutBtn->activeSelf());
}

TEST_F(SlowBoard, CollectDepositAndGetPaidThriceWithTheBonus) {
    openBoard();
    holdRivals();
    parkCars();
    waitForStart();
    ASSERT_TRUE(walkTo(spot(0).transform().position()));
    app().wait(0.5);
    // Read from the spot, so the sums below hold for whatever it gives. With 4 units the player
    // carries 24 notes and the bar stands at 4/15; the deposit then leaves 12 notes on the pile
    // and "120$".
    const int units = spot(0).get<MoneyAutoGen>()->numMoney;
    EXPECT_EQ(player().m_MoneyEarn, units);
    EXPECT_EQ(player().m_ListMoney.size(), static_cast<std::size_t>(6 * units));
    EXPECT_FLOAT_EQ(player().m_FillBar->fillAmount(), units / 15.0f);
    EXPECT_FALSE(spot(0).activeSelf());

    ASSERT_TRUE(walkTo(player().m_BoxMoneyEarn->parent()->transform().position()));
    app().wait(0.1);
    EXPECT_EQ(player().m_MoneyEarn, 0);
    EXPECT_TRUE(player().m_ListMoney.empty());
    EXPECT_EQ(player().m_ListMoneyEarn.size(), static_cast<std::size_t>(3 * units));
    EXPECT_EQ(text(player().m_TextMoneyEarn), std::to_string(30 * units) + "$");
    // An emptied spot comes back by itself, and it does so while the match is still running.
    app().wait(5);
    EXPECT_TRUE(spot(0).activeSelf());

    const int before = gold();
    app().run("until m_BonusBtn\n");
    EXPECT_EQ(text(match().m_MoneyEarnTxt), "+" + std::to_string(30 * units));
    // The plain earnings are paid as the popup comes up, before a button is pressed.
    EXPECT_EQ(gold(), before + 30 * units);
    EXPECT_EQ(match()._gameState, BoardMinigame::GameState::EndTime);
    // The next match comes as the card's second action: a whole button, smaller, under the bonus.
    app().wait(3.1);
    ASSERT_TRUE(tappable("m_NextBtn"));
    EXPECT_FLOAT_EQ(match().m_NextBtn->object().get<Image>()->color().a, 1);
    const UiRect bonus = RectTransform::of(match().m_BonusBtn->object()).canvasRect();
    const UiRect next = RectTransform::of(match().m_NextBtn->object()).canvasRect();
    // Canvas y grows upwards, so a top edge lower than the other's bottom edge means the button
    // lies wholly beneath it.
    EXPECT_LT(next.max().y, bonus.min.y);
    EXPECT_LT(next.height(), bonus.height());
    const UiRect card = RectTransform::of(*match().m_PopupCard[0]).canvasRect();
    EXPECT_LT(card.min.y, next.min.y);
    tap("m_BonusBtn");
    watchAd();
    // The tripled sum includes what was already paid: 4 units gave 120, the label now reads
    // "+360", and the ad adds 240 to the gold.
    EXPECT_EQ(text(match().m_MoneyEarnTxt), "+" + std::to_string(90 * units));
    EXPECT_FALSE(match().m_BonusBtn->object().activeSelf());
    app().wait(2.5);
    EXPECT_EQ(gold(), before + 90 * units);

    // With the bonus taken, the next match starts at once, whole and fresh.
    app().run("until m_NextBtn\ntap m_NextBtn\n");
    EXPECT_FALSE(match().m_PopupComplete->activeSelf());
    EXPECT_EQ(text(player().timeDownText), "60:");
    EXPECT_TRUE(player().m_ListMoneyEarn.empty());
    EXPECT_EQ(text(player().m_TextMoneyEarn), "0$");
    EXPECT_EQ(player().transform().position(), glm::vec3(0));
}

// Leaves the board at two awkward moments, with the count-up running and with the ad's answer
// still to come. Both must end at three times the earnings, so the bonus is neither lost nor paid
// twice.
TEST_F(SlowBoard, TheBonusIsPaidOnceAlsoWhenTheBoardIsLeftBeforeItsRollUpEnds) {
    constexpr int kUnits = 4;
    constexpr int kEarned = BoardMinigame::kGoldPerUnit * kUnits;
    for (bool adAnswersAfterLeaving : {false, true}) {
        openBoard();
        waitForStart();
        // Banks the units directly, which spares the test the walk; the popup pays from this
        // total.
        player().m_TotalMoneyEarn = kUnits;
        const int before = gold();
        app().run("until m_BonusBtn\n");
        ASSERT_EQ(gold(), before + kEarned) << adAnswersAfterLeaving;
        if (adAnswersAfterLeaving) {
            tap("m_BackMinigame");
            // Called by hand to stand for an ad that answers once the board has been left.
            match().onBonusAd();
        } else {
            tap("m_BonusBtn");
            watchAd(); // the count-up is under way
            // Makes sure the count-up is unfinished, or leaving would have nothing left to settle.
            ASSERT_LT(gold(), before + 3 * kEarned);
            tap("m_BackMinigame");
        }
        EXPECT_EQ(gold(), before + 3 * kEarned) << adAnswersAfterLeaving;
        // The extra seconds give a count-up that outlived the board time to pay again, which the
        // last check of the pass would notice.
        app().run("until m_TapToPlay\nwait 3\n");
        // Coming back and leaving again pays nothing more.
        openBoard();
        app().wait(1);
        tap("m_BackMinigame");
        app().run("until m_TapToPlay\n");
        EXPECT_EQ(gold(), before + 3 * kEarned) << adAnswersAfterLeaving;
    }
}

TEST_F(SlowBoard, WithNothingBankedTheNextButtonIsTheOneActionAndAnInterstitialComesFirst) {
    openBoard();
    waitForStart();
    // The match clock runs for 60 seconds, so this ends just after the popup opens and before the
    // next button has appeared.
    app().wait(60.2);
    ASSERT_TRUE(match().m_PopupComplete->activeSelf());
    // Nothing was banked: the card says so, and offers no tripling of it.
    EXPECT_EQ(text(match().m_MoneyEarnTxt), "NOTHING BANKED");
    EXPECT_FALSE(match().m_BonusBtn->object().activeSelf());
    EXPECT_FALSE(match().m_NextBtn->object().activeSelf());
    app().wait(3.1);
    ASSERT_TRUE(tappable("m_NextBtn"));
    // With no bonus to offer it is the main action, in the bonus's place and of its size rather than low on the card.
    EXPECT_FLOAT_EQ(match().m_NextBtn->object().get<Image>()->color().a, 1);
    EXPECT_EQ(RectTransform::of(match().m_NextBtn->object()).anchoredPosition(),
              RectTransform::of(match().m_BonusBtn->object()).anchoredPosition());
    EXPECT_EQ(RectTransform::of(match().m_NextBtn->object()).sizeDelta(),
              RectTransform::of(match().m_BonusBtn->object()).sizeDelta());
    // The card, and the edge under it, end just under that one action, with no band left empty beneath it.
    const UiRect next = RectTransform::of(match().m_NextBtn->object()).canvasRect();
    for (const auto& part : match().m_PopupCard) {
        const UiRect card = RectTransform::of(*part).canvasRect();
        EXPECT_LT(card.min.y, next.min.y);
        // At most 80 canvas units may lie below the button. The check after it makes sure that the
        // card still reaches above the earnings text.
        EXPECT_GT(card.min.y, next.min.y - 80);
        EXPECT_GT(card.max().y, RectTransform::of(match().m_MoneyEarnTxt->object()).canvasRect().max().y);
    }
    tap("m_NextBtn");
    // An interstitial, when the pacing allows one, holds the new match until it closes.
    app().wait(2.5);
    // Whether an ad comes depends on the pacing, so both ways are accepted and the checks below
    // hold for either.
    if (tappable("StandinPatientAnswer")) app().run("tap StandinPatientAnswer\nwait 0.2\n");
    EXPECT_FALSE(match().m_PopupComplete->activeSelf());
    // The state is EndTime during the popup and the countdown alike; the visible countdown label
    // is what proves that a new match has begun.
    EXPECT_EQ(match()._gameState, BoardMinigame::GameState::EndTime);
    EXPECT_TRUE(match().m_TimeDown->object().activeSelf());

    // A match that banks something after it gets the whole card back, both actions inside it.
    waitForStart();
    // Something must be banked for the bonus to be offered. The card was shortened for the single
    // button, and this second popup shows that the change is undone.
    player().m_TotalMoneyEarn = 2;
    app().run("until m_BonusBtn\nwait 3.1\n");
    ASSERT_TRUE(tappable("m_NextBtn"));
    const UiRect under = RectTransform::of(match().m_NextBtn->object()).canvasRect();
    EXPECT_LT(under.max().y, RectTransform::of(match().m_BonusBtn->object()).canvasRect().min.y);
    for (const auto& part : match().m_PopupCard) EXPECT_LT(RectTransform::of(*part).canvasRect().min.y, under.min.y);
}

TEST_F(SlowBoard, ACarKnocksThePlayerDownDropsTheStackAndSparesItForFiveSeconds) {
    openBoard();
    holdRivals();
    waitForStart();
    // Set together with the notes to keep the two in step: 4 units at 6 notes each make 24.
    player().m_MoneyEarn = 4;
    player().start(player().GenMoney(24));
    app().wait(1);
    ASSERT_EQ(player().m_ListMoney.size(), 24u);
    // Stand in the first road just ahead of a car.
    OtherMove* car = nullptr;
    // Picks the car furthest to the left among those driving right, which leaves the most road in
    // front of it.
    for (auto* each : match().object().getAllInChildren<OtherMove>())
        if (each->m_isRight && (!car || each->transform().position().x < car->transform().position().x)) car = each;
    ASSERT_NE(car, nullptr);
    const glm::vec3 at = car->transform().position();
    // Four units ahead, but never beyond x 14: a car at -10 puts the player at -6, one at 12 puts
    // it at 14.
    teleport({std::min(at.x + 4, 14.0f), 0, at.z});
    // Counted before the hit, so notes already lying about do not enter the difference.
    const int dropped = activeNamed("MoneyFalling");
    // m_DeadByCar is true while a car can knock the player down and turns false at the hit. The
    // loop stops on that frame, or after 120, so the fallen notes are counted at once.
    for (int frame = 0; frame < 120 && player().m_DeadByCar; ++frame) app().driver().frame();
    EXPECT_EQ(activeNamed("MoneyFalling") - dropped, 3);
    app().wait(1);
    EXPECT_FALSE(player().m_DeadByCar);
    EXPECT_FALSE(player().m_IsRun);
    EXPECT_TRUE(ragdoll());
    EXPECT_TRUE(player().m_ListMoney.empty());
    EXPECT_EQ(player().m_MoneyEarn, 0);
    // Three seconds after the hit the player runs again but is still spared; two more seconds end
    // the protection.
    app().wait(2);
    EXPECT_TRUE(player().m_IsRun);
    EXPECT_FALSE(ragdoll());
    EXPECT_FALSE(player().m_DeadByCar);
    app().wait(2);
    EXPECT_TRUE(player().m_DeadByCar);
}

TEST_F(SlowBoard, TheEndOfAMatchStopsAKnockDownAndANewMatchStartsStill) {
    openBoard();
    holdRivals();
    waitForStart();
    // Leaves about 1.4 seconds on the clock, less than a knock-down takes, so the match ends while
    // the player is still on the ground.
    app().wait(58.5);
    // Hands the player a car's collider directly, so the moment of the hit does not depend on the
    // traffic.
    player().onTriggerEnter(*match().object().getAllInChildren<OtherMove>().front()->boxCollider);
    ASSERT_TRUE(ragdoll());
    app().wait(2);
    ASSERT_TRUE(match().m_PopupComplete->activeSelf());
    EXPECT_FALSE(ragdoll());
    // Waits past the time when the knock-down would have set the player running again; a recovery
    // still pending would show here.
    app().wait(3);
    EXPECT_FALSE(player().m_IsRun);
    for (std::size_t i = 0; i < 2; ++i) EXPECT_FALSE(rival(i).m_IsRun);
}

TEST_F(SlowBoard, LeavingAtAnyMomentAndComingBackGivesAWholeFreshMatch) {
    // One moment during the countdown, one just after the start and one well into play.
    const double leaveAfter[] = {1, 4.5, 12};
    for (double seconds : leaveAfter) {
        openBoard();
        app().wait(seconds);
        // Steering has no effect before the start, so only the later moments add a moved player
        // and a stack.
        if (seconds > 4) {
            steer({-1, 0.3f}, 1.2);
            // Started right before leaving, so the stack may still be growing when the board
            // closes; the next match must begin without it.
            player().start(player().GenMoney(12));
        }
        tap("m_BackMinigame");
        app().run("until m_TapToPlay\n");
        openBoard();
        EXPECT_EQ(text(match().m_TimeDown), "3") << seconds;
        EXPECT_EQ(text(player().timeDownText), "60:") << seconds;
        EXPECT_EQ(player().transform().position(), glm::vec3(0)) << seconds;
        EXPECT_TRUE(player().m_ListMoney.empty()) << seconds;
        EXPECT_FALSE(match().m_CheckReward) << seconds;
        for (const auto& each : match().m_ListMoney) EXPECT_TRUE(each->activeSelf()) << seconds;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(rival(i).transform().position(), rival(i).m_StartPos) << seconds;
            EXPECT_TRUE(rival(i).m_ListMoney.empty()) << seconds;
        }
        // Returns to the menu, where openBoard() has to begin on the next pass.
        tap("m_BackMinigame");
        app().run("until m_TapToPlay\n");
    }
}

TEST_F(SlowBoard, OpponentsReallyCollectAndPayIntoTheirHomes) {
    openBoard();
    waitForStart();
    // Ends inside the 60 second match, before a new one could clear the piles. They are added up
    // because one opponent alone may have banked nothing.
    app().wait(45);
    std::size_t piled = 0;
    for (std::size_t i = 0; i < 2; ++i) piled += rival(i).m_ListMoneyEarn.size();
    EXPECT_GT(piled, 0u);
}

TEST_F(SlowBoard, AnOpponentTakesTheNearestActiveSpotOrGoesHome) {
    openBoard();
    EnemyBot& bot = rival(0);
    bot.NearestTarget();
    // Finds the nearest spot on its own, to compare with the bot's choice. The bot is asked during
    // the countdown, while it still stands at its start and the spots of the fresh board are
    // active.
    Object* nearest = nullptr;
    for (const auto& each : match().m_ListMoney)
        if (!nearest || glm::distance(each->transform().position(), bot.transform().position()) <
                            glm::distance(nearest->transform().position(), bot.transform().position()))
            nearest = each.tryGet();
    EXPECT_EQ(bot.nextTarGet.tryGet(), nearest);
    // With no active spot left the bot has to fall back on its home, and m_CheckTarget tells the
    // two cases apart.
    for (const auto& each : match().m_ListMoney) each->setActive(false);
    bot.NearestTarget();
    EXPECT_EQ(bot.nextTarGet, bot.m_HousePos);
    EXPECT_FALSE(bot.m_CheckTarget);
}

TEST_F(SlowBoard, CarsWrapAtTheEdgesAndStopWhenTheyTouch) {
    openBoard();
    auto cars = match().object().getAllInChildren<OtherMove>();
    ASSERT_GE(cars.size(), 2u);
    OtherMove& car = *cars.front();
    // Direction and movement are both set, since the first car found may be one that drives left.
    car.m_isRight = true;
    car.m_vectorMove = {1, 0, 0};
    car.transform().setPosition({17.2f, 0, car.transform().position().z});
    app().driver().frame();
    // The car is put exactly on the opposite edge; the 0.2 it had gone too far is not carried
    // over.
    EXPECT_FLOAT_EQ(car.transform().position().x, -17);
    OtherMove& other = *cars.back();
    car.onTriggerEnter(*other.boxCollider);
    // The car that receives the contact stops, while the one it touched drives on.
    EXPECT_FALSE(car.isMove);
    EXPECT_TRUE(other.isMove);
    // Only another car stops it.
    other.onTriggerEnter(*player().characterController);
    EXPECT_TRUE(other.isMove);
}

TEST_F(SlowBoard, TheClockReadsSecondsAndHundredthsAndTurnsRedInTheLastTen) {
    // The clock counts hundredths of a second: 6000 is a full minute and 999 reads "09:99".
    // Exactly ten seconds is not yet red; the colour changes one hundredth later.
    const struct {
        float clock;
        const char* seconds;
        const char* hundredths;
        bool red;
    } cases[] = {
        {6000, "60:", "00", false}, {1000, "10:", "00", false}, {999, "09:", "99", true}, {0, "00:", "00", true}};
    openBoard();
    for (const auto& c : cases) {
        player().UpdateClock(c.clock);
        EXPECT_EQ(text(player().timeDownText), c.seconds) << c.clock;
        EXPECT_EQ(text(player().timeDownTexts), c.hundredths) << c.clock;
        // Red is recognised by a green part of zero, which the normal colour does not have.
        EXPECT_EQ(player().timeDownText->color().g == 0, c.red) << c.clock;
    }
}

} // namespace
} // namespace velmora::testing
