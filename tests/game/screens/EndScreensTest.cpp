/*
 * Plays the two end screens, win and lose, through a scene that each test starts with
 * startScreens(). What a screen reads on opening has to be in place first: stored levels and ranks
 * before the scene starts, the leaderboard reply after that and before win(). The helpers win()
 * and die() then bring the panel up, and the tests tap or call its handlers and advance the clock
 * with runFor(). Tests that loop over cases destroy the root objects and run a frame, so each
 * round starts a new scene.
 */
#include "game/run/LoadMap.h"
#include "game/run/PlayerController.h"
#include "game/screens/GameCompleted.h"
#include "game/screens/GameWaitContinue.h"
#include "game/screens/RankObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

#include <fmt/core.h>

#include <limits>

namespace velmora::testing {
namespace {

using namespace korvel;

class WinScreen : public ScreensFixture {
protected:
    WinScreen() {
        // Level 11 is the highest one won with an ordinary counter here, and winning moves on to
        // the next, so the maps have to reach past it.
        for (int level = 1; level <= 13; ++level) setMap(level, {});
    }
    GameCompleted& screen() { return *ui().m_PanelWin->get<GameCompleted>(); }
    /// Wins a level through the life cycle: the counter rises before the screen opens.
    void win(int cube) {
        // The cube is set before the win because the earning depends on it. The second that
        // follows outlasts the 0.5 given to WinGame, so the panel is open when win() returns.
        LoadMap::Instance->idFinishCube = cube;
        game().WinGame(0.5f);
        runFor(1);
    }
    // Entry i is made from its index: entry 3 is id3, Player3 with 300, 4 and 4. A row's name
    // therefore tells which entry filled it.
    static PlayerData ranking(int entries) {
        PlayerData reply;
        for (int i = 0; i < entries; ++i)
            reply.data.push_back({fmt::format("id{}", i), fmt::format("Player{}", i), "fr", 100 * i, i + 1, i + 1});
        return reply;
    }
    RankObject& row(std::size_t k) { return *screen().content->object().child(k).get<RankObject>(); }
};

TEST_F(WinScreen, PaysTheEarningOnOpeningAndTwiceMoreAfterTheRollUp) {
    GameRes::SetLevel(Level_type::Normal, 11);
    startScreens();
    win(4);
    EXPECT_TRUE(shown("m_PanelWin"));
    EXPECT_EQ(screen().m_TextMoneyEarn->text(), "+37"); // 12 + (4 + 1)^2
    EXPECT_EQ(gold(), 37);
    EXPECT_TRUE(shown("btnBonusMoney"));
    EXPECT_FALSE(shown("btnContinue"));

    // The bonus triples the figure, 3 * 37 = 111, but the label changes first and the gold follows
    // only at the end of the roll-up. The 74 still owed is paid then, once.
    screen().onBonusAd();
    EXPECT_EQ(screen().m_TextMoneyEarn->text(), "+111");
    EXPECT_TRUE(shown("btnContinue"));
    EXPECT_EQ(gold(), 37);
    runFor(1.2 + 0.5);
    // The counter on screen is strictly between 37 and 111 here, which shows that it climbs
    // instead of jumping.
    const int midway = std::stoi(ui().m_Money->text());
    EXPECT_GT(midway, 37);
    EXPECT_LT(midway, 111);
    runFor(1);
    EXPECT_EQ(gold(), 111);
    // Three more seconds prove that the finished roll-up does not pay a second time.
    runFor(3);
    EXPECT_EQ(gold(), 111);
}

TEST_F(WinScreen, AStoredLevelAtTheIntegerLimitStaysThereAndItsRewardTakesNoGold) {
    // One more than this value does not fit an int, so a win must leave both counters where they
    // are. The gold checks are lower bounds: they don't fix the earning at this level, only that
    // neither the win nor the bonus brings the balance below 1432.
    constexpr int kLargest = std::numeric_limits<int>::max();
    GameRes::SetLevel(Level_type::Common, kLargest);
    GameRes::SetLevel(Level_type::Normal, kLargest);
    GameRes::AddRes(RES_type::GOLD, 1432, "", false, 0, nullptr);
    startScreens();
    win(24);
    EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), kLargest);
    EXPECT_EQ(GameRes::LevelCommon(), kLargest);
    EXPECT_GE(screen().m_MoneyEarn, 0);
    EXPECT_GE(gold(), 1432);
    screen().onBonusAd();
    runFor(3);
    EXPECT_GE(gold(), 1432);
}

TEST_F(WinScreen, LeavingDuringTheRollUpStillPaysTheBonusOnce) {
    GameRes::SetLevel(Level_type::Normal, 11);
    startScreens();
    win(4);
    screen().onBonusAd();
    // Half a second is well inside the roll-up, which is still running after 1.7 seconds in the
    // test of the full payment. Leaving must settle the remaining 74 at once, and the five seconds
    // afterwards would expose a late second payment as 185.
    runFor(0.5);
    ASSERT_TRUE(tapWidget("btnContinue"));
    EXPECT_FALSE(shown("m_PanelWin"));
    EXPECT_EQ(gold(), 111);
    runFor(5);
    EXPECT_EQ(gold(), 111);
}

TEST_F(WinScreen, TakeSwapsTheOffersForContinueWhichBuildsTheNextLevel) {
    startScreens();
    win(0);
    ASSERT_TRUE(tapWidget("btnGetIt"));
    EXPECT_FALSE(shown("listBnt"));
    ASSERT_TRUE(tapWidget("btnContinue"));
    EXPECT_FALSE(shown("m_PanelWin"));
    EXPECT_TRUE(shown("m_MainPanel"));
    // The win raised the counter from 1 to 2 before the panel opened, so Continue only has to
    // build the level that is already stored.
    EXPECT_EQ(ui().m_Level->text(), "Level 2");
    EXPECT_EQ(game().GetStateGame(), StateGame::Ready);
}

TEST_F(WinScreen, RanksUpToAHundredShowTheRealListAndHigherOnesAMadeUpOne) {
    const struct {
        int stored;
        std::size_t row;
        // 100 is the last rank that shows the real list and 101 the first that doesn't; there the
        // player stands in row 3. A stored -1, never ranked, shows the real list too, so row 2
        // holds Player2.
        const char* name;
    } cases[] = {{100, 0, "Player0"}, {101, 3, "YOU"}, {-1, 2, "Player2"}};
    for (const auto& c : cases) {
        PlayerPrefsUtil::PlayerTopGlobal = c.stored;
        startScreens();
        // The reply belongs to the game object of this round's scene, so it can only be set after
        // startScreens(), and it must be there before the win fills the rows.
        game().rankGlobal = ranking(10);
        win(0);
        EXPECT_EQ(row(c.row).nameTxt->shownText(), c.name) << c.stored;
        EXPECT_EQ(screen().content->object().childCount(), 10U);
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(WinScreen, AShortListFillsOnlyItsRowsAndTheOwnRowIsAlwaysFilled) {
    startScreens();
    game().rankGlobal = ranking(4);
    win(0);
    EXPECT_EQ(screen().content->object().childCount(), 4U);
    EXPECT_EQ(screen().user->indexTxt->text(), "#15423"); // never ranked

    PlayerPrefsUtil::PlayerTopGlobal = 0; // what the server answers before it has ranked the player
    // Calling CheckRank() fills the open screen again, so a changed stored rank can be tested
    // without a second win.
    screen().CheckRank();
    EXPECT_EQ(screen().user->indexTxt->text(), "#15423");
}

TEST_F(WinScreen, TheMadeUpListHidesRanksAboveTheFirstAndShowsThemWhenFilledAgain) {
    PlayerPrefsUtil::PlayerTopGlobal = 500;
    startScreens();
    game().rankGlobal = ranking(10);
    // Opening the screen moves the player from 2 to 1. Row 3 is the player's own, so the three
    // rows before it would carry ranks 0, -1 and -2 and are hidden instead.
    game().topFake = 2;
    win(0);
    EXPECT_EQ(game().topFake, 1);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_FALSE(row(k).object().activeSelf()) << k;
    EXPECT_EQ(row(3).indexTxt->text(), "#1");

    // The same row objects are filled again, so a refill has to switch the hidden ones back on;
    // otherwise they would stay missing at rank 50.
    game().topFake = 50;
    screen().CheckRank();
    for (std::size_t k = 0; k < 3; ++k) EXPECT_TRUE(row(k).object().activeSelf()) << k;
}

TEST_F(WinScreen, TheMadeUpRankStartsFromTheStoredOneWhenNoListArrives) {
    PlayerPrefsUtil::PlayerTopGlobal = 5000;
    startScreens();
    game().rankGlobal = ranking(10);
    win(0);
    // The made-up rank improves on the stored 5000 by 1 to 9 places. The exact step is left open,
    // which is why the own row is compared with topFake and not with a fixed number.
    EXPECT_GE(game().topFake, 4991);
    EXPECT_LE(game().topFake, 4999);
    runFor(3);
    EXPECT_EQ(screen().user->indexTxt->text(), fmt::format("#{}", game().topFake));
}

class LoseScreen : public ScreensFixture {
protected:
    // The dead zone at (0, 0, 3) ends the run without any steering, so die() only has to start it
    // and wait.
    LoseScreen() { setMap(1, {{"DeadZone", {0, 0, 3}}}); }
    GameWaitContinue& screen() { return *ui().m_PanelLose->get<GameWaitContinue>(); }
    // Has to stay void, because ASSERT_TRUE returns without a value. A failure leaves only this
    // helper, not the test that called it.
    void die() {
        ASSERT_TRUE(tapWidget("m_TapToPlay"));
        ASSERT_TRUE(runUntil([&] { return shown("m_PanelLose"); }, 10));
    }
};

TEST_F(LoseScreen, CountsDownSixSecondsThenClosesTheOffer) {
    startScreens();
    die();
    EXPECT_EQ(screen().txtLevel->text(), "LEVEL 1");
    EXPECT_EQ(screen().txtStatus->text(), "FAILED");
    EXPECT_FALSE(Input::simulateMouseWithTouches());
    // The extra 0.05 puts the reading just past a whole second instead of on its edge.
    runFor(1.05);
    EXPECT_EQ(screen().txtTimeCountDown->text(), "5");
    EXPECT_TRUE(screen().canClickAds);
    runFor(5);
    EXPECT_EQ(screen().txtTimeCountDown->text(), "0");
    EXPECT_FALSE(screen().canClickAds);
    EXPECT_FLOAT_EQ(screen().filAmountTimeDown->fillAmount(), 0);

    EXPECT_FALSE(shown("ClickWathAdsContinue")) << "the offer is over";
    EXPECT_TRUE(shown("OfferEnded")) << "and the card says so";
    EXPECT_FALSE(shown("Ring"));
    EXPECT_TRUE(shown("btnNoThask"));
    EXPECT_EQ(RectTransform::of(screen().btnNoThask->object()).sizeDelta(),
              RectTransform::of(screen().btnWatchAds->object()).sizeDelta())
        << "no thanks is the way on, as large as the continue was";
    // The button is hidden by now, so the handler is called directly. An unchanged count shows
    // that a late call returns before it even logs the missing ad.
    const int before = logged("wait_continue_no_ads");
    screen().ClickWathAdsContinue();
    EXPECT_EQ(logged("wait_continue_no_ads"), before);
}

TEST_F(LoseScreen, WithinTheOfferAMissingAdIsLoggedAndNothingElseHappens) {
    startScreens();
    die();
    const auto wasLogged = [&] {
        for (const auto& name : events())
            if (name == "wait_continue_no_ads") return true;
        return false;
    };
    ASSERT_TRUE(tapWidget("ClickWathAdsContinue"));
    EXPECT_TRUE(wasLogged());
    EXPECT_TRUE(shown("m_PanelLose"));
}

TEST_F(LoseScreen, OpeningItAgainStartsTheCountdownAfresh) {
    for (const double shownFor : {4.0, 7.0}) { // within the offer, and after its end
        SCOPED_TRACE(shownFor);
        startScreens();
        die();
        runFor(shownFor);
        // Closing and opening reuses the same panel. After 7 seconds it has already changed to its
        // ended look, so the ring, the card and the size of the no-thanks button all have to be
        // put back along with the time.
        ui().SetLoseGame(false);
        ui().SetLoseGame(true);
        EXPECT_FLOAT_EQ(screen().timeDown, GameWaitContinue::kOfferSeconds);
        EXPECT_TRUE(shown("Ring"));
        EXPECT_FALSE(shown("OfferEnded"));
        EXPECT_NE(RectTransform::of(screen().btnNoThask->object()).sizeDelta(),
                  RectTransform::of(screen().btnWatchAds->object()).sizeDelta());
        runFor(1.05);
        EXPECT_EQ(screen().txtTimeCountDown->text(), "5");
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(LoseScreen, ARewardContinuesTheRunAndAFailedOneRebuildsTheLevel) {
    const struct {
        AD_State state;
        StateGame after;
    } cases[] = {{AD_State::AD_REWARD_OK, StateGame::GameContinue}, {AD_State::AD_REWARD_FAIL, StateGame::Ready}};
    for (const auto& c : cases) {
        startScreens();
        die();
        // Hands the ad's result straight to the handler. Either result closes the panel and turns
        // the touch simulation back on; only the state that follows differs.
        screen().onContinueAd(c.state);
        EXPECT_FALSE(shown("m_PanelLose"));
        EXPECT_EQ(game().GetStateGame(), c.after);
        EXPECT_TRUE(Input::simulateMouseWithTouches());
        for (const auto& root : engine.world().roots()) Object::destroy(root);
        frame();
    }
}

TEST_F(LoseScreen, NoThanksRebuildsTheLevel) {
    startScreens();
    die();
    // No thanks works while the offer is still counting down, not only after its end.
    ASSERT_TRUE(tapWidget("btnNoThask"));
    EXPECT_FALSE(shown("m_PanelLose"));
    EXPECT_TRUE(shown("m_MainPanel"));
    EXPECT_EQ(game().GetStateGame(), StateGame::Ready);
}

} // namespace
} // namespace velmora::testing
