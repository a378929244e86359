/*
 * Runs a whole ads controller and checks what it decides around the single show: which adapter a
 * step id reaches, how the count of ads on screen rises and falls, when the step lists are
 * swapped, and how a timed ad-free interval is armed and ends. Most tests call start() with a set
 * of networks, change settings through editConfig() and then move time with runFor(), because
 * releases, preloads and timers take effect later. Tests that watch the start itself call build()
 * and step the time on their own. The interval tests also script the HTTP answers, since the
 * interval is armed from the server's time.
 */
#include "platform/standins/StandinEventLog.h"
#include "sdk/ads/core/AdsSceneObject.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/ServerAddresses.h"
#include "tests/sdk/ads/core/AdsFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

namespace korvel::testing {
namespace {

class AdsController : public AdsFixture {};

// An id can't be cut down to its first digit: 21 and 24 reach AdMob while 2 reaches nothing, yet 3
// and 30 both reach ironSource.
TEST_F(AdsController, StepIdsMapToAdaptersOrNone) {
    start({true, true, false});
    const struct {
        int step;
        AdsBase* expected;
    } cases[] = {{0, admob}, {21, admob},  {24, admob},   {30, iron},
                 {3, iron},  {2, nullptr}, {70, nullptr}, {61, nullptr}};
    for (const auto& [step, expected] : cases) EXPECT_EQ(ads().getAdsFromId(step), expected) << step;
    // The adapter is switched off after the start, so the lookup has to honour the switch at the
    // time of the call.
    admob->isEnable(false);
    EXPECT_EQ(ads().getAdsFromId(21), nullptr) << "a disabled adapter serves no step";
}

TEST_F(AdsController, KindMaskAndOpenAdGate) {
    start();
    // Thirteen is binary 1101, with the lowest bit set and the next one clear, which matches kind
    // 1 being off and kind 2 staying on.
    ads().editConfig().maskAdsStatus = 13;
    EXPECT_TRUE(ads().isDisableAds(1));
    EXPECT_FALSE(ads().isDisableAds(2));
    // With a show-at of 1, a first open answers with the first-open setting itself (2 gives 2, 0
    // gives 0), while a later open answers 1. A show-at of 0 gives 0 even when the first-open
    // setting is 1.
    const struct {
        int showat, firstOpen;
        bool first;
        int expected;
    } cases[] = {{0, 1, true, 0}, {1, 2, true, 2}, {1, 0, true, 0}, {1, 2, false, 1}, {2, 1, false, 0}};
    for (const auto& c : cases) {
        ads().editConfig().OpenAdShowat = c.showat;
        ads().editConfig().OpenAdIsShowFirstOpen = c.firstOpen;
        EXPECT_EQ(ads().isShowOpenAds(c.first), c.expected) << c.showat << " " << c.firstOpen;
    }
}

TEST_F(AdsController, TheShowingCountFallsAfterTheDeferredRelease) {
    start();
    ads().setIsAdsShowing(true);
    ads().setIsAdsShowing(true);
    // The release is only noted here. Until it falls due, whoever reads the count still sees both
    // ads, and the waiting flag tells that a release is pending.
    ads().setIsAdsShowing(false);
    EXPECT_EQ(ads().count4AdShowing(), 2);
    EXPECT_TRUE(ads().isWaitSetAdShowing());
    runFor(0.25);
    EXPECT_EQ(ads().count4AdShowing(), 1);
    // Two releases meet a count of 1. The surplus one has to be swallowed, since a count of -1
    // would bring the next show to 0, as if the screen were free.
    ads().setIsAdsShowing(false);
    ads().setIsAdsShowing(false);
    runFor(0.25);
    EXPECT_EQ(ads().count4AdShowing(), 0) << "never below 0";
}

TEST_F(AdsController, ValuablePlayerEventsByLevelOfPoints) {
    start();
    auto& prefs = PlayerPrefsBase::Instance();
    const struct {
        int fulls, gifts, step;
        const char* event;
        int sent;
    } cases[] = {{8, 0, 5, "SR_015", 1}, {7, 1, 5, "SR_015", 1}, {10, 0, 5, "SR_020", 1}, {30, 0, 0, "SR_060", 0}};
    for (const auto& c : cases) {
        prefs.setInt("count_full_4_point", c.fulls);
        prefs.setInt("count_gift_4_point", c.gifts);
        // The stored step is set before each case because it matters as much as the counters: ten
        // interstitials with a step of 5 send SR_020, while thirty with a step of 0 send nothing.
        AdsStaging::vipLogStep(ads(), c.step);
        ads().checkLogVipAds();
        EXPECT_EQ(events(c.event), c.sent) << c.event;
    }
}

TEST_F(AdsController, SpecialConditionsReplaceTheStepListsOnceAndRestoreThem) {
    auto& manager = Object::create("SDKManager")->add<SDKManager>();
    start();
    auto& config = ads().editConfig();
    SpecialConditionShow condition;
    // The range starts at the present session count, so the condition holds from the first check
    // on.
    condition.startCon = manager.counSessionGame();
    condition.endCon = condition.startCon + 1;
    condition.deltal4Show = 45000;
    // The part after cir: replaces the rotation list, so fullStepShowCircle becomes {0}.
    condition.stepFull = "cir:0#re:3";
    config.listSpecialShow = {condition};
    EXPECT_TRUE(ads().checkSpecialCon(false)) << "entering the range replaces the lists";
    EXPECT_EQ(config.fullStepShowCircle, std::vector{0});
    EXPECT_EQ(ads().fullDeltalTimeCurr(), 45000);
    // The answer tells whether the lists changed, not whether the condition holds: it still holds
    // here, but its lists are already in place.
    EXPECT_FALSE(ads().checkSpecialCon(false)) << "only once";
    // The range now begins one session after the present one, so the next check finds the
    // condition left.
    config.listSpecialShow[0].startCon = condition.endCon;
    config.listSpecialShow[0].endCon = condition.endCon + 5;
    EXPECT_TRUE(ads().checkSpecialCon(false)) << "leaving it restores the common lists";
    EXPECT_EQ(config.fullStepShowCircle, std::vector{3});
    EXPECT_EQ(ads().fullDeltalTimeCurr(), config.fullDeltatime);
}

TEST_F(AdsController, ASecondControllerStaysIdle) {
    build();
    auto extra = Object::create("SecondAds");
    auto& second = extra->add<AdsHelper>();
    // Nine seconds cover the first controller's InitAds, so a count of 1 at the end means that the
    // second controller added none.
    runFor(9.0);
    EXPECT_EQ(AdsHelper::Instance.tryGet(), &ads());
    EXPECT_FALSE(second.isinitCall());
    second.onPause(true);
    EXPECT_EQ(admob->count("InitAds"), 1);
}

TEST_F(AdsController, AnAdapterThatFailsToStartDoesNotStopTheOthers) {
    build({true, true, false});
    // Setting this after build() is early enough, because the adapters are started only once time
    // runs.
    admob->throwOnInit = true;
    runFor(9.0);
    EXPECT_EQ(iron->count("InitAds"), 1);
    EXPECT_TRUE(ads().isInitSuc()) << "the ready timer still runs";
    EXPECT_GE(admob->count("loadNativeIcFull full_splash"), 1) << "and so do the preloads";
}

TEST_F(AdsController, WithoutAdaptersEveryRequestFailsAndCallsNothingBack) {
    start({false, false, false});
    Recorder full, gift, load;
    EXPECT_FALSE(showFull("win", full.cb()));
    EXPECT_EQ(showGift(gift.cb()), -2);
    ads().loadFull4ThisTurn("full_win", false, 5, 0, false, load.cb());
    ads().showBanner("menu", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 0, -2, -2, 0, 1, -1);
    runFor(1.0);
    // A refused show speaks through its return value, false or -2, and leaves the callback alone.
    // The preload does answer through its callback, with a single AD_LOAD_FAIL.
    EXPECT_TRUE(full.states.empty());
    EXPECT_TRUE(gift.states.empty());
    EXPECT_EQ(load.states, std::vector{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(events("ErrShowBanner"), 1);
    EXPECT_EQ(ads().count4AdShowing(), 0);
}

TEST_F(AdsController, StagedPreloadsFollowTheSettings) {
    build({true, true, false}, [](AdsHelper& helper) {
        helper.setIsFullLoadStart(true);
        helper.setIsGiftLoadStart(true);
    });
    // The checks fall 0.3, 2.5, 7.5 and 8.5 seconds after build(). The second native splash load
    // comes between the first two, and the rewarded preload between the last two.
    runFor(0.3);
    EXPECT_EQ(admob->count("loadNativeIcFull full_splash"), 1) << "the first-open mode 24 loads the native ad";
    EXPECT_EQ(iron->count("loadFull full_splash"), 0);
    runFor(2.2);
    EXPECT_EQ(iron->count("loadFull full_splash"), 0) << "mode 24 walks no waterfall for the splash";
    EXPECT_EQ(admob->count("loadNativeIcFull full_splash"), 2);
    runFor(5.0);
    EXPECT_EQ(iron->count("loadGift gift_default"), 0);
    runFor(1.0);
    EXPECT_EQ(iron->count("loadGift gift_default"), 1);
    EXPECT_EQ(admob->count("loadGift gift_default"), 1) << "the first rewarded preloads ask AdMob directly too";
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdsController, TheSceneObjectPlaysOnWithoutNetworks) {
    {
        // addAdsHelper() puts the scene object together here in place of the fixture, so its own
        // assembly is under test. The scope closes before any time runs.
        World::BuildScope scope;
        auto root = Object::create("Sdk");
        root->add<AdsProcessCB>();
        addAdsHelper(root);
    }
    runFor(10.0);
    auto& helper = *AdsHelper::Instance;
    EXPECT_TRUE(helper.isinitCall());
    EXPECT_TRUE(helper.isInitSuc());
    EXPECT_FALSE(helper.showFull("full_win", 3, 0, 0, 0, false, false, true, nullptr, true, true));
    EXPECT_EQ(helper.showGift("gift_default", 3, false, nullptr, false, true, true), -2);
    helper.showBanner("menu", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 1, -2, -2, 0, 1, -1);
    runFor(1.0);
    EXPECT_FALSE(helper.bgFullGift()->activeSelf());
    EXPECT_EQ(helper.count4AdShowing(), 0);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdsController, WorkOfALockedOutOrGoneControllerDoesNothing) {
    start({true, true, false}, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
    iron->load(ScriptedAdapter::Slot::Full);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    iron->onFullClose("full_win");
    // From here on the controller is no longer the current one, though its object and adapters
    // live on. The reload that the close asked for and the network's late states both come after
    // this point, and both have to be dropped.
    AdsHelper::forgetCurrent();
    iron->finish({AD_State::AD_SHOW, AD_State::AD_CLOSE});
    runFor(3.0);
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_EQ(iron->count("loadFull full_win"), 0) << "the reload after the close is dropped";
    Object::destroy(Object::find("AdsRoot"));
    // Ten seconds give timers left over from the destroyed controller the chance to fire, and they
    // must do nothing.
    runFor(10.0);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

/// The server's time answers from the clock when `online`, else the request fails.
class AdsFreeInterval : public AdsFixture {
protected:
    void SetUp() override {
        scriptedHttp.setHandler([this](const HttpRequest& request) -> std::optional<HttpResponse> {
            if (request.url != ServerAddresses::time()) return HttpResponse::failure("unknown address");
            // Counted before the connection is looked at, so failed tries count as well. The test
            // of the four tries depends on that.
            ++timeRequests;
            if (!online) return HttpResponse::failure("no connection");
            HttpResponse reply{.status = 200};
            // Only the headers are copied and the body stays empty, so the time has to be read
            // from a header.
            for (auto& [name, value] : timeReply(clock.unixMillis()).headers) reply.headers.push_back({name, value});
            return reply;
        });
        Object::create("SDKManager")->add<SDKManager>();
        Object::create("ApiManager")->add<ApiManager>();
    }
    bool refusesInterstitials() {
        iron->load(ScriptedAdapter::Slot::Full);
        // The last show is moved back to 0, so that the wait between interstitials can't be the
        // cause of a refusal.
        AdsStaging::lastFullShow(ads(), 0);
        const bool shown = showFull("win", nullptr);
        // An ad that did show is closed and given half a second, which frees the screen for the
        // next call.
        if (shown) iron->finish({AD_State::AD_CLOSE});
        runFor(0.5);
        return !shown;
    }
    bool online = true;
    int timeRequests = 0;
};

TEST_F(AdsFreeInterval, IsArmedFromTheServersTimeAndEndsOnTime) {
    clock.setUtcOffsetSeconds(3 * 3600);
    start({true, true, false}, [](AdsHelper& helper) { helper.editConfig().full2TypeShow = 0; });
    EXPECT_EQ(timeRequests, 0) << "nothing armed: the time is not asked for";
    std::vector<bool> answers;
    const auto keep = [&](bool ok) { answers.push_back(ok); };
    // The first try fails and must answer false without arming anything; the second one, online,
    // answers true.
    online = false;
    ads().removeAdsWithTimeInterval(2, keep);
    runFor(0.1);
    online = true;
    ads().removeAdsWithTimeInterval(2, keep);
    runFor(0.1);
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    auto& prefs = PlayerPrefsBase::Instance();
    // The argument is in hours and the stored length in minutes, so 2 becomes 120.
    EXPECT_EQ(prefs.getInt("ads_remove_inval", 0), 120);
    // The three-hour offset is added before the division, which puts the stored minute 180 ahead
    // of the UTC minute.
    const std::int64_t localMinute = (clock.unixMillis() + 3 * 3600 * 1000LL) / 60'000;
    EXPECT_EQ(prefs.getInt("ads_remove_inval_tbegin", 0), localMinute) << "the device's wall-clock minute";
    EXPECT_EQ(SDKManager::Instance->timeOnline, localMinute);

    clock.advance(61.0);
    EXPECT_TRUE(ads().isRemoveAdsInterval());
    EXPECT_TRUE(refusesInterstitials());
    // Together with the 61 seconds before, a little over 119 of the 120 minutes are gone. The next
    // 61 seconds go past the end.
    clock.advance(118 * 60.0);
    EXPECT_TRUE(ads().isRemoveAdsInterval());
    clock.advance(61.0);
    EXPECT_FALSE(ads().isRemoveAdsInterval()) << "two hours after the server's time";
    EXPECT_FALSE(refusesInterstitials());
}

TEST_F(AdsFreeInterval, AnArmedIntervalAsksForTheTimeAtStartUpToFourTimes) {
    auto& prefs = PlayerPrefsBase::Instance();
    const std::int64_t minute = clock.unixMillis() / 60'000;
    prefs.setInt("ads_remove_inval", 120);
    // The interval began 100 minutes ago, which leaves 20 of its 120.
    prefs.setInt("ads_remove_inval_tbegin", static_cast<int>(minute - 100));
    online = false;
    start();
    runFor(5 * 60.0);
    EXPECT_EQ(timeRequests, 4) << "a minute apart, then it gives up";
    EXPECT_FALSE(ads().isRemoveAdsInterval()) << "without the server's time the interval stays shut";

    Object::destroy(Object::find("AdsRoot"));
    // The frame lets the destruction go through, since a controller created beside a living one
    // would stay idle.
    frame();
    online = true;
    timeRequests = 0;
    start();
    runFor(2 * 60.0);
    EXPECT_EQ(timeRequests, 1);
    EXPECT_TRUE(ads().isRemoveAdsInterval()) << "what is left counts from the stored start";
    // With 100 minutes gone at the stored start, 21 more reach at least 121, past the end whatever
    // the waits above have added.
    clock.advance(21 * 60.0);
    EXPECT_FALSE(ads().isRemoveAdsInterval());
}

} // namespace
} // namespace korvel::testing
