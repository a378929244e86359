/*
 * Carries banner requests from a show or load call to an adapter or to AdMob. A plain request
 * passes the ad gate, the session and play-time thresholds and its placement rule, then walks the
 * rotation and fallback lists, where a load failure re-enters the walk at the next entry. Requests
 * that come too early are kept in member fields and replayed by stepThreshold or replayAfterInit,
 * so the arguments must be stored before any such early return. Collapsible requests have their
 * own pacing and fall back to a plain banner. Callbacks look the controller up again through
 * stillCurrent before they touch any state.
 */
#include "sdk/ads/core/BannerFlow.h"

#include "platform/core/Text.h"
#include "platform/ui/RectTransform.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/PlayTime.h"
#include "sdk/ads/core/native/AdsNativeObject.h"
#include "sdk/core/AutoPerformanceOptimizer.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

// A list entry with this adsType is not asked to show itself: its request goes to AdMob's native
// banner calls.
constexpr int kNativeBannerAdapter = 10;
// Stored in m_bnCurrShow for a native banner in place of the entry's own 10; hideOtherBanner
// compares against it to leave the native banner up.
constexpr int kNativeBannerShown = 20;
// Tested in fullFlagFor2vscl: a value of 5 (4 + 1) allows collapsibles, a value of 3 does not.
constexpr int kCollapseBit = 4;

// Turns cl_home into bn_home. The swap runs only when the name starts with cl_, so a cl_ further
// inside another name is left as it is.
std::string bannerName(const std::string& placement) {
    std::string name = placement.starts_with("cl_") ? replaceAll(placement, "cl_", "bn_") : placement;
    return withPrefix(name, "bn_");
}

// The reverse of bannerName, so one place in the game reaches separate rules for its plain and its
// collapsible banner.
std::string collapseName(const std::string& placement) {
    std::string name = placement.starts_with("bn_") ? replaceAll(placement, "bn_", "cl_") : placement;
    return withPrefix(name, "cl_");
}

int normalLevel() {
    return GameRes::GetLevel(Level_type::Normal);
}

} // namespace

bool BannerFlow::gateClosed() const {
    return m_ctx.isDisableAds(0) || m_ctx.isNoAdsTime();
}

// Both limits are inclusive and both must hold: enough play time does not make up for too few
// sessions.
bool BannerFlow::thresholdsMet() const {
    const auto [sessions, played, session] = PlayTime::now();
    return sessions >= m_ctx.config().bnSessionShow && played >= static_cast<float>(m_ctx.config().bnTimeStartShow);
}

void BannerFlow::hidePanel() const {
    if (auto* panel = m_ctx.bannerPanel()) panel->setActive(false);
}

// On a 1288 x 2040 screen at 320 dpi, a width of 320 gives 640 + 4 = 644 pixels, half of which is
// 0.25 of the screen, so the anchors run from 0.25 to 0.75. The height is 100 + 2 = 102 pixels, or
// 0.05 of the screen.
void BannerFlow::fitPanel(int width) const {
    auto* panel = m_ctx.bannerPanel();
    if (!panel) return;
    const auto [screenWidth, screenHeight] = SdkUtil::ScreenOriginSize();
    // A screen of no size gives no fractions to fit the panel to.
    if (screenWidth <= 0 || screenHeight <= 0) return;
    const float dpi = SdkUtil::ScreenDpi();
    // The banner's width in dp and its 50 dp height, with a small margin, as fractions of the screen.
    const float halfWidth =
        (static_cast<float>(width) * dpi / 160.0f + 4.0f) / (2.0f * static_cast<float>(screenWidth));
    const float height = (dpi * 50.0f / 160.0f + 2.0f) / static_cast<float>(screenHeight);
    const bool top = m_bnPos == AD_BANNER_POS::TOP;
    auto& rect = RectTransform::of(*panel);
    rect.setAnchors({0.5f - halfWidth, top ? 1.0f - height : 0.0f}, {0.5f + halfWidth, top ? 1.0f : height});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
}

// Each show restarts the load walk at 0, but m_idxBNShowCircle survives, so the rotation carries
// on from show to show.
void BannerFlow::beginWalk() {
    auto& lists = m_ctx.lists();
    if (lists.listStepShowBNCircle.empty() && lists.listStepShowBNRe.empty()) lists.initListBN();
    // The list may have become shorter since the index last moved, so an index past its end goes
    // back to the first step.
    if (m_idxBNShowCircle >= static_cast<int>(lists.listStepShowBNCircle.size())) m_idxBNShowCircle = 0;
    walk.begin(lists.listStepShowBNCircle, lists.listStepShowBNRe, 0);
    walk.idx = 0;
}

// The placement is taken by value because the replays pass m_memPlacementBn itself, which is
// assigned below. A negative lvShow means the current normal level, looked up only once a rule
// needs it.
void BannerFlow::showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse,
                            int width, int maxH, float _dxCenter, int dfFlagShow, int lvShow) {
    // The collapsible path falls back to this method with flagCollapse 0, which skips this branch,
    // so the two methods cannot call each other endlessly.
    if (flagCollapse > 0 && m_ctx.useNativeCollapse() == 0) {
        showBannerCollapse(placement, location, orien, width, maxH, _dxCenter, dfFlagShow, lvShow);
        return;
    }
    placement = bannerName(placement);
    if (gateClosed()) return hidePanel();
    // From here the request is remembered. This has to come before the threshold and readiness
    // returns, since the later replay reads only these members.
    m_memPlacementBn = placement;
    m_isShowBanner = true;
    m_bnOrien = orien;
    m_bnPos = location;
    // The flag is kept as asked for, before the checks below may clear it, so a replay judges it
    // anew.
    bnNmFlagCl = flagCollapse;
    bnWidth = width;
    bnDxCenter = _dxCenter;
    m_bnMaxH = maxH;
    bnIsWaitSessionAndStart = -1;
    if (!thresholdsMet()) {
        // Zero starts the timer that stepThreshold advances; -1 above keeps it off.
        bnIsWaitSessionAndStart = 0;
        return;
    }
    int level = lvShow;
    // A placement without a rule has no level limit and goes on.
    if (const auto* rule = m_ctx.rule(placement, dfFlagShow)) {
        if (rule->flagShow <= 0) return;
        if (level < 0) level = normalLevel();
        if (level < rule->lvStart) return;
    }
    // The flag survives only if the collapsible's own rule, when there is one, allows this level
    // and the configuration bit is set. Losing it does not end the request, which goes on as a
    // plain banner.
    if (flagCollapse >= 1) {
        const auto* rule = m_ctx.rule(collapseName(placement), dfFlagShow);
        if (level < 0) level = normalLevel();
        if (rule && (rule->flagShow < 1 || level < rule->lvStart))
            flagCollapse = 0;
        else if (!(m_ctx.config().fullFlagFor2vscl & kCollapseBit))
            flagCollapse = 0;
    }
    if (SdkUtil::getAndroidBuildVersion() < PlayerPrefsBase::Instance().getInt("android_build_ver_show_bn", 0))
        return hidePanel();
    if (width > 0) fitPanel(width);
    hidePanel();
    m_bnIsCl = false;
    beginWalk();
    // The walk is prepared, but no adapter is asked yet; replayAfterInit runs the whole request
    // again from the stored arguments.
    if (!m_ctx.networksReady()) {
        m_isWaitShowBanner = true;
        return;
    }
    m_isWaitShowBanner = false;
    m_isBannerLoading = true;
    statusShowBannerAfterCloseNtCl = 0;
    bool nativeCollapsible = false;
    if (flagCollapse >= 1)
        if (auto* admob = m_ctx.admob())
            nativeCollapsible = admob->showNtCl(collapseName(placement), static_cast<int>(m_bnPos), width, _dxCenter,
                                                flagCollapse != 2, nullptr);
    if (const auto* optimizer = AutoPerformanceOptimizer::Instance.tryGet(); optimizer && optimizer->devicesIsLowEnd())
        return hideBanner(0, false);
    // While the native collapsible is up, the plain banner is only loaded, not shown. A positive
    // flag gets this far only when useNativeCollapse is not 0, so loadBanner takes its plain path
    // here.
    if (nativeCollapsible) {
        isPreBannerWhenCloseNtCl = false;
        statusShowBannerAfterCloseNtCl = 1;
        loadBanner(placement, orien, flagCollapse > 0, width, _dxCenter, dfFlagShow, level);
        return;
    }
    isPreBannerWhenCloseNtCl = true;
    showBNCircle(placement, maxH);
}

// Registers the repeating call once; later walks return at the first line.
void BannerFlow::startWatchdog() {
    if (isCallReloadBanner) return;
    isCallReloadBanner = true;
    // Both stamps start at the present, so the first ages are measured from here and not from
    // zero.
    tbnLoadOk = tbnLoadFail = AdsHelper::nowReal();
    Handle<AdsHelper> self = m_ctx.owner();
    m_ctx.invokeRepeating("reloadBanner", kWatchdogSeconds, kWatchdogSeconds, [self] {
        if (auto* ads = AdsHelper::stillCurrent(self)) ads->banner().reloadBanner();
    });
}

// Starts one adapter and returns; its failure callback calls this again for the next entry. The
// loop itself only skips entries that cannot be asked, such as an adapter whose object is gone.
void BannerFlow::showBNCircle(const std::string& placement, int maxH) {
    auto& lists = m_ctx.lists();
    while (true) {
        const auto entry = walk.nextBanner(lists.listStepShowBNCircle, lists.listStepShowBNRe, m_idxBNShowCircle);
        AdsBase* adapter = entry ? entry->tryGet() : nullptr;
        // No entry means the walk is used up, while an entry with a null adapter is merely skipped
        // below.
        if (!entry) {
            m_isBannerLoading = false;
            FIRhelper::logEvent("ErrShowBanner");
            return;
        }
        startWatchdog();
        if (!adapter) continue;
        if (isShowBNAdsMob && adapter->adsType != 0) {
            // The AdMob-only switch: other networks are hidden and the walk moves on a moment later.
            adapter->hideBanner();
            m_ctx.later(0.001f, [placement, maxH](AdsHelper& ads) {
                if (ads.banner().m_isShowBanner) ads.banner().showBNCircle(placement, maxH);
            });
            return;
        }
        // The callback may come after the controller has been replaced, so it holds a handle and
        // not a pointer to this flow.
        Handle<AdsHelper> self = m_ctx.owner();
        AdCallBack cb = [self, placement, maxH](AD_State state) {
            auto* ads = AdsHelper::stillCurrent(self);
            if (!ads) return;
            auto& flow = ads->banner();
            if (state == AD_State::AD_LOAD_OK) {
                flow.m_isBannerLoading = false;
                // A collapsible has taken over while this banner was loading, so the late plain
                // banner is hidden again.
                if (flow.m_bnIsCl) flow.hideBanner(0, false);
            } else if (state == AD_State::AD_LOAD_FAIL) {
                // After a hide the walk must stop here, or a failing load would bring up the next
                // network's banner unasked.
                if (flow.m_isShowBanner)
                    flow.showBNCircle(placement, maxH);
                else
                    flow.m_isBannerLoading = false;
            }
        };
        if (adapter->adsType == kNativeBannerAdapter) {
            auto* admob = m_ctx.admob();
            if (!admob) continue;
            m_bnCurrShow = kNativeBannerShown;
            admob->showBnNt(placement, static_cast<int>(m_bnPos), bnWidth, maxH, cb, bnDxCenter);
            return;
        }
        m_bnCurrShow = adapter->adsType;
        adapter->showBanner(placement, static_cast<int>(m_bnPos), bnWidth, maxH, cb, bnDxCenter, false);
        return;
    }
}

// Loads without showing, and stores no request: when the thresholds are not met the call is
// dropped, with no retry timer started.
void BannerFlow::loadBanner(std::string placement, App_Open_ad_Orien orien, bool isCollapse, int width, float _dxCenter,
                            int dfFlagShow, int lvShow) {
    if (!thresholdsMet()) return;
    if (isCollapse && m_ctx.useNativeCollapse() == 0)
        return loadBannerCollapse(placement, orien, width, _dxCenter, dfFlagShow, lvShow);
    placement = bannerName(placement);
    if (gateClosed()) return hidePanel();
    m_ctx.rule(placement, dfFlagShow);
    auto& lists = m_ctx.lists();
    if (lists.listStepShowBNCircle.empty() && lists.listStepShowBNRe.empty()) lists.initListBN();
    if (m_idxBNShowCircle >= static_cast<int>(lists.listStepShowBNCircle.size())) m_idxBNShowCircle = 0;
    // Passes the show rotation's index, where beginWalk passes 0, so the preload follows the
    // position the next show will use.
    walk.begin(lists.listStepShowBNCircle, lists.listStepShowBNRe, m_idxBNShowCircle);
    (void)orien, (void)width, (void)_dxCenter, (void)lvShow;
    loadBnCircle(placement);
}

void BannerFlow::loadBnCircle(const std::string& placement) {
    auto& lists = m_ctx.lists();
    while (true) {
        // The walk moves a copy of the index, written back to walk.idx only while step is 0.
        // m_idxBNShowCircle stays untouched, so preloading does not shift the show rotation.
        int cursor = walk.idx;
        const auto entry = walk.nextBanner(lists.listStepShowBNCircle, lists.listStepShowBNRe, cursor);
        if (walk.step == 0) walk.idx = cursor;
        if (!entry) {
            m_isBannerLoading = false;
            FIRhelper::logEvent("ErrShowBanner");
            return;
        }
        AdsBase* adapter = entry->tryGet();
        if (!adapter) continue;
        if (isShowBNAdsMob && adapter->adsType != 0) {
            adapter->hideBanner();
            m_ctx.later(0.001f, [placement](AdsHelper& ads) { ads.banner().loadBnCircle(placement); });
            return;
        }
        Handle<AdsHelper> self = m_ctx.owner();
        // Only a failure needs an answer here, since nothing is to be shown on success.
        AdCallBack cb = [self, placement](AD_State state) {
            if (auto* ads = AdsHelper::stillCurrent(self); ads && state == AD_State::AD_LOAD_FAIL)
                ads->banner().loadBnCircle(placement);
        };
        if (adapter->adsType == kNativeBannerAdapter) {
            auto* admob = m_ctx.admob();
            if (!admob) continue;
            admob->loadBnNt(placement, cb);
            return;
        }
        adapter->loadBanner(placement, cb);
        return;
    }
}

// The order of the tests matters, because the method also updates its counters: a request refused
// by level, count or delay does not advance the interval counter.
bool BannerFlow::collapsibleRefused(AdCfPlacement& rule, int level) {
    if (level < rule.lvStart) return true;
    // The count belongs to one level, so the first request on another level starts it again at 0.
    if (level != rule.lv4countShow) {
        rule.lv4countShow = level;
        rule.countshow = 0;
    } else if (rule.countshow > rule.maxShow) {
        return true; // only past the count: a level gets maxShow + 1 collapsibles
    }
    // Both sides are in seconds; timeShow is stamped by showBannerCollapse when it asks AdMob.
    if (SdkUtil::CurrentTimeMilis() / 1000 - rule.timeShow < rule.delTime) return true;
    if (rule.apply_interval != 1) return false;
    // With deltal4Show 3, the counter is 0 after a collapsible, the next two requests are refused
    // at 1 and 2, and the third passes. It starts at 100, so a fresh run is not held back by
    // ranges up to 100.
    ++deltaloverCountCl;
    // On purpose: a collapsible's range stops before its end level, where the interstitial's ranges include it.
    const auto* range = firstRangeHolding(m_ctx.config().clListIntervalShow, level, RangeEnd::Exclusive);
    // Without a matching range the limit is 1, which the counter has already reached, so nothing
    // is refused.
    return deltaloverCountCl < (range ? range->deltal4Show : 1);
}

// Returns false when the gate is closed or the plain banner is used without asking AdMob. True
// covers a request that waits for the networks and one put to AdMob, even if that one failed.
bool BannerFlow::showBannerCollapse(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int width,
                                    int maxH, float dxCenter, int dfFlagShow, int lvShow) {
    const std::string name = collapseName(placement);
    if (gateClosed()) {
        hidePanel();
        return false;
    }
    m_memPlacementCl = m_memPlacementBn = name;
    bnCollapsePos = location;
    m_bnOrien = orien;
    bnClWidth = width;
    bnClDxCenter = dxCenter;
    m_bnMaxH = maxH;
    // Passes flag 0, so showBanner cannot come back here, and level -1, so the plain rule is
    // judged by the current level.
    const auto plainFallback = [&] { showBanner(name, location, orien, 0, width, maxH, dxCenter, 1, -1); };
    auto* rule = m_ctx.rule(name, dfFlagShow);
    if (!rule || rule->flagShow == 0 || !(m_ctx.config().fullFlagFor2vscl & kCollapseBit)) {
        hideBannerCollapse(false);
        plainFallback();
        return false;
    }
    if (collapsibleRefused(*rule, lvShow == -1 ? normalLevel() : lvShow)) {
        plainFallback();
        return false;
    }
    if (!m_ctx.networksReady()) {
        isWaitShowCollapseBanner = true;
        return true;
    }
    isWaitShowCollapseBanner = false;
    // Set before AdMob is called, because the callback reads it and may already run during the
    // call.
    m_bnIsCl = true;
    auto* admob = m_ctx.admob();
    if (!admob) {
        plainFallback();
        return false;
    }
    // Shared with the callback, which can outlive this method. It limits the fallback to one run,
    // whether the failure is reported by the callback or by the return value.
    auto failed = std::make_shared<bool>(false);
    Handle<AdsHelper> self = m_ctx.owner();
    const bool shown =
        admob->showCollapseBanner(name, static_cast<int>(bnCollapsePos), width, maxH, dxCenter,
                                  [self, failed, name, location, orien, width, maxH, dxCenter](AD_State state) {
                                      auto* ads = AdsHelper::stillCurrent(self);
                                      if (!ads) return;
                                      auto& flow = ads->banner();
                                      if (state == AD_State::AD_LOAD_OK) {
                                          // If the flag is still set, the collapsible is wanted
                                          // and the plain banner goes; if a plain request has
                                          // cleared it since, the late collapsible is hidden
                                          // instead.
                                          if (flow.m_bnIsCl)
                                              flow.hideBanner(0, false);
                                          else
                                              flow.hideBannerCollapse(false);
                                      } else if (state == AD_State::AD_LOAD_FAIL && !*failed) {
                                          *failed = true;
                                          // The plain fallback stays: a banner that loads later must not be hidden for
                                          // a failed collapsible.
                                          flow.showBanner(name, location, orien, 0, width, maxH, dxCenter, 1, -1);
                                          // showBanner clears this only when it gets past its
                                          // early returns, so it is cleared here for the other
                                          // cases.
                                          flow.m_bnIsCl = false;
                                      }
                                  });
    // Pacing counts the attempt, not the result: a collapsible that fails still uses up the count
    // and starts the delay.
    deltaloverCountCl = 0;
    rule->timeShow = SdkUtil::CurrentTimeMilis() / 1000;
    ++rule->countshow;
    if (shown) {
        hideBanner(0, false);
    } else if (!*failed) {
        plainFallback();
        // The plain fallback has just cleared this flag. It is set again because the collapsible
        // may still load, and must then replace the plain banner.
        m_bnIsCl = true;
    }
    return true;
}

// Applies the count limit without changing it, since only a show is counted. A count left from
// another level is ignored, as the next show would reset it.
void BannerFlow::loadBannerCollapse(std::string placement, App_Open_ad_Orien /*orien*/, int /*width*/,
                                    float /*dxCenter*/, int dfFlagShow, int lvShow) {
    placement = withPrefix(placement, "cl_");
    if (gateClosed()) return;
    const auto* rule = m_ctx.rule(placement, dfFlagShow);
    if (!rule || !m_ctx.networksReady() || rule->flagShow < 1) return;
    const int level = normalLevel();
    if (level < rule->lvStart) return;
    const int counted = lvShow == -1 ? level : lvShow;
    if (counted == rule->lv4countShow && rule->countshow > rule->maxShow) return;
    auto* admob = m_ctx.admob();
    if (rule->typeAd != 0 || !admob) return;
    admob->loadCollapseBanner(placement, nullptr);
}

// Unlike the plain banner, this tests neither the thresholds nor network readiness, and a missing
// rule refuses it.
void BannerFlow::showBannerRect(std::string placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                                float dyVertical, int dfFlagShow) {
    placement = withPrefix(placement, "rect_");
    if (gateClosed()) return;
    const auto* rule = m_ctx.rule(placement, dfFlagShow);
    if (!rule || rule->flagShow == 0) return;
    m_memPlacementRect = placement;
    bnRectPos = location;
    bnRectWidth = width;
    bnRectDxCenter = dxCenter;
    bnRectDyVertical = dyVertical;
    rectMaxH = maxH;
    isWaitShowRectBanner = false;
    if (auto* admob = m_ctx.admob())
        admob->showRectBanner(placement, static_cast<int>(bnRectPos), width, maxH, dxCenter, dyVertical, nullptr);
}

// Goes through the whole registry and not just m_bnCurrShow, so adapters tried earlier in the walk
// are hidden too. Clearing m_isShowBanner also stops a running show walk at its next failure. With
// isOnlyBn true the native collapsible stays up.
void BannerFlow::hideBanner(int /*type*/, bool isOnlyBn) {
    hidePanel();
    m_isShowBanner = false;
    m_isWaitShowBanner = false;
    for (const auto& [key, adapter] : m_ctx.registry())
        if (auto* live = adapter.tryGet()) live->hideBanner();
    if (auto* admob = m_ctx.admob()) {
        admob->hideBnNt();
        if (!isOnlyBn) admob->hideNtCl();
    }
}

// Leaves the native collapsible alone and keeps the stored arguments, which reloadBanner needs
// right afterwards.
void BannerFlow::destroyBanner() {
    hidePanel();
    m_isShowBanner = false;
    m_isWaitShowBanner = false;
    for (const auto& [key, adapter] : m_ctx.registry())
        if (auto* live = adapter.tryGet()) {
            live->hideBanner();
            live->destroyBanner();
        }
    if (auto* admob = m_ctx.admob()) admob->destroyBnNt();
}

// Passing 20 keeps the native banner; any other value hides it along with the adapters of a
// different adsType.
void BannerFlow::hideOtherBanner(int typeAdsShow) {
    for (const auto& [key, adapter] : m_ctx.registry())
        if (auto* live = adapter.tryGet(); live && live->adsType != typeAdsShow) live->hideBanner();
    if (typeAdsShow != kNativeBannerShown)
        if (auto* admob = m_ctx.admob()) admob->hideBnNt();
}

void BannerFlow::hideBannerCollapse(bool isDestroy) {
    auto* admob = m_ctx.admob();
    if (!admob) return;
    if (isDestroy)
        admob->destroyCollapseBanner();
    else
        admob->hideCollapseBanner();
}

void BannerFlow::hideBannerRect() {
    if (auto* admob = m_ctx.admob()) admob->hideRectBanner();
}

void BannerFlow::onBannerLoadOk() {
    tbnLoadOk = tbnLoadFail = AdsHelper::nowReal();
    statusLoadBanner = 1;
    isLoadBannerok = true;
}

void BannerFlow::onBannerLoadFail() {
    // Further failures must not move the stamp, or a banner that keeps failing would push its own
    // retry ever further away.
    if (statusLoadBanner == -1) return;
    tbnLoadFail = AdsHelper::nowReal();
    statusLoadBanner = -1;
}

// A state of 0 means no fresh result, which lets the next failure be stamped again.
void BannerFlow::reloadBanner() {
    if (!AdsHelper::hasNetwork()) return;
    const std::int64_t now = AdsHelper::nowReal();
    // A success older than 60 seconds only returns the state to 0; no banner is requested.
    if (statusLoadBanner == 1 && now - tbnLoadOk > 60'000) {
        statusLoadBanner = 0;
        // A failure at least 20 seconds old leads to a retry, but only while no banner has ever
        // loaded.
        tbnLoadOk = tbnLoadFail = now;
    } else if (statusLoadBanner == -1 && now - tbnLoadFail > 19'999 && !isLoadBannerok) {
        statusLoadBanner = 0;
        tbnLoadFail = now;
        if (m_isShowBanner) {
            // destroyBanner clears m_isShowBanner and showBanner sets it again, so the test above
            // must come first. The retry passes flag 0 and asks for a plain banner.
            destroyBanner();
            showBanner(m_memPlacementBn, m_bnPos, m_bnOrien, 0, bnWidth, m_bnMaxH, bnDxCenter, 1, -1);
        }
    }
}

// Adds up frame time while a request waits for the thresholds and tests them about every 5
// seconds; a failed test starts the next 5 from 0.
void BannerFlow::stepThreshold(float scaledDelta) {
    if (bnIsWaitSessionAndStart < 0) return;
    bnIsWaitSessionAndStart += scaledDelta;
    if (bnIsWaitSessionAndStart < kThresholdRetrySeconds) return;
    if (!thresholdsMet()) {
        bnIsWaitSessionAndStart = 0;
        return;
    }
    // Switched off before the call, since showBanner may start the timer again.
    bnIsWaitSessionAndStart = -1;
    showBanner(m_memPlacementBn, m_bnPos, m_bnOrien, bnNmFlagCl, bnWidth, m_bnMaxH, bnDxCenter, 1, -1);
}

// Each flag is cleared before its request runs, because that request sets it again if it has to
// wait once more. The plain banner goes first: it clears m_bnIsCl, which the collapsible request
// after it must be able to leave set.
void BannerFlow::replayAfterInit() {
    if (m_isWaitShowBanner) {
        m_isWaitShowBanner = false;
        showBanner(m_memPlacementBn, m_bnPos, m_bnOrien, bnNmFlagCl, bnWidth, m_bnMaxH, bnDxCenter, 1, -1);
    }
    if (isWaitShowCollapseBanner) {
        isWaitShowCollapseBanner = false;
        showBannerCollapse(m_memPlacementCl, bnCollapsePos, m_bnOrien, bnClWidth, m_bnMaxH, bnClDxCenter, 1, -1);
    }
    if (isWaitShowRectBanner) {
        isWaitShowRectBanner = false;
        showBannerRect(m_memPlacementRect, bnRectPos, bnRectWidth, rectMaxH, bnRectDxCenter, bnRectDyVertical, 1);
    }
}

} // namespace korvel
