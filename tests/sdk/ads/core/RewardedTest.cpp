/*
 * Runs the rewarded flow from the request through the network's states to the close, with the
 * interval and the preload that follow. A test gives the scripted iron or admob adapter an ad with
 * load(), asks through showGift, and plays the network's part with finish(), whose states reach
 * the Recorder. showGift answers 0 when a show starts and a negative number when it refuses. Part
 * of the work is done later, so time has to run between the steps.
 */
#include "tests/sdk/ads/core/AdsFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

namespace korvel::testing {
namespace {

using Slot = ScriptedAdapter::Slot;
using enum AD_State;

class AdsRewarded : public AdsFixture {
protected:
    void SetUp() override {
        start({true, true, false}, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
    }
};

TEST_F(AdsRewarded, ShowsRewardsClosesAndKeepsItsInterval) {
    iron->load(Slot::Gift);
    Recorder recorder;
    ASSERT_EQ(showGift(recorder.cb()), 0);
    iron->finish({AD_SHOW, AD_REWARD_OK, AD_CLOSE});
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
    runFor(0.3);
    EXPECT_EQ(ads().count4AdShowing(), 0);
    EXPECT_EQ(events("show_ads_reward_3"), 1);
    // The first show used up the ad. With a new one loaded, the -1 below can come from the
    // interval alone.
    iron->load(Slot::Gift);
    iron->calls.clear();
    // 0.3 + 3.7 = 4.0 s after the close is still too early; one more second makes 5.0 s and the
    // show starts.
    runFor(3.7);
    EXPECT_EQ(showGift(nullptr), -1) << "4 s after the close";
    EXPECT_EQ(iron->count("loadGift gift_default"), 1) << "too early preloads";
    runFor(1.0);
    EXPECT_EQ(showGift(nullptr), 0);
}

TEST_F(AdsRewarded, RefusalsAnswerNegativeAndNeverCallBack) {
    Recorder recorder;
    // 11 is 15 without the bit of value 4; with that bit off, rewarded shows are refused before
    // loading is looked at.
    ads().editConfig().maskAdsStatus = 11;
    EXPECT_EQ(showGift(recorder.cb()), -4);
    ads().editConfig().maskAdsStatus = 15;
    EXPECT_EQ(showGift(recorder.cb()), -2) << "nothing loaded";
    iron->load(Slot::Gift);
    ads().setIsAdsShowing(true);
    ads().showing().markStart(AdsHelper::nowReal());
    EXPECT_EQ(showGift(recorder.cb()), -3);
    ads().setCountGiftShowOfDay(0);
    // A start time of 0 makes the running show count as long past, so it no longer blocks with -3
    // and the day's count of 0 gives the answer.
    ads().showing().markStart(0);
    EXPECT_EQ(showGift(recorder.cb()), -1);
    // Longer than the three-second watch for a missing end, so a late callback would be caught
    // too.
    runFor(4.0);
    EXPECT_TRUE(recorder.states.empty());
}

TEST_F(AdsRewarded, AMissingEndIsReportedOnceAfterThreeSecondsWithoutClosing) {
    iron->load(Slot::Gift);
    Recorder recorder;
    ASSERT_EQ(showGift(recorder.cb()), 0);
    iron->finish({AD_SHOW});
    runFor(3.1);
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_SHOW_MISS_CB}));
    EXPECT_EQ(ads().count4AdShowing(), 1) << "a missing end is no close";
    // AD_SHOW alone left the show open in the adapter, so this reaches the same callback. The real
    // end is still passed on after the miss, and the second wait shows that the miss is not
    // reported again.
    iron->finish({AD_REWARD_FAIL, AD_CLOSE});
    runFor(3.1);
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_SHOW_MISS_CB, AD_REWARD_FAIL, AD_CLOSE}));
}

TEST_F(AdsRewarded, NoRewardWithoutTheNetworksAndNoneAfterTheClose) {
    iron->load(Slot::Gift);
    Recorder recorder;
    ASSERT_EQ(showGift(recorder.cb()), 0);
    iron->finish({AD_SHOW_FAIL});
    runFor(3.5);
    EXPECT_EQ(recorder.states, std::vector{AD_SHOW_FAIL}) << "a failed show closes before the watch runs";
}

TEST_F(AdsRewarded, AdMobsHighPriorityAdJumpsTheQueueAndPushesBackTheNextInterstitial) {
    ads().setStatusLogicIron(1);
    ads().editConfig().fullDeltaTime4Gift = 60'000;
    iron->load(Slot::Gift);
    // The value 2 marks a high-priority ad. It wins over iron's loaded ad, and the event name ends
    // in "_high".
    admob->load(Slot::Gift, 2);
    Recorder recorder;
    ASSERT_EQ(showGift(recorder.cb()), 0);
    EXPECT_EQ(admob->count("showGift gift_default"), 1);
    EXPECT_EQ(events("show_ads_reward_0_high"), 1);
    admob->finish({AD_SHOW, AD_REWARD_OK, AD_CLOSE});
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
    EXPECT_NE(ads().full().checkShowFull("full_win", false, 5, true), InterstitialFlow::FullCheck::Due)
        << "the next interstitial waits 60 s";
    runFor(61.0);
    EXPECT_EQ(ads().full().checkShowFull("full_win", false, 5, true), InterstitialFlow::FullCheck::Due);
}

TEST_F(AdsRewarded, TheRotationIndexMovesOncePerRotationAttempt) {
    auto& config = ads().editConfig();
    // In the first show, 3 (iron) has no ad and 0 (admob) has one, so the index goes 0, 1, 0. In
    // the second, iron answers at the first step and the index stops at 1. The empty
    // giftStepShowRe leaves the rotation as the one list to try.
    config.giftStepShowCircle = {3, 0};
    config.giftStepShowRe = {};
    admob->load(Slot::Gift);
    ASSERT_EQ(showGift(nullptr), 0);
    EXPECT_EQ(ads().gift().idxGiftShowCircle(), 0) << "3 then 0: two steps wrap";
    admob->finish({AD_CLOSE});
    runFor(6.0);
    iron->load(Slot::Gift);
    ASSERT_EQ(showGift(nullptr), 0);
    EXPECT_EQ(ads().gift().idxGiftShowCircle(), 1);
}

TEST_F(AdsRewarded, TheFirstUnfilledRequestStopsAskingAdMobDirectly) {
    EXPECT_EQ(showGift(nullptr), -2);
    EXPECT_FALSE(ads().gift().isFirstShowGift());
    EXPECT_EQ(events("show_ads_reward_first_notok"), 1);
    admob->calls.clear();
    // iron's failure makes the walk go on to admob. A direct request on top of that would make the
    // count 2.
    iron->script(Slot::Gift).fill = false;
    ads().loadGift4ThisTurn("gift_default", 3, nullptr);
    runFor(0.5);
    EXPECT_EQ(admob->count("loadGift gift_default"), 1) << "only its own turn of the walk";
}

TEST_F(AdsRewarded, APreloadTriesEachNetworkOnce) {
    iron->script(Slot::Gift).fill = false;
    admob->script(Slot::Gift).fill = false;
    Recorder recorder;
    // Gets past the first request, which would also ask admob directly and upset the count of one.
    AdsStaging::giftShownBefore(ads());
    ads().loadGift4ThisTurn("default", 3, recorder.cb());
    runFor(0.5);
    EXPECT_EQ(recorder.states, std::vector{AD_LOAD_FAIL});
    EXPECT_EQ(iron->count("loadGift gift_default"), 1);
    EXPECT_EQ(admob->count("loadGift gift_default"), 1);
}

TEST_F(AdsRewarded, APreloadThatASecondOneReplacesHearsOneFailure) {
    AdsStaging::giftShownBefore(ads());
    Recorder first, second;
    ads().loadGift4ThisTurn("default", 3, first.cb());
    // No frame has run yet, so the first preload is still waiting for its answer when this one
    // takes its place.
    ads().loadGift4ThisTurn("default", 3, second.cb());
    runFor(0.5);
    EXPECT_EQ(first.states, std::vector{AD_LOAD_FAIL});
    EXPECT_EQ(second.states, std::vector{AD_LOAD_OK});
    runFor(2);
    EXPECT_EQ(first.states.size(), 1u) << "once";
}

} // namespace
} // namespace korvel::testing
