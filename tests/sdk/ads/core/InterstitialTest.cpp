/*
 * Follows an interstitial request through the gates that may refuse it and the step lists that
 * pick a network, to the states the caller hears and the counters and events left behind. The
 * adapters are scripted: load() puts ads into a slot, finish() plays the network's states, and the
 * recorded calls tell what was asked of it. A show raises the count of ads on screen at once, but
 * the close lowers it after a short delay, so that count is checked after runFor(). Later tests
 * add a second unit, shown together with the first or after its close.
 */
#include "platform/core/Text.h"
#include "platform/standins/StandinAttribution.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/services/ApiManager.h"
#include "tests/sdk/ads/core/AdsFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include <limits>

namespace korvel::testing {
namespace {

using Slot = ScriptedAdapter::Slot;
using enum AD_State;

class AdsInterstitial : public AdsFixture {
protected:
    // A full2TypeShow of 0 keeps the second unit out, so that each accepted request opens one
    // show.
    void startWith(Networks networks = {}) {
        start(networks, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
    }
};

// One reason to refuse a request: arrange brings it about, and preloads tells whether the refused
// request should still ask the network for an ad.
struct Gate {
    const char* name;
    void (*arrange)(AdsHelper&);
    bool preloads;
};

// Each entry spoils one condition and leaves the others as they are, so a refusal can be put down
// to that entry.
const Gate kGates[] = {
    {"KindDisabled", [](AdsHelper& a) { a.editConfig().maskAdsStatus = 13; }, false},
    {"AnotherAdOnScreen",
     [](AdsHelper& a) {
         a.setIsAdsShowing(true);
         // An ad that began 29 seconds ago still counts as being on screen.
         a.showing().markStart(AdsHelper::nowReal() - 29'000);
     },
     false},
    {"IntervalCounter", [](AdsHelper& a) { a.editConfig().fullDefaultNumover = 200; }, false},
    {"PlacementRule", [](AdsHelper& a) { a.getCfAdsPlacement("full_win", 0); }, false},
    {"TooEarly",
     [](AdsHelper& a) {
         // Both times are set to now. This is the one entry where the refused request still loads
         // an ad, ready for when the wait is over.
         AdsStaging::lastFullShow(a, AdsHelper::nowReal());
         AdsStaging::lastImageShow(a, AdsHelper::nowReal());
     },
     true},
    {"DailyCap", [](AdsHelper& a) { a.setCountFullShowOfDay(0); }, false},
    {"LevelStart", [](AdsHelper& a) { a.editConfig().fullLevelStart = 9; }, false},
    {"DuringPlay", [](AdsHelper& a) { a.full().setLevelCurr4Full(-7); }, false},
};

class InterstitialGate : public AdsInterstitial, public ::testing::WithParamInterface<Gate> {};

TEST_P(InterstitialGate, RefusesWithoutCallingBack) {
    startWith();
    iron->load(Slot::Full);
    // Cleared after the setup, so the load counted at the end can only come from the refused
    // request.
    iron->calls.clear();
    GetParam().arrange(ads());
    // This case differs in the request too, not just in the controller: it passes 1 where the
    // others pass 0.
    const bool duringPlay = std::string_view(GetParam().name) == "DuringPlay";
    Recorder recorder;
    EXPECT_FALSE(ads().showFull("win", 5, 0, 0, duringPlay ? 1 : 0, false, false, true, recorder.cb(), true, true));
    runFor(1.0);
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_TRUE(iron->shows.empty());
    EXPECT_EQ(iron->count("loadFull full_win"), GetParam().preloads ? 1 : 0);
}

// The names become parts of the test names, so they have to be unique and made of letters, digits
// or underscores, as GoogleTest demands.
INSTANTIATE_TEST_SUITE_P(Gates, InterstitialGate, ::testing::ValuesIn(kGates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsInterstitial, ShowsThenClosesOnceAndFreesTheScreen) {
    startWith();
    iron->load(Slot::Full);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    EXPECT_EQ(ads().count4AdShowing(), 1);
    EXPECT_TRUE(ads().isShowFulled());
    iron->finish({AD_SHOW, AD_CLOSE, AD_CLOSE});
    runFor(0.5);
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_CLOSE})) << "a doubled close is not passed on";
    EXPECT_EQ(ads().count4AdShowing(), 0);
    // This counter runs down: it holds the shows left for the day, and the DailyCap gate refuses
    // at 0.
    EXPECT_EQ(ads().countFullShowOfDay(), 199);
    EXPECT_EQ(events("show_ads_full_3"), 1);
    EXPECT_EQ(events("show_ads_total_001"), 1);
    iron->load(Slot::Full);
    EXPECT_FALSE(showFull("win", nullptr)) << "30 s between interstitials";
    passInterval();
    EXPECT_TRUE(showFull("win", nullptr));
}

TEST_F(AdsInterstitial, TheIntervalCounterCountsRefusedRequests) {
    startWith();
    ads().editConfig().fullDefaultNumover = 3;
    iron->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr)) << "the counter starts at 100";
    iron->finish({AD_CLOSE});
    passInterval();
    // The show set the counter back. With a spacing of 3, the next two requests count 1 and 2 and
    // are refused, and the third goes through; the time between shows has already passed.
    EXPECT_FALSE(showFull("win", nullptr));
    EXPECT_FALSE(showFull("win", nullptr));
    EXPECT_TRUE(showFull("win", nullptr));
}

TEST_F(AdsInterstitial, TheIntervalRangeHoldsItsEndLevel) {
    startWith();
    ads().editConfig().fullDefaultNumover = 1;
    // Levels 3 to 5 ask for 200 requests between shows. The counter starts at 100, too few for 200
    // but ample for the default of 1, so the level alone decides.
    ads().editConfig().fullListIntervalShow = {IntervalLevelShowfull("3,5,200")};
    iron->load(Slot::Full);
    for (const int level : {3, 5}) {
        // The question and the request have to agree, or a caller would announce an ad that never
        // comes.
        EXPECT_FALSE(ads().checkFullWillShow("win", false, level, false, true)) << level;
        EXPECT_FALSE(showFull("win", nullptr, level)) << "200 requests apart on level " << level;
    }
    EXPECT_TRUE(showFull("win", nullptr, 6)) << "past the end, the default spacing";
}

TEST_F(AdsInterstitial, RotationAdvancesAndFallbackFollows) {
    startWith();
    auto& config = ads().editConfig();
    // The index starts at 0: step 3 finds nothing and moves it to 1, then step 0 shows and moves
    // it past the end, back to 0.
    config.fullStepShowCircle = {3, 0};
    config.fullStepShowRe = {0};
    admob->load(Slot::Full);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    EXPECT_EQ(admob->count("showFull full_win"), 1) << "3 has nothing loaded, so 0 shows";
    EXPECT_EQ(ads().full().idxFullShowCircle(), 0) << "two rotation attempts wrap the index";
    admob->finish({AD_CLOSE});
    passInterval();
    // Only step 3 is left in the rotation and ironSource is still empty, so the ad has to come
    // from the fallback list, which holds 0.
    config.fullStepShowCircle = {3};
    admob->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr));
    EXPECT_EQ(admob->count("showFull full_win"), 2) << "the fallback list after the rotation";
}

TEST_F(AdsInterstitial, APreloadWalksUntilOneNetworkFills) {
    startWith();
    iron->script(Slot::Full).fill = false;
    Recorder recorder;
    ads().loadFull4ThisTurn("win", false, 5, 0, false, recorder.cb());
    runFor(0.5);
    EXPECT_EQ(iron->count("loadFull full_win"), 1);
    EXPECT_EQ(admob->count("loadFull full_win"), 1);
    EXPECT_EQ(recorder.states, std::vector{AD_LOAD_OK});
    admob->script(Slot::Full).fill = false;
    // AdMob can fill through its native slot as well, so both slots must fail before the walk ends
    // in AD_LOAD_FAIL.
    admob->script(Slot::NativeIcFull).fill = false;
    Recorder failed;
    ads().loadFull4ThisTurn("win", false, 5, 0, false, failed.cb());
    runFor(0.5);
    EXPECT_EQ(failed.states, std::vector{AD_LOAD_FAIL});
}

TEST_F(AdsInterstitial, TheSplashNeedsOnlyFiveSecondsSinceTheLastOne) {
    startWith();
    iron->load(Slot::Full);
    // Four seconds are too few; after 1.1 more it is 5.1 and the splash may show.
    AdsStaging::lastFullShow(ads(), AdsHelper::nowReal() - 4'000);
    // A spacing of 200 would refuse an ordinary request while the counter is at 100, so the show
    // below proves that the splash passes this gate by.
    ads().editConfig().fullDefaultNumover = 200;
    EXPECT_FALSE(ads().showFull("full_splash", 1, 0, 0, 0, false, false, false, nullptr, false, false));
    runFor(1.1);
    EXPECT_TRUE(ads().showFull("full_splash", 1, 0, 0, 0, false, false, false, nullptr, false, false));
    EXPECT_EQ(events("show_ads_full_resume"), 1);
}

TEST_F(AdsInterstitial, ARuleFlagPicksAnImageList) {
    startWith({true, true, true});
    ads().rules().parserConfigAdsPlacement(R"({"full_win":{"flag":3}})");
    // Both networks have an ad ready, so the choice comes from the flag and not from what happens
    // to be loaded.
    iron->load(Slot::Full);
    lower->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr));
    EXPECT_EQ(lower->count("showFull full_win"), 1) << "flag 3 shows the list of step 10 only";
    EXPECT_TRUE(iron->shows.empty());
}

TEST_F(AdsInterstitial, ANewLevelStepListRestartsTheRotationEvenWhenAnImageListShows) {
    startWith({true, true, true});
    auto& config = ads().editConfig();
    config.fullStepShowCircle = {3, 0};
    config.fullStepShowRe = {};
    StepLevelShowfull levels;
    levels.startlevel = 5;
    levels.endLevel = 10;
    levels.fullStepShowCircle = {0};
    config.fullListStepLevelShow = {levels};
    // The index is put in the middle of {3, 0}, so that a restart at 0 can be told from no change.
    AdsStaging::fullRotation(ads(), 1);
    ads().rules().parserConfigAdsPlacement(R"({"full_win":{"flag":3}})");
    lower->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr, 5));
    EXPECT_EQ(ads().full().idxFullShowCircle(), 0) << "asking which network would show met a new level range";
    lower->finish({AD_CLOSE});
    passInterval();
    ads().rules().parserConfigAdsPlacement(R"({"full_win":{"flag":1}})");
    // Both networks are loaded again. With an index still at 1, step 0 would lead and AdMob would
    // show in place of ironSource.
    iron->load(Slot::Full);
    admob->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr, 20));
    EXPECT_EQ(iron->count("showFull full_win"), 1) << "the common rotation starts again at its head";
}

TEST_F(AdsInterstitial, RewardedUnitsGoInFrontWhileTheirLimitsAllow) {
    startWith();
    auto& config = ads().editConfig();
    config.fullRwType = 0;
    // With these three at 0, no time has to pass before a rewarded unit may lead.
    config.fullRwTimeStart = config.fullRwTimeSession = config.fullRwDeltatime = 0;
    // An ordinary interstitial is ready too, so the rewarded one must have been put in front of
    // it.
    iron->load(Slot::Full);
    admob->load(Slot::RwInter);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    EXPECT_EQ(admob->count("showFullRwInter full_win"), 1);
    admob->finish({AD_SHOW, AD_REWARD_OK, AD_CLOSE});
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_REWARD_OK, AD_CLOSE}));
    EXPECT_EQ(ads().full().fullRwNumSession(), 1);
    EXPECT_EQ(PlayerPrefsBase::Instance().getInt("mem_num_fullrw", 0), 1);
    EXPECT_EQ(events("show_ads_full_rwinter0"), 1);
    passInterval();
    config.fullRwType = 4; // ironSource's rewarded unit leads
    iron->load(Slot::Gift);
    ASSERT_TRUE(showFull("win", nullptr));
    // The ad comes from the rewarded slot but keeps the interstitial's placement name.
    EXPECT_EQ(iron->count("showGift full_win"), 1);
    EXPECT_EQ(ads().full().fullRwNumSession(), 2) << "a rewarded unit counts as one too";
    EXPECT_EQ(ads().statuschekAdsFullCloseErr(), 1) << "and its close is watched";
}

TEST_F(AdsInterstitial, TheAttributionServiceHearsOnlyTheTotalsMilestones) {
    StandinAttribution attribution{engine.dispatcher()};
    AttributionClient::install(&attribution);
    AdsStaging::totalShows(0);
    // Thirty-one calls go past the last expected milestone. Totals in between, such as 25 or 31,
    // must not reach the service.
    for (int i = 0; i < 31; ++i) InterstitialFlow::logCountTotal();
    std::vector<std::string> heard;
    for (const auto& [name, values] : attribution.events()) heard.push_back(name);
    EXPECT_EQ(heard, (std::vector<std::string>{"show_ads_total_003", "show_ads_total_005", "show_ads_total_010",
                                               "show_ads_total_015", "show_ads_total_020", "show_ads_total_030"}));
    AttributionClient::install(nullptr);
    AdsStaging::totalShows(0);
}

TEST_F(AdsInterstitial, TheTestAdVariantLeadsWithIronSourceThenAdMob) {
    startWith();
    ads().markTestAdServed();
    // AdMob's native ad is ready from the outset and has to wait: index 0 belongs to ironSource.
    // At index 1 AdMob leads, even though ironSource has been loaded again.
    admob->load(Slot::NativeIcFull);
    iron->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr));
    EXPECT_EQ(iron->count("showFull full_win"), 1);
    EXPECT_EQ(ads().full().idxFullShowCircle4Skip(), 1);
    iron->finish({AD_CLOSE});
    passInterval();
    iron->load(Slot::Full);
    ASSERT_TRUE(showFull("win", nullptr));
    EXPECT_EQ(admob->count("showNativeIcFull full_win"), 1) << "from then on 20 leads while the index is not 0";
}

TEST_F(AdsInterstitial, TheReturnWatchdogClosesOnceAndFreesTheScreen) {
    startWith();
    iron->load(Slot::Full);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    // A pause while the ad is open moves the watch to 2. waitStatusAdsCloseErr() then gives the
    // caller the close that the network has not sent yet.
    ads().onPause(true);
    EXPECT_EQ(ads().statuschekAdsFullCloseErr(), 2);
    ads().waitStatusAdsCloseErr();
    // The network's own close arrives after all and must be swallowed, or the caller would hear
    // two.
    iron->finish({AD_CLOSE});
    runFor(0.5);
    EXPECT_EQ(recorder.states, std::vector{AD_CLOSE});
    EXPECT_EQ(ads().count4AdShowing(), 0);
    // With no ad open, a pause and a return must not start the watch again.
    ads().onPause(true);
    ads().onPause(false);
    EXPECT_EQ(ads().statuschekAdsFullCloseErr(), 0);
}

TEST_F(AdsInterstitial, SameNetworkFamilies) {
    // Names are compared by family, across letter case and extra words: admanager belongs with
    // Google AdMob. An empty or unknown name matches no family here.
    const struct {
        const char *a, *b;
        bool same;
    } cases[] = {{"admanager", "Google AdMob", true}, {"x", "admob", false},        {"", "admob", false},
                 {"Meta Audience", "facebook", true}, {"applovin", "admob", false}, {"pangle", "mintegral", false}};
    for (const auto& c : cases) EXPECT_EQ(InterstitialFlow::checkAdShowIsSame(c.a, c.b), c.same) << c.a << c.b;
}

class AdsSecondUnit : public AdsFixture {
protected:
    void startWith(int typeShow) {
        start({true, true, true}, [typeShow](AdsHelper& helper) {
            helper.editConfig().full2TypeShow = typeShow;
            helper.editConfig().full2Sessiontime = 0;
            // The second unit may only use step 10, which is the network called lower, while
            // ironSource serves the first. That way the states of the two shows can be told apart.
            helper.editConfig().full2StepShowCircle = {10};
            helper.editConfig().full2StepShowRe = {};
        });
        iron->load(Slot::Full);
        lower->load(Slot::Full);
    }
};

TEST_F(AdsSecondUnit, StackedDeliversOnlyTheLaterClose) {
    startWith(1);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    EXPECT_EQ(lower->count("showFull2 full_2_win"), 1);
    iron->finish({AD_SHOW});
    lower->finish({AD_SHOW, AD_CLOSE});
    // The second unit has closed while the first is still open, so its close is held back until
    // the first one ends too.
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_SHOW2}));
    iron->finish({AD_CLOSE});
    runFor(0.5);
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_SHOW2, AD_CLOSE}));
    EXPECT_EQ(ads().count4AdShowing(), 0) << "one request, one count";
    EXPECT_EQ(events("show_ads_full2_10"), 1);
}

TEST_F(AdsSecondUnit, AfterCloseReplacesThePrimaryClose) {
    startWith(4);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    EXPECT_TRUE(lower->shows.empty());
    // The first unit's close is not passed on; it opens the second unit instead.
    iron->finish({AD_SHOW, AD_CLOSE});
    ASSERT_EQ(lower->count("showFull2 full_2_win"), 1);
    runFor(0.3);
    // The delayed release would have fallen due by now. The count stays at 1 because the second
    // unit holds the screen for the same request.
    EXPECT_EQ(ads().count4AdShowing(), 1);
    lower->finish({AD_SHOW, AD_SHOW_FAIL});
    runFor(0.5);
    // AD_SHOW_FAIL2 is the one state that ends this request, so a caller that waits for AD_CLOSE
    // alone would never go on.
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_SHOW2, AD_SHOW_FAIL2}));
    EXPECT_EQ(ads().count4AdShowing(), 0);
}

TEST_F(AdsSecondUnit, ASecondUnitThatDoesNotStartLeavesThePrimaryAlone) {
    startWith(4);
    // A count of 0 empties the slot, so the walk for the second unit finds nothing.
    lower->load(Slot::Full, 0);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    runFor(0.5);
    EXPECT_EQ(ads().count4AdShowing(), 1) << "a walk that starts nothing releases nothing";
    iron->finish({AD_SHOW, AD_CLOSE});
    EXPECT_EQ(recorder.states, (std::vector{AD_SHOW, AD_CLOSE}));
}

TEST_F(AdsSecondUnit, NamesAndPermission) {
    // A leading gift_ or full_ gives way to full_2_, and a bare name gets it in front. A name that
    // already has it stays as it is, so a second pass changes nothing.
    const struct {
        const char *in, *out;
    } names[] = {{"gift_default", "full_2_default"},
                 {"full_2_win", "full_2_win"},
                 {"full_win", "full_2_win"},
                 {"win", "full_2_win"}};
    for (const auto& [in, out] : names) EXPECT_EQ(SecondUnitFlow::secondName(in), out);
    startWith(3);
    auto& config = ads().editConfig();
    EXPECT_EQ(ads().full2().checkShowFull2("full_2_win", 5, false), 1);
    config.full2LevelStart = 6;
    EXPECT_EQ(ads().full2().checkShowFull2("full_2_win", 5, false), 0);
    // The start level is 6: a show on level 5 is refused, but a preload asks for 5 + 1 and is let
    // through.
    EXPECT_EQ(ads().full2().checkShowFull2("full_2_win", 5, true), 1) << "a preload looks one level ahead";
    // Adding one to the largest int would overflow, so the look ahead has to stop there.
    EXPECT_EQ(ads().full2().checkShowFull2("full_2_win", std::numeric_limits<int>::max(), true), 1)
        << "a level at the integer limit looks no further";
    config.fullFlagFor2vscl = 4;
    // Level 9 is past the start level of 6, so it is the flag that refuses, with -2 rather than 0.
    EXPECT_EQ(ads().full2().checkShowFull2("full_2_win", 9, false), -2);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdsInterstitial, FullScreenShowsReachTheServerLogAndTheDiagnosticSwitch) {
    Object::create("ApiManager")->add<ApiManager>();
    PlayerPrefsBase::Instance().setInt("flag_log_4check_err", 101); // the remote diagnostic switch
    startWith();
    iron->load(Slot::Full);
    iron->load(Slot::Gift);
    // Requests sent during the start are dropped, so that only those of the two shows are counted.
    scriptedHttp.clearLog();
    ASSERT_TRUE(showFull("win", nullptr));
    iron->finish({AD_SHOW, AD_CLOSE});
    runFor(0.5);
    ASSERT_EQ(showGift(nullptr), 0);
    runFor(0.5);
    int serverEvents = 0;
    for (const auto& request : scriptedHttp.sent()) serverEvents += contains(request.url, "/logAd?");
    EXPECT_EQ(serverEvents, 2) << "one ad event for each show";
    auto& prefs = PlayerPrefsBase::Instance();
    // The counter reads 1 when nothing is stored, so two shows bring it to 3, while the two
    // counters below start at 0.
    EXPECT_EQ(prefs.getInt("gameResCountAds", 1), 3);
    EXPECT_EQ(prefs.getInt("analy_pr_countShowAdsFull", 0), 1);
    EXPECT_EQ(prefs.getInt("analy_pr_countShowAdsGift", 0), 1);
    const int flags = ads().currConfig().fullFlagFor2vscl;
    EXPECT_EQ(events("check_full_2_f0True0_" + std::to_string(flags)), 1) << "no second unit after the interstitial";
    EXPECT_EQ(events("check_full_2_f9True0_" + std::to_string(flags)), 1) << "nor after the rewarded ad";
}

} // namespace
} // namespace korvel::testing
