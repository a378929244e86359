/*
 * Checks the stock game: the chart that draws itself, buying and selling along it, the closing
 * sale and the limit on free games. Some tests tap through a whole game with the clock running;
 * others set m_ValueStock by hand and call the trades directly, so the sums can be worked out
 * exactly. Gold, m_BuyTotal and m_SellTotal are compared with each other throughout, since a game
 * may change the balance by their difference alone.
 */
#include "game/screens/UpdateStock.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "tests/game/screens/ScreensFixture.h"

#include <climits>
#include <cmath>
#include <fmt/core.h>

namespace velmora::testing {
namespace {

using namespace korvel;

class StockChart : public ScreensFixture {
protected:
    // At noon a whole game fits in long before midnight, and the countdown to the next free games
    // reads an even 12:00:00.
    StockChart() {
        setMap(1, {});
        clock.setUnixMillis(kStartUnixMillis + 43'200'000); // noon, away from the midnight refill
    }

    UpdateStock& stock() { return *ui().stockPanel->get<UpdateStock>(); }
    static void setGold(int amount) { GameRes::AddRes(RES_type::GOLD, amount - gold(), "test", false, 0, nullptr); }
};

TEST_F(StockChart, AGameDrawsItselfTradesAndPaysWhatWasSold) {
    setGold(2000);
    startScreens();
    ASSERT_TRUE(tapWidget("m_BtnStock"));
    EXPECT_TRUE(shown("stockPanel"));
    EXPECT_EQ(stock().m_FreeStockTxt->text(), "3");
    // Before PLAY the chart shows the price a game starts at, and nothing is held.
    EXPECT_TRUE(shown("m_LinePrice"));
    EXPECT_EQ(stock().m_PriceTxt->text(), "441");
    EXPECT_EQ(stock().m_HoldTxt->text(), "0");
    // The area under the price reaches the price line, before the game and as the price moves.
    const auto areaMeetsLine = [&] {
        EXPECT_FLOAT_EQ(stock().m_PriceArea->sizeDelta().y, stock().m_LinePrice->anchoredPosition().y);
    };
    areaMeetsLine();
    ASSERT_TRUE(tapWidget("m_BtnFreeStock"));
    EXPECT_TRUE(stock().m_IsStart);
    EXPECT_FALSE(shown("m_BtnFreeStock"));
    runFor(1);
    // Each purchase spends 500 gold, so two of them take 2000 down to 1000.
    ASSERT_TRUE(tapWidget("m_BuyBtn"));
    ASSERT_TRUE(tapWidget("m_BuyBtn"));
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(stock().m_BuyMoneyTxt->text(), "1000");
    EXPECT_TRUE(shown("m_LineBuy"));
    // The holding is shown at the present price, rounded to whole gold, and not at what was paid
    // for it.
    EXPECT_EQ(stock().m_HoldTxt->text(), std::to_string(std::lround(stock().m_SharesNum * stock().m_ValueStock)));
    runFor(4);
    areaMeetsLine();
    EXPECT_GT(stock()._i, 10); // the chart draws as it runs
    // Segments fill one after the other: about five seconds in, the first is full and number 30
    // has not begun.
    EXPECT_FLOAT_EQ(stock().m_listPoint[0]->fillAmount(), 1);
    EXPECT_FLOAT_EQ(stock().m_listPoint[30]->fillAmount(), 0);
    ASSERT_TRUE(tapWidget("m_SellBtn"));
    const int afterSale = gold();
    EXPECT_EQ(afterSale - 1000, stock().m_SellTotal);
    // Buys once more so that shares are still held at the end and the automatic sale has something
    // to sell.
    ASSERT_TRUE(tapWidget("m_BuyBtn"));
    runFor(7);
    EXPECT_FALSE(stock().m_IsStart);
    EXPECT_TRUE(shown("ResultPopup"));
    // With 1500 spent and 1380 returned, d is -120: the balance is 1880 and the popup reads
    // "-120$" and "You Lost". A d of 0 counts as earned and reads "+0$".
    const int d = stock().m_SellTotal - stock().m_BuyTotal;
    EXPECT_EQ(gold(), 2000 + d); // the shares held at the end were sold for the player
    EXPECT_EQ(stock().money->text(), d < 0 ? fmt::format("{}$", d) : fmt::format("+{}$", d));
    EXPECT_EQ(stock().youEarn->text(), d < 0 ? "You Lost" : "You Earn");
    EXPECT_EQ(PlayerPrefsUtil::CountXnStock, 2);
    ASSERT_TRUE(tapWidget("okBtn")); // the first closing never waits for an interstitial
    EXPECT_FALSE(shown("ResultPopup"));
    EXPECT_EQ(PlayerPrefsUtil::CountShowAdStock, 1);
    EXPECT_EQ(stock().m_FreeStockTxt->text(), "2");
    ASSERT_TRUE(tapWidget("m_CloseBtn"));
    EXPECT_FALSE(shown("stockPanel"));

    for (const auto& root : engine.world().roots()) Object::destroy(root);
    frame();
    startScreens();
    ui().OpenStock();
    frame();
    EXPECT_EQ(stock().m_FreeStockTxt->text(), "2");
    EXPECT_EQ(gold(), 2000 + d);
}

// The menu points at the chart from level 3 until it is opened; the games of that first opening only rise, later ones
// may fall again.
TEST_F(StockChart, TheHintFromLevelThreeLeadsToARisingFirstGame) {
    setGold(5000);
    startScreens();
    // FirstTutStock counts the steps of the hint: 0 before level 3, 1 while it shows, 2 during the
    // first opening, 3 from the second opening on.
    EXPECT_EQ(PlayerPrefsUtil::FirstTutStock, 0);
    EXPECT_FALSE(shown("m_TutStock"));

    for (const auto& root : engine.world().roots()) Object::destroy(root);
    frame();
    setMap(3, {});
    GameRes::SetLevel(Level_type::Normal, 3);
    startScreens();
    EXPECT_EQ(PlayerPrefsUtil::FirstTutStock, 1);
    EXPECT_TRUE(shown("m_TutStock"));
    ASSERT_TRUE(tapWidget("m_BtnStock"));
    EXPECT_FALSE(shown("m_TutStock"));
    EXPECT_EQ(PlayerPrefsUtil::FirstTutStock, 2);
    ASSERT_TRUE(tapWidget("m_BtnFreeStock"));
    // A reference to the panel's own points, so the loop further down sees each new chart that
    // RandomStock() makes.
    const auto& points = stock().points();
    for (int k = 1; k <= UpdateStock::kSegments; ++k) EXPECT_GE(points[k].y, points[k - 1].y) << k;
    ASSERT_TRUE(tapWidget("m_CloseBtn"));

    ASSERT_TRUE(tapWidget("m_BtnStock"));
    EXPECT_EQ(PlayerPrefsUtil::FirstTutStock, 3);
    // A single random chart might happen to rise all the way, so up to five are drawn and one
    // falling step is enough.
    bool fell = false;
    for (int game = 0; game < 5 && !fell; ++game) {
        stock().RandomStock();
        for (int k = 1; k <= UpdateStock::kSegments; ++k) fell = fell || points[k].y < points[k - 1].y;
    }
    EXPECT_TRUE(fell);
    // Reaching a further level must not bring the hint back once the chart has been opened.
    ui().SetLevel(4, true);
    EXPECT_FALSE(shown("m_TutStock"));
}

TEST_F(StockChart, TheChartStaysInItsRange) {
    startScreens();
    ui().OpenStock();
    frame();
    // The charts are random, so fifty are drawn to test the limits: the first step ends between
    // 401 and 500, and no point leaves 0 to kHighest.
    for (int game = 0; game < 50; ++game) {
        stock().RandomStock();
        const auto& points = stock().points();
        EXPECT_GE(points[1].y, 401);
        EXPECT_LE(points[1].y, 500);
        for (const auto& p : points) {
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, UpdateStock::kHighest);
        }
    }
}

TEST_F(StockChart, TradesFollowThePriceAndNeverWrapOrOutliveTheGame) {
    setGold(1000);
    startScreens();
    ui().OpenStock();
    frame();
    // No frame runs after this, so the price stays at whatever the test sets and the sums are
    // exact.
    stock().StartStock();
    stock().m_ValueStock = 250;
    // At 250 a purchase of 500 gold gives 2 shares, so two purchases give 4 and use up the 1000
    // gold. Sold at 400 they bring 1600.
    stock().BuyShares();
    stock().BuyShares();
    EXPECT_FLOAT_EQ(stock().m_SharesNum, 4);
    EXPECT_EQ(gold(), 0);
    stock().m_ValueStock = 400;
    stock().SellShares();
    EXPECT_EQ(gold(), 1600);

    // The number of shares is the stake divided by the price, so a price of 0 has no result and
    // the gold must stay untouched.
    stock().m_ValueStock = 0; // nothing bought at a price of 0
    stock().BuyShares();
    EXPECT_EQ(gold(), 1600);

    // 500 gold at 0.0001 buys 5,000,000 shares, worth 4,000,000,000 at 800. That is more than an
    // int can hold, so both the balance and the sale total must stop at INT_MAX instead of
    // wrapping.
    stock().m_ValueStock = 0.0001f;
    stock().BuyShares();
    stock().m_ValueStock = 800;
    stock().SellShares();
    EXPECT_EQ(gold(), INT_MAX);
    EXPECT_EQ(stock().m_SellTotal, INT_MAX);

    stock()._i = UpdateStock::kSegments; // the automatic sale is done; the game ends next frame
    stock().BuyShares();
    EXPECT_EQ(gold(), INT_MAX);
    // Three purchases of 500 went through; those at price 0 and after the last segment added
    // nothing.
    EXPECT_EQ(stock().m_BuyTotal, 1500);
}

// One gold short of the 500 a purchase costs. The refused start must not use up a free game, so
// the count stays at 3.
TEST_F(StockChart, WithoutFiveHundredGoldNothingStartsAndTheWarningShows) {
    setGold(499);
    startScreens();
    ui().OpenStock();
    frame();
    ASSERT_TRUE(tapWidget("m_BtnFreeStock"));
    EXPECT_FALSE(stock().m_IsStart);
    EXPECT_TRUE(shown("warning"));
    runFor(2.1);
    EXPECT_FALSE(shown("warning"));
    EXPECT_EQ(PlayerPrefsUtil::CountXnStock, 3);
}

TEST_F(StockChart, UsedUpGamesOfferAnAdUntilMidnight) {
    PlayerPrefsUtil::CountXnStock = 0;
    // Marks the used-up games as today's, so opening the panel does not refill them.
    PlayerPrefsUtil::DayStock = 20261229;
    startScreens();
    ui().OpenStock();
    frame();
    EXPECT_TRUE(shown("m_BtnAdsStock"));
    EXPECT_FALSE(shown("m_BtnFreeStock"));
    EXPECT_EQ(stock().m_TimeFreeStockTxt->text(), "12:00:00");
    clock.setUnixMillis(kStartUnixMillis + 86'399'000);
    frame();
    EXPECT_EQ(stock().m_TimeFreeStockTxt->text(), "00:00:01");
    // Crosses midnight with the panel open: the count returns to 3 and the free button replaces
    // the one for the ad.
    runFor(1.1);
    EXPECT_EQ(PlayerPrefsUtil::CountXnStock, 3);
    EXPECT_TRUE(shown("m_BtnFreeStock"));
}

} // namespace
} // namespace velmora::testing
