/*
 * Plays the mediation's banner flow against scripted networks on a virtual clock and judges it
 * mostly by the calls that the adapters logged. The fixture's rotation asks iron (key 3) first and
 * AdMob (key 0) second, with AdMob again as the fallback. A request made before the networks are
 * ready is only held, so the tests let 8 s pass before they expect an adapter to be asked. Answers
 * arrive in later frames, which is why a short run of the clock follows a request before its
 * outcome is read. Collapsible banners, plain and native, share the banner's place, and several
 * tests follow how it is handed over and back.
 */
#include "tests/sdk/ads/core/AdsFixture.h"
#include "tests/sdk/ads/core/AdsStaging.h"

#include "platform/ui/RectTransform.h"
#include "sdk/core/SdkUtil.h"

namespace korvel::testing {
namespace {

using Slot = ScriptedAdapter::Slot;
using enum AD_State;

class AdsBanner : public AdsFixture {
protected:
    // The lists are edited after the controller has woken and before it starts, so the stored
    // configuration read on waking cannot replace them.
    void SetUp() override {
        build({true, true, false}, [](AdsHelper& helper) {
            helper.editConfig().bnStepShowCircle = {3, 0};
            helper.editConfig().bnStepShowRe = {0};
        });
    }
    void request(const std::string& placement, int flagCollapse = 0) {
        ads().showBanner(placement, AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, flagCollapse, -2, -2, 0,
                         1, -1);
    }
};

// Both networks refuse, so the held request runs the whole way: iron, AdMob as the rotation's
// second entry, AdMob as the fallback, then one error event. That makes one call for iron and two
// for AdMob.
TEST_F(AdsBanner, WaitsForTheNetworksThenWalksRotationAndFallback) {
    runFor(1.0);
    iron->script(Slot::Banner).fill = false;
    admob->script(Slot::Banner).fill = false;
    request("menu");
    EXPECT_TRUE(ads().banner().isWaitShowBanner());
    EXPECT_TRUE(iron->calls.size() == 1) << "only InitAds before the networks are ready";
    runFor(7.0);
    EXPECT_EQ(iron->count("showBanner bn_menu"), 1);
    EXPECT_EQ(admob->count("showBanner bn_menu"), 2) << "the rotation's second entry, then the fallback";
    EXPECT_EQ(events("ErrShowBanner"), 1);
    EXPECT_FALSE(ads().banner().isBannerLoading());
    request("menu");
    runFor(0.5);
    EXPECT_EQ(iron->count("showBanner bn_menu"), 2) << "rotation [iron, admob] wraps back to iron";
}

// A successful show steps the rotation by one: the first request goes to iron, the second to
// AdMob, and iron's count stays at 1.
TEST_F(AdsBanner, AShownBannerMovesTheNextRequestOn) {
    runFor(8.0);
    request("cl_menu");
    runFor(0.5);
    EXPECT_EQ(iron->count("showBanner bn_menu"), 1) << "\"cl_\" becomes \"bn_\"";
    request("menu");
    runFor(0.5);
    EXPECT_EQ(admob->count("showBanner bn_menu"), 1);
    EXPECT_EQ(iron->count("showBanner bn_menu"), 1);
}

// The rule's key carries the "bn_" prefix while the request names the bare placement. The refused
// request does not step the rotation either, as the next one still goes to iron, the first entry.
TEST_F(AdsBanner, ARuleOfFlagZeroStopsOnlyItsPlacement) {
    runFor(8.0);
    ads().rules().parserConfigAdsPlacement(R"({"bn_shop":{"flag":0}})");
    request("shop");
    request("menu");
    runFor(0.5);
    EXPECT_EQ(iron->count("showBanner bn_shop"), 0);
    EXPECT_EQ(iron->count("showBanner bn_menu"), 1);
    EXPECT_TRUE(ads().isShowBanner());
}

// With num 1 two collapsibles pass, because a request is refused once the count is above the
// limit, not when it equals it. All requests use level 7, since the count belongs to a level.
TEST_F(AdsBanner, CollapsibleRequestsCountPerLevelAndKeepTheirDelay) {
    runFor(8.0);
    ads().setUseNativeCollapse(0);
    ads().rules().parserConfigAdsPlacement(R"({"cl_win":{"num":1,"del_time":5}})");
    const auto collapsible = [&] {
        return ads().banner().showBannerCollapse("win", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, -2,
                                                 -2, 0, 1, 7);
    };
    EXPECT_TRUE(collapsible());
    EXPECT_FALSE(collapsible()) << "within 5 s the plain banner shows";
    runFor(6.0);
    EXPECT_TRUE(collapsible());
    // The 5 s delay has run out again, so the refusal that follows can only come from the count.
    runFor(6.0);
    EXPECT_FALSE(collapsible()) << "the count passed maxShow on this level";
    EXPECT_EQ(admob->count("showCollapseBanner cl_win"), 2);
}

TEST_F(AdsBanner, TheCollapsibleIntervalRangeStopsBeforeItsEndLevel) {
    runFor(8.0);
    ads().setUseNativeCollapse(0);
    ads().rules().parserConfigAdsPlacement(R"({"cl_win":{"apply_interval":1}})");
    // Start level 3, end level 7, 200 requests between shows: levels 3 to 6 are in the range and 7
    // is the first one outside.
    ads().editConfig().clListIntervalShow = {IntervalLevelShowfull("3,7,200")};
    const auto collapsible = [&](int level) {
        return ads().banner().showBannerCollapse("win", AD_BANNER_POS::BOTTOM, App_Open_ad_Orien::Orien_Portraid, -2,
                                                 -2, 0, 1, level);
    };
    EXPECT_FALSE(collapsible(3)) << "the start level is in the range: 200 requests apart";
    EXPECT_FALSE(collapsible(6));
    EXPECT_TRUE(collapsible(7)) << "the end level is not: one request apart";
    EXPECT_EQ(admob->count("showCollapseBanner cl_win"), 1);
}

// The request counts as collapsible as soon as it is made, and the mark must fall when the failure
// arrives. Otherwise a plain banner loaded afterwards would be taken for the collapsible and
// hidden.
TEST_F(AdsBanner, AFailedCollapsibleLeavesThePlainBannerUp) {
    runFor(8.0);
    ads().setUseNativeCollapse(0);
    admob->script(Slot::Collapse).fill = false;
    request("win", 1);
    EXPECT_TRUE(ads().banner().bnIsCl());
    runFor(0.5);
    EXPECT_FALSE(ads().banner().bnIsCl()) << "a plain banner that loads later is not hidden";
    // Hides up to this point are allowed; only a further one in the next half second would mean
    // that the plain banner was taken down.
    const int hides = iron->count("hideBanner");
    runFor(0.5);
    EXPECT_EQ(iron->count("hideBanner"), hides);
}

TEST_F(AdsBanner, TheBackgroundPanelIsFittedToTheBannerAreaAndStaysHidden) {
    runFor(8.0);
    const Handle<Object> backdrop = Object::create("ImgBgBanner");
    ads().setImgBgBanner(backdrop);
    auto& panel = *backdrop;
    const auto fitted = [&](AD_BANNER_POS pos) -> RectTransform& {
        ads().showBanner("menu", pos, App_Open_ad_Orien::Orien_Portraid, 0, 320, -2, 0, 1, -1);
        return RectTransform::of(panel);
    };
    // 1080 x 1920 px at 420 dpi: 320 dp are 840 px wide, the 50 dp banner 131.25 px high.
    const float halfWidth = (840.0f + 4) / 2160, height = (131.25f + 2) / 1920;
    // The height share is 133.25 / 1920, about 0.069, so TOP spans roughly 0.931 to 1. CENTER
    // expects the same anchors as BOTTOM.
    const struct {
        AD_BANNER_POS pos;
        float bottom, top;
    } cases[] = {
        {AD_BANNER_POS::TOP, 1 - height, 1}, {AD_BANNER_POS::BOTTOM, 0, height}, {AD_BANNER_POS::CENTER, 0, height}};
    for (const auto& [pos, bottom, top] : cases) {
        const auto& rect = fitted(pos);
        EXPECT_FLOAT_EQ(rect.anchorMin().x, 0.5f - halfWidth) << static_cast<int>(pos);
        EXPECT_FLOAT_EQ(rect.anchorMax().x, 0.5f + halfWidth) << static_cast<int>(pos);
        EXPECT_FLOAT_EQ(rect.anchorMin().y, bottom) << static_cast<int>(pos);
        EXPECT_FLOAT_EQ(rect.anchorMax().y, top) << static_cast<int>(pos);
        EXPECT_EQ(rect.sizeDelta(), glm::vec2(0, 0));
        EXPECT_FALSE(panel.activeSelf());
    }
    // A screen that reports no size leaves the panel where it was.
    sdk.device.screenWidth = 0;
    SdkUtil::reset();
    // CENTER, the last case, left the lower anchor at 0. A fit for TOP would have moved it to
    // about 0.931, so 0 shows that nothing was written.
    EXPECT_FLOAT_EQ(fitted(AD_BANNER_POS::TOP).anchorMin().y, 0);
    EXPECT_FALSE(panel.activeSelf());
}

// Open native collapsibles are counted across placements: with two shown, closing one leaves the
// plain banner hidden, and closing the second brings it back.
TEST_F(AdsBanner, TheNativeCollapsibleHandsThePlaceBack) {
    runFor(8.0);
    request("menu");
    runFor(0.5);
    auto& flow = ads().banner();
    flow.onNtClShown("cl_win", true);
    EXPECT_FALSE(flow.isShowBanner());
    EXPECT_EQ(admob->count("hideNtCl"), 0) << "the native collapsible stays";
    flow.onNtClShown("cl_other", true);
    flow.onNtClClosed("cl_win", -2, 0);
    EXPECT_FALSE(flow.isShowBanner()) << "one is still up";
    flow.onNtClClosed("cl_other", -2, 0);
    EXPECT_TRUE(flow.isShowBanner());
    EXPECT_EQ(flow.ntclCountShowing(), 0);
}

// Stepping back from index 0 wraps to 1, the end of the two-entry rotation. The first call uses up
// the pending mark, so the second leaves the index alone.
TEST_F(AdsBanner, StepsTheRotationBackWhenTheNativeCollapsibleCloses) {
    runFor(8.0);
    auto& flow = ads().banner();
    AdsStaging::bannerHandOverPending(ads());
    AdsStaging::bannerRotation(ads(), 0);
    flow.prebannerwhenCloseNtCl();
    EXPECT_EQ(flow.idxBNShowCircle(), 1);
    flow.prebannerwhenCloseNtCl();
    EXPECT_EQ(flow.idxBNShowCircle(), 1) << "only once per hand-over";
}

TEST_F(AdsBanner, TheWatchdogRequestsAFirstBannerThatKeepsFailingAgain) {
    runFor(8.0);
    iron->script(Slot::Banner).fill = false;
    admob->script(Slot::Banner).fill = false;
    request("menu");
    runFor(0.5);
    ads().onBannerLoadFail(3);
    // Taken after the ordinary attempts have failed, so that a higher count after 41 s can only
    // come from the watchdog.
    const int before = iron->count("showBanner bn_menu");
    runFor(41.0);
    EXPECT_GT(iron->count("showBanner bn_menu"), before);
    // The success comes before another failure on purpose: one loaded banner ends the watchdog's
    // retries even if the latest answer is a failure.
    ads().onBannerLoadOk(3);
    ads().onBannerLoadFail(3);
    const int after = iron->count("showBanner bn_menu");
    runFor(41.0);
    EXPECT_EQ(iron->count("showBanner bn_menu"), after) << "never again once a banner has loaded";
}

} // namespace
} // namespace korvel::testing
