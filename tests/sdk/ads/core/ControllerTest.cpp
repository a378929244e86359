#include "sdk/ads/core/AdsSceneObject.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "tests/sdk/ads/core/AdsFixture.h"

namespace korvel::testing {
namespace {

class AdsController : public AdsFixture {};

TEST_F(AdsController, StepIdsMapToAdaptersOrNone) {
    start({true, true, false});
    const struct {
        int step;
        AdsBase* expected;
    } cases[] = {{0, admob}, {21, admob},  {24, admob},   {30, iron},
                 {3, iron},  {2, nullptr}, {70, nullptr}, {61, nullptr}};
    for (const auto& [step, expected] : cases) EXPECT_EQ(ads().getAdsFromId(step), expected) << step;
    admob->isEnable(false);
    EXPECT_EQ(ads().getAdsFromId(21), nullptr) << "a disabled adapter serves no step";
}

TEST_F(AdsController, KindMaskAndOpenAdGate) {
    start();
    ads().currConfig.maskAdsStatus = 13;
    EXPECT_TRUE(ads().isDisableAds(1));
    EXPECT_FALSE(ads().isDisableAds(2));
    const struct {
        int showat, firstOpen;
        bool first;
        int expected;
    } cases[] = {{0, 1, true, 0}, {1, 2, true, 2}, {1, 0, true, 0}, {1, 2, false, 1}, {2, 1, false, 0}};
    for (const auto& c : cases) {
        ads().currConfig.OpenAdShowat = c.showat;
        ads().currConfig.OpenAdIsShowFirstOpen = c.firstOpen;
        EXPECT_EQ(ads().isShowOpenAds(c.first), c.expected) << c.showat << " " << c.firstOpen;
    }
}

TEST_F(AdsController, TheShowingCountFallsAfterTheDeferredRelease) {
    start();
    ads().setIsAdsShowing(true);
    ads().setIsAdsShowing(true);
    ads().setIsAdsShowing(false);
    EXPECT_EQ(ads().count4AdShowing, 2);
    EXPECT_TRUE(ads().isWaitSetAdShowing);
    runFor(0.25);
    EXPECT_EQ(ads().count4AdShowing, 1);
    ads().setIsAdsShowing(false);
    ads().setIsAdsShowing(false);
    runFor(0.25);
    EXPECT_EQ(ads().count4AdShowing, 0) << "never below 0";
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
        ads().StepPoint4LogVipAds = c.step;
        ads().checkLogVipAds();
        EXPECT_EQ(events(c.event), c.sent) << c.event;
    }
}

TEST_F(AdsController, SpecialConditionsReplaceTheStepListsOnceAndRestoreThem) {
    auto& manager = Object::create("SDKManager")->add<SDKManager>();
    start();
    auto& config = ads().currConfig;
    SpecialConditionShow condition;
    condition.startCon = manager.counSessionGame();
    condition.endCon = condition.startCon + 1;
    condition.deltal4Show = 45000;
    condition.stepFull = "cir:0#re:3";
    config.listSpecialShow = {condition};
    EXPECT_TRUE(ads().checkSpecialCon(false)) << "entering the range replaces the lists";
    EXPECT_EQ(config.fullStepShowCircle, std::vector{0});
    EXPECT_EQ(ads().fullDeltalTimeCurr, 45000);
    EXPECT_FALSE(ads().checkSpecialCon(false)) << "only once";
    config.listSpecialShow[0].startCon = condition.endCon;
    config.listSpecialShow[0].endCon = condition.endCon + 5;
    EXPECT_TRUE(ads().checkSpecialCon(false)) << "leaving it restores the common lists";
    EXPECT_EQ(config.fullStepShowCircle, std::vector{3});
    EXPECT_EQ(ads().fullDeltalTimeCurr, config.fullDeltatime);
}

TEST_F(AdsController, ASecondControllerStaysIdle) {
    build();
    auto extra = Object::create("SecondAds");
    auto& second = extra->add<AdsHelper>();
    runFor(9.0);
    EXPECT_EQ(AdsHelper::Instance.tryGet(), &ads());
    EXPECT_FALSE(second.isinitCall);
    second.onPause(true);
    EXPECT_EQ(admob->count("InitAds"), 1);
}

TEST_F(AdsController, AnAdapterThatFailsToStartDoesNotStopTheOthers) {
    build({true, true, false});
    admob->throwOnInit = true;
    runFor(9.0);
    EXPECT_EQ(iron->count("InitAds"), 1);
    EXPECT_TRUE(ads().isInitSuc) << "the ready timer still runs";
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
    EXPECT_TRUE(full.states.empty());
    EXPECT_TRUE(gift.states.empty());
    EXPECT_EQ(load.states, std::vector{AD_State::AD_LOAD_FAIL});
    EXPECT_EQ(events("ErrShowBanner"), 1);
    EXPECT_EQ(ads().count4AdShowing, 0);
}

TEST_F(AdsController, StagedPreloadsFollowTheSettings) {
    build({true, true, false}, [](AdsHelper& helper) {
        helper.isFullLoadStart = true;
        helper.isGiftLoadStart = true;
    });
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
        World::BuildScope scope;
        auto root = Object::create("Sdk");
        root->add<AdsProcessCB>();
        addAdsHelper(root);
    }
    runFor(10.0);
    auto& helper = *AdsHelper::Instance;
    EXPECT_TRUE(helper.isinitCall);
    EXPECT_TRUE(helper.isInitSuc);
    EXPECT_FALSE(helper.showFull("full_win", 3, 0, 0, 0, false, false, true, nullptr, true, true));
    EXPECT_EQ(helper.showGift("gift_default", 3, false, nullptr, false, true, true), -2);
    helper.showBanner("menu", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, 1, -2, -2, 0, 1, -1);
    runFor(1.0);
    EXPECT_FALSE(helper.bgFullGift->activeSelf());
    EXPECT_EQ(helper.count4AdShowing, 0);
}

} // namespace
} // namespace korvel::testing

namespace korvel::testing {
namespace {

TEST_F(AdsController, WorkOfALockedOutOrGoneControllerDoesNothing) {
    start({true, true, false}, [](AdsHelper& helper) { helper.currConfig.full2TypeShow = 0; });
    iron->load(ScriptedAdapter::Slot::Full);
    Recorder recorder;
    ASSERT_TRUE(showFull("win", recorder.cb()));
    iron->onFullClose("full_win");
    AdsHelper::Instance.reset();
    iron->finish({AD_State::AD_SHOW, AD_State::AD_CLOSE});
    runFor(3.0);
    EXPECT_TRUE(recorder.states.empty());
    EXPECT_EQ(iron->count("loadFull full_win"), 0) << "the reload after the close is dropped";
    Object::destroy(Object::find("AdsRoot"));
    runFor(10.0);
}

} // namespace
} // namespace korvel::testing
