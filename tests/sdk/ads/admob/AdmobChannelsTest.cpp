#include "sdk/core/PlayerPrefsBase.h"
#include "tests/sdk/ads/admob/AdmobFixture.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

class AdmobChannels : public AdmobFixture {};

TEST_F(AdmobChannels, TheSecondChannelTakesItsStoredListAndAnswersOnItsOwnPluginObject) {
    // Stored before build(), because the channel reads its list while its tables are being set up.
    // Names joined by a semicolon share one entry, so both "full_splash" and "full_img" lead to
    // this id.
    PlayerPrefsBase::Instance().setString(AdsAdmobMyLow::kStoredPlacements,
                                          "full_splash;full_img,-1,ca-app-pub-1000000000000002/0000000001");
    build();
    EXPECT_EQ(admobPlugin.objectCount(), 2u) << "each channel has a plugin object of its own";
    ASSERT_NE(lower->dicPLFull.find("full_img"), nullptr);
    EXPECT_NE(lower->dicPLFull.find("full_2_default"), nullptr) << "the second unit's default follows full_default";

    // Both channels load at the same time with a recorder each, so an answer that went to the
    // wrong channel would show up in the other list.
    Recorder first, second;
    admob->loadFull("full_splash", first.cb());
    lower->loadFull("full_img", second.cb());
    frames(2);
    EXPECT_EQ(first.states, std::vector<S>{S::AD_LOAD_OK});
    EXPECT_EQ(second.states, std::vector<S>{S::AD_LOAD_OK});
    Recorder show;
    ASSERT_TRUE(lower->showFull("full_img", 0, false, show.cb()));
    runFor(3.0);
    EXPECT_EQ(show.states, (std::vector<S>{S::AD_SHOW, S::AD_CLOSE}));
    // The second channel counts its impressions under a name ending in 10; the first channel's
    // counter, ending in 0, must not move.
    EXPECT_EQ(events("show_ads_full_imp_10"), 1);
    EXPECT_EQ(events("show_ads_full_imp_0"), 0);
    EXPECT_EQ(admob->getFullLoaded("full_splash"), 1) << "the first channel's ad is untouched";
}

TEST_F(AdmobChannels, TheSecondChannelsRetryBelongsToTheRecordItWasPostedFor) {
    PlayerPrefsBase::Instance().setString(AdsAdmobMyLow::kStoredPlacements,
                                          "full_img,-1,ca-app-pub-1000000000000002/0000000001");
    build();
    // One failure is queued, so it meets the first load; the load of "full_img" finds the queue
    // empty and succeeds.
    admobPlugin.loads().push(StandinOutcome::Failure);
    Recorder failing, other;
    lower->loadFull("full_default", failing.cb());
    runFor(0.5); // its one floor failed; the retry waits its second
    lower->loadFull("full_img", other.cb());
    runFor(1.5);
    // Two seconds have passed since the failing load began, which covers its one-second wait. Both
    // records must have their own answer by now, one success and one failure.
    EXPECT_EQ(other.states, std::vector<S>{S::AD_LOAD_OK});
    EXPECT_EQ(failing.states, std::vector<S>{S::AD_LOAD_FAIL}) << "another record's load leaves this retry standing";
}

TEST_F(AdmobChannels, TheDisabledAdapterRefusesAtOnce) {
    build();
    const struct {
        const char* name;
        std::function<bool(AdCallBack)> request;
        std::vector<S> answer;
    } cases[] = {
        {"banner show",
         [&](AdCallBack cb) { return disabled->showBanner("bn_default", 1, -2, 0, cb, 0, false); },
         {S::AD_LOAD_FAIL}},
        {"interstitial load",
         [&](AdCallBack cb) {
             disabled->loadFull("full_default", cb);
             // The load returns nothing, so the wrapper gives false to fit the shared check below.
             return false;
         },
         {S::AD_LOAD_FAIL}},
        {"interstitial show", [&](AdCallBack cb) { return disabled->showFull("full_default", 0, false, cb); }, {}},
        {"rewarded show", [&](AdCallBack cb) { return disabled->showGift("gift_default", 0, cb); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder answer;
        // No frame is run between the request and the check, so an answer that was merely queued
        // would be missed. The two full-screen shows refuse by their return value alone and leave
        // the callback uncalled.
        EXPECT_FALSE(c.request(answer.cb()));
        EXPECT_EQ(answer.states, c.answer) << "before the request returns";
    }
    disabled->InitAds(); // the controller's set-up still builds its tables
    EXPECT_NE(disabled->dicPLFull.find("full_default"), nullptr);
    // Neither the refused requests nor the set-up reached the plugin.
    EXPECT_TRUE(calls.calls().empty());
}

TEST_F(AdmobChannels, RemoteListsRebuildOnlyTheKindsThatGotNewIds) {
    build([](AdsHelper& helper) {
        helper.editConfig().adCfPlacementBanner = "bn_menu,-1,ca-app-pub-1000000000000003/1";
    });
    // The list changes after the tables were built from "bn_menu" alone; a hash sign separates the
    // entries, so "bn_win" is the new one. Nothing is rebuilt until the check is called.
    ads().editConfig().adCfPlacementBanner = "bn_menu,-1,ca-app-pub-1000000000000003/1#bn_win,-1,ca-app-pub-1/000002";
    ads().editConfig().adCfPlacementFull = ""; // an empty list leaves the built-in entries
    admob->checkFloorInitRemote();
    EXPECT_TRUE(admob->bnnmisnew);
    EXPECT_FALSE(admob->fullisnew);
    EXPECT_NE(admob->dicPLBanner.find("bn_win"), nullptr);
    EXPECT_NE(admob->dicPLFull.find("full_splash"), nullptr);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdmobChannels, TheMediationReachesTheAdapterForARewardedAdAndItsReward) {
    // Driven, so the adapters stay plugged into the controller and the request travels through the
    // mediation.
    build({}, /*driven=*/true);
    runFor(9.0); // past the staged preloads
    Recorder load;
    ads().loadGift4ThisTurn("gift_default", 5, load.cb()); // as the menu does when it opens
    runFor(0.5);
    ASSERT_GT(admob->getGiftLoaded("gift_default"), 0);
    admobPlugin.shows().push(StandinOutcome::Fill);
    Recorder reward;
    EXPECT_GE(ads().showGift("gift_default", 5, false, reward.cb(), false, true, true), 0) << "negative: refused";
    runFor(3.0);
    ASSERT_FALSE(reward.states.empty());
    EXPECT_EQ(reward.states.back(), S::AD_CLOSE);
    // Only the presence of the reward and the final close are fixed here; states before or between
    // them are left open.
    EXPECT_NE(std::find(reward.states.begin(), reward.states.end(), S::AD_REWARD_OK), reward.states.end());
    EXPECT_EQ(calls.count("showGift"), 1u);
}

} // namespace
} // namespace korvel::testing
