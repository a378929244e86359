/*
 * Checks the choices a player makes at the finish: stopping the power bar's needle, paying notes
 * into the items of the building board, and leaving the board with its Done button. The bar and
 * the items take their settings and progress from stored preferences, so the tests write those
 * before they create the object. Objects are put together while inactive and switched on when
 * complete. The fixture starts a plain level first, which gives the board tests a runner and a
 * game to win.
 */
#include "game/run/finish/BuildingFinishBoard.h"
#include "game/run/finish/ItemBuildingFinish.h"
#include "game/run/finish/PowerBar.h"
#include "platform/io/Prefs.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/RectTransform.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/run/RunFixture.h"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using korvel::Handle;
using korvel::Object;

class FinishChoices : public RunFixture {
protected:
    FinishChoices() {
        setMap(1, {{"Ground", {0, 0, 0}}, {"IsWin", {0, 0, 80}}, {"SUPERFINISH", {0, 0, 80}}});
        startScene();
    }
    PowerBar& powerBar(std::string_view speeds = {}) {
        // Written on every call, so the speeds given to one bar don't carry over to the next one
        // in the same test.
        korvel::PlayerPrefsBase::Instance().setString("cf_speed_powerbar", speeds);
        Handle<Object> panel = Object::create("powerBar");
        panel->setActive(false);
        auto& bar = panel->add<PowerBar>();
        panel->setActive(true);
        return bar;
    }
};

TEST_F(FinishChoices, TheNeedleStopsInTheZoneOfItsDirectionAndRunsOnPastAnEdge) {
    // Option 1 lies at both ends of the dial, 2 in the centre and 3 between them. Close to an edge
    // the direction decides: at 22 a needle heading for the end runs on to 25 in zone 3, and one
    // heading back runs to 20 in zone 2. Well inside a zone it stays where it is, which kNoSnap
    // reports.
    const struct {
        float angle;
        bool towardEnd;
        int option;
        float snap;
    } cases[] = {{-53, true, 3, -50},  {-53, false, 1, -56}, {-60, true, 1, PowerBar::kNoSnap},
                 {22, false, 2, 20},   {22, true, 3, 25},    {0, true, 2, PowerBar::kNoSnap},
                 {-20, false, 3, -24}, {55, true, 1, 57},    {60, false, 1, PowerBar::kNoSnap}};
    for (const auto& c : cases) {
        const PowerBar::Choice choice = PowerBar::choose(c.angle, c.towardEnd);
        EXPECT_EQ(choice.option, c.option) << c.angle << " " << c.towardEnd;
        EXPECT_EQ(choice.snap, c.snap) << c.angle << " " << c.towardEnd;
    }
    PowerBar& bar = powerBar();
    bar.currentPoint = -53;
    bar.isRight = true;
    bar.StopRotate();
    bar.StopRotate(); // later taps are ignored
    // Time enough to run from -53 to -50 but not for the panel to close; the next wait brings the
    // total to 0.8 seconds, past the half second.
    runFor(0.3);
    EXPECT_EQ(bar.m_OptionNum, 3);
    EXPECT_EQ(bar.currentPoint, -50) << "ran on into the zone";
    EXPECT_EQ(bar.m_IsStop, 2);
    runFor(0.5);
    EXPECT_FALSE(bar.object().activeSelf()) << "the panel closes half a second after the tap";
}

TEST_F(FinishChoices, SpeedOverridesMustRiseFromTwentyAndUnreadableOnesAreLogged) {
    // The first text is the lowest that passes: it starts at exactly 20 and each speed is above
    // the one before.
    const struct {
        const char* text;
        float v3;
    } cases[] = {{"20,21,22,23", 23},
                 {"19,130,420,500", 500},
                 {"120,130,130,500", 500},
                 {"120,130,420", 500},
                 {"120,130,4x0,500", 500}};
    for (const auto& c : cases) {
        PowerBar& bar = powerBar(c.text);
        EXPECT_EQ(bar.v3, c.v3) << c.text;
        bar.currentPoint = 0;
        // Despite its name, this call is what sets the speed from the needle's current angle.
        bar.GetBonusMoney();
        EXPECT_EQ(bar.speed, c.v3) << c.text << ": the middle runs at v3";
    }
    // Only the text with a letter inside a number is logged. The one with three speeds falls back
    // to 500 without a line.
    EXPECT_EQ(logged("korvelsdk: getcfSpeed="), 1);
    PowerBar& bar = powerBar();
    // Without an override the needle is slowest at the ends and fastest in the middle, the same on
    // both sides: 130 at -52.5 and at 52.5.
    for (const auto& [angle, speed] :
         {std::pair{-76.0f, 120.0f}, {-52.5f, 130.0f}, {-25.0f, 420.0f}, {52.5f, 130.0f}}) {
        bar.currentPoint = angle;
        bar.GetBonusMoney();
        EXPECT_NEAR(bar.speed, speed, 1e-3f) << angle;
    }
}

TEST_F(FinishChoices, ChoosingTheCentreOnceMakesEveryLaterNeedleFaster) {
    PowerBar& first = powerBar();
    first.currentPoint = 0;
    first.GetBonusMoney();
    EXPECT_EQ(first.speed, 500);
    first.StopRotate();
    runFor(0.6);
    ASSERT_EQ(first.m_OptionNum, 2);
    EXPECT_EQ(korvel::PlayerPrefsUtil::CountSpin5, 1);
    // Neither of these bars is stopped, so the count stays at one. Both run at 500 * 1.05 = 525,
    // which shows that the gain isn't applied again for each new bar.
    for (int later = 0; later < 2; ++later) {
        PowerBar& bar = powerBar();
        bar.currentPoint = 0;
        bar.GetBonusMoney();
        EXPECT_NEAR(bar.speed, 525, 1e-3f) << later;
    }
}

/// An item of the board around the runner's feet.
ItemBuildingFinish& itemUnderRunner(int id, bool tenis) {
    Handle<Object> slot = Object::create("Slot");
    // The inactive parent holds the item back until its id and kind are set; the id picks the
    // stored values and both bear on the price.
    slot->setActive(false);
    Handle<Object> holder = Object::create("Item", slot);
    box(*holder, {4, 3, 4}, {0, 1.5f, 0}, true);
    auto& item = holder->add<ItemBuildingFinish>();
    item.m_IDItem = id;
    item.m_IsTenis = tenis;
    slot->setActive(true);
    return item;
}

TEST_F(FinishChoices, PaymentsLevelAnItemUpAndTheOverpaymentIsLost) {
    // Twelve notes are worth 120, so ten each. The first five bring 980 to 1030, which fills the
    // price of 1000, raises the level and drops the extra 30. The seven notes left pay 70 towards
    // the next price of 1500.
    korvel::Prefs::current().setInt("curr_money_building_0", 980);
    for (int i = 0; i < 12; ++i) runner().addNote();
    runner().UpdateMoney(120);
    runner().EnableControl(); // standing, with its capsule on
    ItemBuildingFinish& item = itemUnderRunner(0, false);
    EXPECT_EQ(item.m_PriceItem, 1000);
    // Money moves on every third physics step that the runner stays: the first payment of five notes.
    ASSERT_TRUE(runUntil([&] { return notes() < 12; }, 0.5));
    EXPECT_EQ(item.LevelItemBuilding(), 1);
    EXPECT_EQ(item.CurrMoney(), 0) << "the 30 beyond the price are gone";
    EXPECT_EQ(item.m_PriceItem, 1500);
    EXPECT_EQ(notes(), 7);
    runFor(1);
    EXPECT_EQ(item.CurrMoney(), 70) << "the rest was paid in, and lasts";
    EXPECT_EQ(korvel::Prefs::current().getInt("curr_money_building_0"), 70);
    EXPECT_EQ(notes(), 0);
    EXPECT_EQ(runner().m_MoneyEarn, 0) << "each note lowers the money as it lands";

    ItemBuildingFinish& court = itemUnderRunner(2, true);
    EXPECT_EQ(court.m_PriceItem, 3000);
    EXPECT_EQ(court.m_MaxLevel, 1);
}

TEST_F(FinishChoices, AStoredLevelOutsideTheItemsLevelsReadsAsTheNearestOne) {
    const struct {
        int stored;
        bool tenis;
        int level;
    } cases[] = {{7, false, 3}, {-2, false, 0}, {2, true, 1}};
    for (const auto& c : cases) {
        // The number at the end of each key is the item's id, so it has to match the m_IDItem set
        // below.
        korvel::Prefs::current().setInt("level_item_building_1", c.stored);
        korvel::Prefs::current().setInt("curr_money_building_1", 0);
        Handle<Object> holder = Object::create("Item");
        holder->setActive(false);
        auto& item = holder->add<ItemBuildingFinish>();
        item.m_IDItem = 1;
        item.m_IsTenis = c.tenis;
        for (int i = 0; i < 3; ++i) {
            item.m_ModelsItem.emplace_back(Object::create("Look", holder));
            item.m_StarsObj.emplace_back(&korvel::makeUiObject("Star", holder, {1, 1}));
        }
        // Switched on last, when the looks and stars are in their lists, because the checks below
        // read the result with no frame run in between.
        holder->setActive(true);
        EXPECT_EQ(item.LevelItemBuilding(), c.level) << c.stored;
        const bool full = c.level == item.m_MaxLevel;
        if (!full) {
            EXPECT_EQ(item.m_PriceItem, ItemBuildingFinish::priceOf(c.level, 1)) << "a price to pay into";
        }
        // A full item has no look of its own level and keeps the last one: level 3 of 3 shows look
        // 2, and a court at level 1 of 1 shows look 0.
        const int look = full ? item.m_MaxLevel - 1 : c.level;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(item.m_ModelsItem[i]->activeSelf(), i == look) << c.stored << " look " << i;
            auto& star = *item.m_StarsObj[i];
            ASSERT_EQ(star.object().activeSelf(), i < c.level) << c.stored << " star " << i;
            if (i < c.level) {
                // Stars stand one unit apart around zero: three lie at -1, 0 and 1, and a single
                // one at 0.
                EXPECT_EQ(star.anchoredPosition().x, static_cast<float>(i) - 0.5f * static_cast<float>(c.level - 1))
                    << "the row of stars stays centred";
            }
        }
        // The next case reuses the same id and keys, so this item goes first.
        Object::destroy(holder);
    }
}

TEST_F(FinishChoices, DoneWinsOnceAndOnlyWithARunnerOnTheBoard) {
    Handle<Object> entrance = Object::create("Entrance");
    auto& board = entrance->add<BuildingFinishBoard>();
    board.DoneClick();
    EXPECT_NE(game().m_StateGame, StateGame::GameWin) << "nobody is on the board yet";
    board.playerCtrl = runner();
    for (int i = 0; i < 7; ++i) runner().addNote();
    board.DoneClick();
    EXPECT_EQ(game().m_StateGame, StateGame::GameWin);
    EXPECT_EQ(notes(), 0);
    // Winning lets go of the runner, which puts the board back in the state where the first click
    // did nothing.
    EXPECT_FALSE(board.playerCtrl);
    const auto wins = [&] {
        const auto names = events();
        return std::count(names.begin(), names.end(), "level_001_win");
    };
    EXPECT_EQ(wins(), 1);
    board.DoneClick();
    EXPECT_EQ(wins(), 1) << "a second click finds the board done";
}

} // namespace
} // namespace velmora::testing
