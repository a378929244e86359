#include "tests/sdk/ads/admob/AdmobFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include <gtest/gtest.h>

namespace korvel::testing {
namespace {

using S = AD_State;

/// One full-screen kind as the mediation drives it and as the plugin sees it.
struct FullKind {
    const char* name;
    // A pointer to the configuration member that holds the kind's remote list, so a test can fill
    // the right field without knowing the kind.
    std::optional<std::string> ObjectAdsCf::*remote;
    const char* placement;
    const char* loadMethod;
    const char* showMethod;
    // Decides whether a reward state is expected between the show and the close.
    bool rewarded;
    const char* paidEvent; // one of the impression counters the kind logs
    // The adapter's methods differ in their parameters; these two wrappers fix the extra ones,
    // with zero delay, so that every kind is called alike.
    std::function<void(AdsAdmobMy&, const std::string&, AdCallBack)> load;
    std::function<bool(AdsAdmobMy&, const std::string&, AdCallBack)> show;
};

// The order is part of the contract: tests below pick the interstitial at 0, the native full ad at
// 1 and the rewarded ad at 5. The list is static, so references to its entries stay valid for the
// whole run. A new kind belongs at the end, or those indices have to change with it.
const std::vector<FullKind>& fullKinds() {
    static const std::vector<FullKind> kinds = {
        {"interstitial", &ObjectAdsCf::adCfPlacementFull, "full_default", "loadFull", "showFull", false,
         "show_ads_full_imp_0", [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadFull(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { return a.showFull(p, 0, false, cb); }},
        {"native full", &ObjectAdsCf::adCfPlacementNtFull, "full_default", "loadNativeFull", "showNativeFull", false,
         "show_ads_full_imp_0_nt", [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadNativeFull(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) {
             return a.showNativeFull(p, 0, 0, false, false, 3, false, cb);
         }},
        {"native icon full", &ObjectAdsCf::adCfPlacementNtIcFull, "full_default", "loadNativeIcFull",
         "showNativeIcFull", false, "show_ads_full_imp_0_nt",
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadNativeIcFull(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) {
             return a.showNativeIcFull(p, 0, 0, false, false, 3, false, cb);
         }},
        {"rewarded interstitial", &ObjectAdsCf::adCfPlacementFullRwInter, "full_default", "loadFullRwInter",
         "showFullRwInter", true, "show_ads_full_rwin_imp_0",
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadFullRwInter(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { return a.showFullRwInter(p, 0, false, cb); }},
        {"rewarded as interstitial", &ObjectAdsCf::adCfPlacementFullRwRw, "full_default", "loadFullRwRw",
         "showFullRwRw", true, "show_ads_full_rwrw_imp_0",
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadFullRwRw(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { return a.showFullRwRw(p, 0, false, cb); }},
        {"rewarded", &ObjectAdsCf::adCfPlacementGift, "gift_default", "loadGift", "showGift", true,
         "show_ads_reward_imp_0", [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadGift(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { return a.showGift(p, 0, cb); }},
        {"app-open", &ObjectAdsCf::adCfPlacementOpen, "openad_default", "loadOpenAd", "showOpenAd", false,
         "show_ads_full_imp_0_oad", [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { a.loadOpenAd(p, cb); },
         [](AdsAdmobMy& a, const std::string& p, AdCallBack cb) { return a.showOpenAd(p, 0, false, false, cb); }},
    };
    return kinds;
}

// Three ids joined by semicolons, tried from left to right. They differ in their last digit, which
// the tests use to tell which floor was asked for.
constexpr const char* kFloors = "ca-app-pub-1000000000000001/0000000001;ca-app-pub-1000000000000001/0000000002;"
                                "ca-app-pub-1000000000000001/0000000003";

class AdmobKinds : public AdmobFixture {
protected:
    /// A fresh scene whose remote list gives the kind's placement three floors, and the first of them loaded.
    Recorder loaded(const FullKind& kind) {
        // The entry reads placement, index, ids, for example "gift_default,-1," followed by the
        // three floors.
        build([&](AdsHelper& helper) {
            helper.editConfig().*kind.remote = std::string(kind.placement) + ",-1," + kFloors;
        });
        Recorder load;
        kind.load(*admob, kind.placement, load.cb());
        // The load is sent and answered over these frames, so the recorder returned already holds
        // the result.
        frames(2);
        return load;
    }
};

TEST_F(AdmobKinds, EveryFullScreenKindLoadsShowsPaysAndCloses) {
    for (const auto& kind : fullKinds()) {
        SCOPED_TRACE(kind.name);
        // The scene is rebuilt for each kind and build() clears the call log, so the counts below
        // belong to this kind alone.
        const Recorder load = loaded(kind);
        EXPECT_EQ(load.states, std::vector<S>{S::AD_LOAD_OK});
        // The remote ids come first, with the placement the plugin echoes.
        ASSERT_EQ(pluginCalls(kind.loadMethod).size(), 1u);
        // The first argument of a load call is the placement and the second is the ad id.
        EXPECT_EQ(pluginCalls(kind.loadMethod)[0][0], kind.placement);
        EXPECT_EQ(pluginCalls(kind.loadMethod)[0][1], "ca-app-pub-1000000000000001/0000000001");

        admobPlugin.shows().push(StandinOutcome::Click);
        Recorder show;
        EXPECT_TRUE(kind.show(*admob, kind.placement, show.cb()));
        runFor(3.0);
        std::vector<S> expected{S::AD_SHOW};
        // The reward has to arrive before the close, since a caller may settle the outcome when
        // the ad closes.
        if (kind.rewarded) expected.push_back(S::AD_REWARD_OK);
        expected.push_back(S::AD_CLOSE);
        EXPECT_EQ(show.states, expected);
        // The two native kinds log under the same name, so a count of 1 for each also needs the
        // counter to start afresh with every kind.
        EXPECT_EQ(events(kind.paidEvent), 1);
        EXPECT_EQ(pluginCalls(kind.showMethod).size(), 1u);
        // The ad was used up: the record answers as not loaded.
        EXPECT_FALSE(kind.show(*admob, kind.placement, {}));
    }
}

TEST_F(AdmobKinds, EveryFullScreenKindWalksItsFloorsAndAnswersAFailedLoadOnce) {
    for (const auto& kind : fullKinds()) {
        SCOPED_TRACE(kind.name);
        build([&](AdsHelper& helper) {
            helper.editConfig().*kind.remote = std::string(kind.placement) + ",-1," + kFloors;
        });
        // Ten failures are more than the walk needs, so no floor can succeed by running out of
        // queued outcomes.
        admobPlugin.loads().push(StandinOutcome::Failure, 10);
        Recorder load;
        kind.load(*admob, kind.placement, load.cb());
        runFor(0.5);
        // Each remote floor in turn, then the built-in id as the last floor.
        std::vector<std::string> floors;
        // Keeps the last digit of each id; the three remote floors in the right order read "123".
        for (const auto& call : pluginCalls(kind.loadMethod)) floors.push_back(call[1].substr(call[1].size() - 1));
        ASSERT_GE(floors.size(), 4u);
        EXPECT_EQ(floors[0] + floors[1] + floors[2], "123");
        EXPECT_TRUE(load.states.empty()) << "the last failure waits a second before it answers";
        // Half a second plus this one passes the one-second wait, and the failure must have been
        // reported exactly once.
        runFor(1.0);
        EXPECT_EQ(load.states, std::vector<S>{S::AD_LOAD_FAIL});
        // Failures the walk did not use must not meet the next kind's load.
        admobPlugin.loads().clear();
    }
}

TEST_F(AdmobKinds, PluginShowOutcomesReachTheCallbackAndLeaveTheKindUsable) {
    // A failure is accepted first and reported later, while a refusal returns false and calls
    // nothing back. For a skipped rewarded ad, the lost reward is reported between the show and
    // the close.
    const struct {
        StandinOutcome outcome;
        bool accepted;
        std::vector<S> plain, rewarded;
    } cases[] = {
        {StandinOutcome::Failure, true, {S::AD_SHOW_FAIL}, {S::AD_REWARD_FAIL, S::AD_SHOW_FAIL}},
        {StandinOutcome::Skip, true, {S::AD_SHOW, S::AD_CLOSE}, {S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_CLOSE}},
        {StandinOutcome::Refusal, false, {}, {}},
    };
    for (const auto& kind : fullKinds())
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::string(standinOutcomeName(c.outcome)));
            // A fresh scene for each pair of kind and outcome, so that nothing left by one outcome
            // can hide a fault in the next.
            loaded(kind);
            admobPlugin.shows().push(c.outcome);
            Recorder show;
            EXPECT_EQ(kind.show(*admob, kind.placement, show.cb()), c.accepted);
            runFor(3.0);
            EXPECT_EQ(show.states, kind.rewarded ? c.rewarded : c.plain);
            // Whatever the plugin did, the next load is sent and answered.
            Recorder again;
            // A kind that still believed itself to be loading or showing after the outcome would
            // turn this request down or leave it unanswered.
            kind.load(*admob, kind.placement, again.cb());
            frames(2);
            EXPECT_EQ(again.states, std::vector<S>{S::AD_LOAD_OK});
        }
}

TEST_F(AdmobKinds, ARewardEarnedForAnEarlierShowDoesNotPayTheNextOne) {
    const auto& gift = fullKinds()[5];
    loaded(gift);
    // The skipped show earns nothing, so a flag carried over from before would turn the expected
    // AD_REWARD_FAIL into AD_REWARD_OK.
    admob->isRewardCom = true; // a late reward of an earlier show
    admobPlugin.shows().push(StandinOutcome::Skip);
    Recorder show;
    ASSERT_TRUE(gift.show(*admob, gift.placement, show.cb()));
    runFor(1.0);
    EXPECT_EQ(show.states, (std::vector<S>{S::AD_SHOW, S::AD_REWARD_FAIL, S::AD_CLOSE}));
}

TEST_F(AdmobKinds, ADelayedShowThatThePluginRefusesEndsTheCallersWait) {
    const auto& full = fullKinds()[0];
    loaded(full);
    admobPlugin.shows().push(StandinOutcome::Refusal);
    Recorder show;
    // With a delay the call returns true before the plugin has been asked, so the later refusal
    // can only reach the caller through the callback. Without a delay the same refusal is just a
    // false return.
    EXPECT_TRUE(admob->showFull(full.placement, 0.5f, false, show.cb()));
    EXPECT_FALSE(admob->showFull(full.placement, 0.5f, false, {})) << "the record is showing during the delay";
    runFor(1.0);
    // One answer only: the second request was turned down on the spot and did not disturb the
    // first.
    EXPECT_EQ(show.states, std::vector<S>{S::AD_SHOW_FAIL});
}

TEST_F(AdmobKinds, LoadsThatCannotBeSentAreAnsweredSoTheWalkGoesOn) {
    build([](AdsHelper& helper) {
        // The id has no AdMob form, so the record exists but its load cannot be sent.
        helper.editConfig().adCfPlacementFull = "full_odd,-1,not-an-admob-id";
        // The index "1x" is not a number, which makes the builder give up on the whole rewarded
        // table, the built-in "gift_default" included.
        helper.editConfig().adCfPlacementGift = "gift_x,1x,ca-app-pub-1000000000000001/0000000009"; // a bad index
    });
    const struct {
        const char* name;
        std::function<void(AdCallBack)> load;
    } cases[] = {
        {"an id that is not AdMob's", [&](AdCallBack cb) { admob->loadFull("full_odd", cb); }},
        {"a native banner with no table", [&](AdCallBack cb) { admob->loadBnNt("bn_default", cb); }},
        {"a rectangle banner with no table", [&](AdCallBack cb) { admob->loadRectBanner("rect_menu", cb); }},
        {"a rewarded table its builder gave up on", [&](AdCallBack cb) { admob->loadGift("gift_default", cb); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder load;
        c.load(load.cb());
        frames(2);
        // Every case must answer with a failure within two frames. A caller that waits for the
        // answer before it tries the next source would otherwise wait for good.
        EXPECT_EQ(load.states, std::vector<S>{S::AD_LOAD_FAIL});
    }
    // A bad remote entry stops its builder before it files a record with no floors.
    EXPECT_TRUE(admob->dicPLGift.empty());
}

TEST_F(AdmobKinds, BannersLoadShowAndFailOverTheirFloors) {
    build([](AdsHelper& helper) { helper.editConfig().adCfPlacementBanner = std::string("bn_menu,-1,") + kFloors; });
    Recorder show;
    // With nothing loaded the show returns false but starts a load with the same callback, so the
    // caller hears AD_LOAD_OK and no AD_SHOW.
    EXPECT_FALSE(admob->showBanner("bn_menu", 1, -2, 0, show.cb(), 0, false)) << "nothing loaded yet";
    frames(2);
    EXPECT_EQ(show.states, std::vector<S>{S::AD_LOAD_OK});
    // The show came before the load and is not repeated.
    EXPECT_EQ(calls.methods(), (std::vector<std::string>{"showBanner", "loadBanner"}));
    Recorder again;
    EXPECT_TRUE(admob->showBanner("bn_menu", 1, -2, 0, again.cb(), 0, false));
    // No frame has run since the call: showing a loaded banner answers before it returns.
    EXPECT_EQ(again.states, std::vector<S>{S::AD_SHOW});

    // A second build gives unloaded records and an empty call log, so the count below covers the
    // failing walk only.
    build([](AdsHelper& helper) { helper.editConfig().adCfPlacementBanner = std::string("bn_menu,-1,") + kFloors; });
    admobPlugin.loads().push(StandinOutcome::Failure, 10);
    Recorder failed;
    admob->loadBanner("bn_menu", failed.cb());
    frames(8);
    // Three remote floors and the built-in id make four loads, yet the caller gets a single
    // failure.
    EXPECT_EQ(calls.count("loadBanner"), 4u);
    EXPECT_EQ(failed.states, std::vector<S>{S::AD_LOAD_FAIL});
}

TEST_F(AdmobKinds, ACollapsibleBannerThatFailsOnEveryFloorAsksForThePlainBanner) {
    // Driven: the controller's collapsible hide reaches this adapter.
    build([](AdsHelper& helper) { helper.editConfig().adCfPlacementCollapse = std::string("cl_win,-1,") + kFloors; },
          true);
    admobPlugin.loads().push(StandinOutcome::Failure, 10);
    Recorder show;
    // Not loaded yet, so this starts a load that will fail on every floor queued for it.
    EXPECT_FALSE(admob->showCollapseBanner("cl_win", 1, -2, -2, 0, show.cb()));
    frames(8);
    EXPECT_EQ(show.states, std::vector<S>{S::AD_LOAD_FAIL});
    EXPECT_TRUE(ads().isShowBanner()) << "the banner that was to show is asked for as a plain one";
    // The collapsible banner was asked for as "cl_win"; the plain one that takes its place goes by
    // "bn_win".
    EXPECT_EQ(ads().banner().memPlacementBn(), "bn_win");
}

TEST_F(AdmobKinds, ClicksArePostedToTheMainThreadAndReportedOnce) {
    const auto& native = fullKinds()[1];
    loaded(native);
    admobPlugin.shows().push(StandinOutcome::Click);
    // The show has no callback, so the click can be seen only through the analytics event.
    ASSERT_TRUE(native.show(*admob, native.placement, {}));
    frames(1); // the click is raised at once on the answering thread, then queued for the main thread
    frames(2);
    // Counted after extra frames, so a click that was posted twice would show up here as 2.
    EXPECT_EQ(events("show_ads_full_nt_click"), 1);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdmobKinds, AShownBannerReloadsOnGameTimeOnly) {
    build([](AdsHelper& helper) {
        helper.editConfig().adCfPlacementBanner = std::string("bn_menu,-1,") + kFloors;
        // The reload interval in seconds; the waits below are chosen to fall just past it.
        helper.editConfig().timeAutoReloadBanner = 10;
        AdsStaging::bannerPlacement(helper, "bn_menu");
    });
    // Nothing is loaded, so the show itself sends the first load.
    admob->showBanner("bn_menu", 1, -2, 0, {}, 0, false);
    frames(2);
    ASSERT_EQ(calls.count("loadBanner"), 1u);
    engine.time().timeScale = 0; // the game paused: the banner's time on screen stands still
    // Twelve seconds exceed the interval of ten, so a timer on real time would have reloaded by
    // now.
    runFor(12.0);
    EXPECT_EQ(calls.count("loadBanner"), 1u);
    engine.time().timeScale = 1;
    // Enough for one reload but not for two.
    runFor(10.5);
    EXPECT_EQ(calls.count("loadBanner"), 2u);
    // The second call again asks for the first id, so a reload starts the walk over and does not
    // go on from a later floor.
    EXPECT_EQ(pluginCalls("loadBanner")[1][1], "ca-app-pub-1000000000000001/0000000001") << "from the top floor";
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdmobKinds, ALoadStartedDuringTheRetryWaitIsNotFailedByTheOldRetry) {
    build([](AdsHelper& helper) { helper.editConfig().adCfPlacementFull = std::string("full_default,-1,") + kFloors; });
    // Exactly four: three remote floors and the built-in one. With fewer a floor would load, and
    // one more would still be queued when the second load starts.
    admobPlugin.loads().push(StandinOutcome::Failure, 4);
    Recorder first;
    admob->loadFull("full_default", first.cb());
    runFor(0.5); // every floor failed; the retry waits its second
    // Silence leaves the request unanswered, so any state the second recorder gets can only come
    // from the old retry.
    admobPlugin.loads().push(StandinOutcome::Silence);
    Recorder second;
    admob->loadFull("full_default", second.cb());
    // Runs well past the moment when the first load's one-second wait ends.
    runFor(2.0);
    EXPECT_TRUE(first.states.empty()) << "the replaced callback stays uncalled";
    EXPECT_TRUE(second.states.empty()) << "its request is still running";
}

} // namespace
} // namespace korvel::testing
