/*
 * Runs the controller from wake-up to destruction: it registers adapters, loads the stored
 * settings, starts the networks with staged preloads, and keeps the gates, daily counts and
 * special conditions that the flows read through AdsContext. onCreate lets one controller become
 * primary, and onStart, onUpdate and onPause do nothing on another. Order matters at start: the
 * configuration is loaded first, then checkSpecialCon picks the step lists, and then
 * m_lists.initAll builds the walk lists from them. Deferred work checks stillCurrent before it
 * touches the controller, since the controller may be gone or replaced by then.
 */
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/PlayTime.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

namespace korvel {

Handle<AdsHelper> AdsHelper::Instance;

// The function-local static is built on first use and belongs to no controller, so subscriptions
// outlive the controller that raises the event.
Event<int>& AdsHelper::CBShowFullGift() {
    static Event<int> event;
    return event;
}

Event<std::string, AD_State>& AdsHelper::CB4BnCl() {
    static Event<std::string, AD_State> event;
    return event;
}

namespace {

/// Runs a call into the platform plugin; a plugin that is missing or fails costs only that call.
void platformCall(std::string_view what, const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::error(fmt::format("korvelsdk: ads helper {} ex={}", what, error.what()));
    }
}

} // namespace

std::int64_t AdsHelper::nowReal() {
    // Without the plugin's clock (not up yet, or missing) the SDK clock stands in for it.
    std::int64_t real = 0;
    try {
        real = GameHelper::CurrentTimeMilisReal();
    } catch (const std::exception&) {
        real = 0;
    }
    // A reading of zero or less counts as no clock, just like an exception.
    return real > 0 ? real : SdkUtil::CurrentTimeMilis();
}

void AdsHelper::later(float seconds, std::function<void(AdsHelper&)> action) {
    // Without the dispatcher the action is dropped, not run at once.
    if (!AdsProcessCB::Exists()) return;
    Handle<AdsHelper> self(this);
    AdsProcessCB::Enqueue(
        [self, action = std::move(action)] {
            // Checked when the delay ends, not when the action is queued, because the controller
            // can change in between.
            if (auto* live = stillCurrent(self)) action(*live);
        },
        seconds);
}

// Maps a slot to a pointer-to-member, so setAdapter can write the right field by index: Fb has
// value 3 and picks the fourth entry, m_adsFb. The static_assert compares only the number of
// entries; two swapped entries would still compile, so keep the order equal to AdapterSlot.
Handle<AdsBase> AdsHelper::*AdsHelper::slotField(AdapterSlot slot) {
    static constexpr Handle<AdsBase> AdsHelper::*kFields[] = {
        &AdsHelper::m_adsAdmob,         &AdsHelper::m_adsAdmobMy,
        &AdsHelper::m_adsAdmobMyLower,  &AdsHelper::m_adsFb,
        &AdsHelper::m_adsIron,          &AdsHelper::m_adsApplovinMax,
        &AdsHelper::m_adsApplovinMaxMy, &AdsHelper::m_adsApplovinMaxLow,
        &AdsHelper::m_adsMyTarget,      &AdsHelper::m_adsMyYandex,
        &AdsHelper::m_adsToponMe};
    static_assert(std::size(kFields) == static_cast<std::size_t>(AdapterSlot::ToponMe) + 1);
    return kFields[static_cast<std::size_t>(slot)];
}

// Files the filled slots under their ids. listAds sorts by key, while listAdsOrder keeps the order
// of this array, which initAds follows: key 10 starts before key 3. It is meant to run once, as a
// second run would append the keys to listAdsOrder again.
void AdsHelper::registerAdapters() {
    const std::pair<int, Handle<AdsBase>*> slots[] = {{kAdmobMy, &m_adsAdmobMy},
                                                      {kFb, &m_adsFb},
                                                      {kAdmobMyLower, &m_adsAdmobMyLower},
                                                      {kIron, &m_adsIron},
                                                      {kApplovinMax, &m_adsApplovinMax},
                                                      {kApplovinMaxMy, &m_adsApplovinMaxMy},
                                                      {kApplovinMaxLow, &m_adsApplovinMaxLow},
                                                      {kMyTarget, &m_adsMyTarget},
                                                      {kMyYandex, &m_adsMyYandex},
                                                      {kToponMe, &m_adsToponMe}};
    for (const auto& [key, slot] : slots) {
        if (!slot->valid()) continue;
        listAds[key] = *slot;
        listAdsOrder.push_back(key);
    }
}

void AdsHelper::readStoredSettings() {
    auto& prefs = PlayerPrefsBase::Instance();
    m_countTotalShowAds = prefs.getInt("mem_count_to_show", 0);
    m_useNativeCollapse = prefs.getInt("cf_use_native_cl", 1);
    m_isNtclCloseWhenClick = prefs.getInt("cf_ntcl_clos_w_click", 0);
    // The stored value is widened to 64 bits before it is multiplied; 3,000,000 times 1000 would
    // already overflow a 32-bit int.
    m_full.restoreRewardedAsInterstitial(prefs.getInt("mem_num_fullrw", 0),
                                         static_cast<std::int64_t>(prefs.getInt("mem_fullrw_tshow", 0)) * 1000);
    m_FbntFullECPMCurr = prefs.getInt("fbntfull_ecpm_curr", 0);
    m_FbntFullECPMAverage = static_cast<float>(prefs.getInt("fbntfull_ecpm_average", 0));
    m_FbntFullECPMCountAverage = prefs.getInt("fbntfull_ecpm_countaverage", 0);
    m_isApplyLogicSkip = prefs.getInt("cf_logic_skip", 3);
    islogttttttt = prefs.getInt("mem_is_log_ttt", 0);
}

void AdsHelper::onCreate() {
    // A controller that was registered before it woke is still the first one.
    if (Instance.valid() && Instance.tryGet() != this) return;
    Instance = this;
    m_isPrimary = true;
    // Adapters must be in their slots by now: a later setAdapter changes the field but not
    // listAds.
    registerAdapters();
    readStoredSettings();
    m_currConfig = ObjectAdsCf("default", "default");
    m_currConfig.loadFromPlayerPrefs();
    m_showing.clearCount();
    setIsAdsShowing(false);
    m_isShowFulled = false;
    m_isInitSuc = false;
    m_banner.wake();
    m_gift.wake();
    // Full allowances stand in until onStart calls checkTotalShowGiftFull, which reads the stored
    // counts.
    m_countFullShowOfDay = m_currConfig.fullTotalOfday;
    m_countGiftShowOfDay = m_currConfig.giftTotalOfday;
}

void AdsHelper::onDestroy() {
    // A second controller that goes away must not unregister the first.
    if (Instance == Handle<AdsHelper>(this)) Instance.reset();
}

void AdsHelper::onStart() {
    // A second controller has no configuration of its own to act on.
    if (!m_isPrimary) return;
    m_banner.restartWalks();
    m_full.restartWalks();
    m_full2.restartWalks();
    m_gift.restartWalks();
    m_currConfig.checkDayActive();
    checkTotalShowGiftFull();
    // Has to come before initAll, because it may replace the step lists that the walk lists are
    // built from. Forcing makes a matching condition count as new.
    checkSpecialCon(true);
    m_lists.initAll();
    // Only users whom ironSource brought keep the stored logic.
    const bool fromIron = AppsFlyerHelperScript::sourceMatches("ir");
    m_statusLogicIron = fromIron ? PlayerPrefsBase::Instance().getInt("mem_cf_login_iron", 0) : 0;
    wrapperInitAds();
    Handle<AdsHelper> self(this);
    invoke("onAdsInitSuc", kReadySeconds, [self] {
        if (auto* live = stillCurrent(self)) live->onAdsInitSuc();
    });
    countTryCheckRemoveInterval = 0;
    checkRemoveAdsInterval();
    const bool checkAdErr = PlayerPrefsBase::Instance().getInt("cf_check_ad_err", 0) == 1;
    platformCall("cfCheckAdErr", [checkAdErr] { GameHelper::cfCheckAdErr(checkAdErr); });
    FIRhelper::logEvent("splash_session");
    const float played = PlayTime::now().total;
    // Arms a load 30 ahead of the moment set by fullTimeStart. With fullTimeStart 120 it arms if
    // less than 90 has been played, and onUpdate loads at 90. Below 30, or once that point has
    // passed, nothing is armed here.
    isCheckLoadFullStart =
        m_currConfig.fullTimeStart >= 30 && played < static_cast<float>(m_currConfig.fullTimeStart - 30);
    if (auto* helper = GameHelper::Instance.tryGet())
        platformCall("configAppOpenAd", [&] { helper->configAppOpenAd(m_currConfig.OpenAdTimeBg); });
}

void AdsHelper::onUpdate() {
    if (!m_isPrimary) return;
    if (isCheckLoadFullStart) {
        const float played = PlayTime::now().total;
        if (played >= static_cast<float>(m_currConfig.fullTimeStart - 30)) {
            // Cleared before the load so that one arming gives one request, not one per frame.
            isCheckLoadFullStart = false;
            Log::info(fmt::format("korvelsdk: ads helper load full when fullTimeStart={}", m_currConfig.fullTimeStart));
            loadFull4ThisTurn("full_default", false, GameRes::GetLevel(Level_type::Common), 0, false, nullptr);
        }
    }
    m_banner.stepThreshold(Time::deltaTime());
}

void AdsHelper::onPause(bool paused) {
    if (!m_isPrimary) return;
    // Moves 1 to 2 on pause and 2 to 0 on resume. State 0 stays as it is, so a pause with no
    // watched interstitial has no effect.
    if (paused && m_statuschekAdsFullCloseErr == 1)
        m_statuschekAdsFullCloseErr = 2;
    else if (!paused && m_statuschekAdsFullCloseErr == 2)
        m_statuschekAdsFullCloseErr = 0;
}

void AdsHelper::wrapperInitAds() {
    // When tracking permission has to be asked for, initialisation waits a fixed kIdfaWaitSeconds
    // instead of listening for the answer; otherwise it runs at once.
    if (GameHelper::isRequestIDFA()) {
        GameHelper::requestIDFA();
        Handle<AdsHelper> self(this);
        invoke("initAds", kIdfaWaitSeconds, [self] {
            if (auto* live = stillCurrent(self)) live->initAds();
        });
    } else {
        initAds();
    }
    // This load goes straight to the adapter, past the interstitial flow, and only when an open ad
    // is due for the first open.
    if (listAds.contains(kAdmobMyLower) && isShowOpenAds(true) > 0)
        later(0.2f, [](AdsHelper& ads) {
            if (auto* lower = ads.m_adsAdmobMyLower.tryGet()) lower->loadFull("full_splash", nullptr);
        });
}

void AdsHelper::initAds() {
    // Only the first call starts the adapters and the preloads. The flag goes up before the loop,
    // so initCalled() is already true for code that runs inside InitAds.
    if (m_isinitCall) return Log::info("korvelsdk: ads helper initAds again");
    m_isinitCall = true;
    for (const int key : listAdsOrder) {
        auto* adapter = listAds[key].tryGet();
        if (!adapter) continue;
        // One adapter's failure must not keep the others, the preloads and the ready timer from starting.
        try {
            adapter->InitAds();
        } catch (const std::exception& error) {
            Log::error(fmt::format("korvelsdk: ads helper initAds adapter {} ex={}", key, error.what()));
        }
    }
    start(stagedPreloads());
}

// Spreads the preloads out: open ads at about 0.2 s, the start interstitial at 2.3 s and the
// rewarded ad at 8.3 s. The waits add up, and the first two are spent even when their loads are
// switched off.
Routine AdsHelper::stagedPreloads() {
    co_await seconds(0.2f);
    if (isShowOpenAds(true) > 0) {
        loadFull4ThisTurn("full_splash", true, GameRes::GetLevel(Level_type::Common), 0, false, nullptr);
        if (m_currConfig.OpenAdShowtype == 0 || m_currConfig.OpenAdShowtype == 2 || m_currConfig.OpenAdShowtype == 3)
            if (auto* helper = GameHelper::Instance.tryGet())
                platformCall("loadAppOpenAd", [helper] { helper->loadAppOpenAd(); });
    }
    co_await seconds(2.1f);
    if (isFullLoadStart)
        loadFull4ThisTurn("full_splash", false, GameRes::GetLevel(Level_type::Common), 0, false, nullptr);
    if (!isGiftLoadStart) co_return;
    co_await seconds(6.0f);
    loadGift4ThisTurn("gift_default", GameRes::GetLevel(Level_type::Common), nullptr);
}

void AdsHelper::onAdsInitSuc() {
    // Set before the replay, since banners wait for this flag.
    m_isInitSuc = true;
    m_banner.replayAfterInit();
}

// Finds the adapter for a step id, returning null when it is unregistered, gone or disabled. A
// registered id is final: if its adapter is disabled, no fallback is tried. An unregistered id
// gets one substitute from the table, so step 62 uses key 6 and step 30 uses key 3. Substitutes
// are not chained: if 60 is missing, step 61 gives null and does not go on to 6.
AdsBase* AdsHelper::getAdsFromId(int type) const {
    const auto usable = [&](int key) -> AdsBase* {
        const auto it = listAds.find(key);
        if (it == listAds.end()) return nullptr;
        auto* adapter = it->second.tryGet();
        return adapter && adapter->isEnable() ? adapter : nullptr;
    };
    if (listAds.contains(type)) return usable(type);
    static const std::pair<int, int> kFallbacks[] = {{20, 0},  {21, 0}, {24, 0}, {25, 0}, {30, 3},
                                                     {61, 60}, {62, 6}, {70, 1}, {71, 1}};
    for (const auto& [step, key] : kFallbacks)
        if (step == type) return usable(key);
    return nullptr;
}

int AdsHelper::isShowOpenAds(bool isShowFirst) {
    const auto [sessions, played, session] = PlayTime::now();
    const int showat = m_currConfig.OpenAdShowat;
    // Every threshold must be met, and an OpenAdShowat of 0 or less turns open ads off. With
    // OpenAdShowat 3, the second session gives 0 and the third can pass.
    if (showat <= 0 || sessions < showat || played < static_cast<float>(m_currConfig.OpenAdTimeShowStart) ||
        GameRes::LevelCommon() < m_currConfig.OpenadLvshow)
        return 0;
    if (!isShowFirst) return 1;
    // Negative settings become 0, so callers can test for a result above 0.
    return m_currConfig.OpenAdIsShowFirstOpen > 0 ? m_currConfig.OpenAdIsShowFirstOpen : 0;
}

void AdsHelper::setIsAdsShowing(bool isshow) {
    if (isshow)
        m_showing.take();
    else
        m_showing.release();
}

bool AdsHelper::isDisableAds(int flag) const {
    // Flags outside 0 to 6 count as disabled, which also keeps the shift below in range.
    if (flag < 0 || flag > 6) return true;
    // A set bit means the kind is allowed. With a mask of 5 (binary 101), flags 0 and 2 are
    // allowed and flag 1 is disabled.
    return (m_currConfig.maskAdsStatus & (1 << flag)) == 0;
}

// Restores today's remaining shows from the store, with the configured caps as defaults when
// nothing is stored.
void AdsHelper::checkTotalShowGiftFull() {
    auto& prefs = PlayerPrefsBase::Instance();
    m_countFullShowOfDay = prefs.getInt("mem_ads_count_showFull", m_currConfig.fullTotalOfday);
    m_countGiftShowOfDay = prefs.getInt("mem_ads_count_showGift", m_currConfig.giftTotalOfday);
    m_isNewlogFirtOpen = prefs.getInt("cf_open_newlogicn", 24);
    const auto* sdk = SDKManager::Instance.tryGet();
    // Without an SDK manager, or on the same day, the stored counts stand.
    if (!sdk || !sdk->flagNewDay()) return;
    // A new day refills both counts and stores them at once, so a restart later that day goes on
    // from the refilled values.
    m_countFullShowOfDay = m_currConfig.fullTotalOfday;
    m_countGiftShowOfDay = m_currConfig.giftTotalOfday;
    prefs.setInt("mem_ads_count_showFull", m_countFullShowOfDay);
    prefs.setInt("mem_ads_count_showGift", m_countGiftShowOfDay);
}

// Stops at zero and stores each decrement immediately, so restarting the game does not give shows
// back.
void AdsHelper::subCountShowFull() {
    if (m_countFullShowOfDay <= 0) return;
    --m_countFullShowOfDay;
    PlayerPrefsBase::Instance().setInt("mem_ads_count_showFull", m_countFullShowOfDay);
}

void AdsHelper::subCountShowGift() {
    if (m_countGiftShowOfDay <= 0) return;
    --m_countGiftShowOfDay;
    PlayerPrefsBase::Instance().setInt("mem_ads_count_showGift", m_countGiftShowOfDay);
}

// Applies the first special condition whose range holds the current session count or play time,
// and returns true when a step list was parsed again, so that the caller knows to rebuild the walk
// lists. A change of spacing alone returns false, as the lists do not depend on it.
bool AdsHelper::checkSpecialCon(bool isForceNew) {
    // Zeroing the remembered range makes any match look new: a range of 0 to 0 can never match,
    // because the end is exclusive.
    if (isForceNew) specialStartCurr = specialEndCurr = 0;
    // Saved before the reset below, so that leaving a special condition can be noticed at the end.
    const bool appliedBefore = isApplySpec;
    specialTypeCurr = m_currConfig.specialType;
    isApplySpec = false;
    m_fullDeltalTimeCurr = m_currConfig.fullDeltatime;
    bool changed = false;
    const auto* sdk = SDKManager::Instance.tryGet();
    if (!m_currConfig.listSpecialShow.empty() && sdk) {
        const int value = m_currConfig.specialType == 0 ? sdk->counSessionGame() : sdk->totalTimePlayGame;
        for (const auto& condition : m_currConfig.listSpecialShow) {
            // The range includes its start and excludes its end: for 5 to 10, values 5 and 9 match
            // and 10 does not. Adjacent ranges therefore do not overlap.
            if (condition.startCon > value || value >= condition.endCon) continue;
            const bool isNew = condition.startCon != specialStartCurr || condition.endCon != specialEndCurr;
            specialStartCurr = condition.startCon;
            specialEndCurr = condition.endCon;
            // Values below 2 leave the normal spacing from the configuration in place.
            if (condition.deltal4Show >= 2) m_fullDeltalTimeCurr = condition.deltal4Show;
            // Text under four characters counts as no step list.
            if (condition.stepFull && charCount(*condition.stepFull) >= 4) {
                // Set even when the range is unchanged; otherwise the check after the loop would
                // take it for an ended condition and restore the normal lists.
                isApplySpec = true;
                if (isNew) {
                    m_currConfig.parSerStepFull(condition.stepFull);
                    changed = true;
                }
            }
            if (condition.stepGift && charCount(*condition.stepGift) >= 4) {
                isApplySpec = true;
                if (isNew) {
                    m_currConfig.parSerStepGift(condition.stepGift);
                    changed = true;
                }
            }
            break;
        }
    }
    // The condition no longer applies, so both normal lists return, as either may have been
    // replaced.
    if (appliedBefore && !isApplySpec) {
        m_currConfig.parSerStepFull(m_currConfig.stepShowFull);
        m_currConfig.parSerStepGift(m_currConfig.stepShowGift);
        changed = true;
    }
    return changed;
}

void AdsHelper::checkChangeSpecialCon() {
    // Rebuilds only on a change, which makes repeated calls cheap when the same condition still
    // holds.
    if (checkSpecialCon(false)) m_lists.initAll();
}

// Reports each new level of a score worth 2 points per counted interstitial and 3 per counted
// rewarded ad. With the default settings, 4 and 3 give 17 points, which is above 15 and rounds
// down to level 15, sent as SR_015. At 18 the level is still 15 and nothing is sent; at 20 SR_020
// follows.
void AdsHelper::checkLogVipAds() {
    // A step of 0 or less gives no level to report.
    if (StepPoint4LogVipAds <= 0) return;
    auto& prefs = PlayerPrefsBase::Instance();
    const int points = 2 * prefs.getInt("count_full_4_point", 0) + 3 * prefs.getInt("count_gift_4_point", 0);
    if (points <= LowPoint4LogVipAds) return;
    const int level = points / StepPoint4LogVipAds * StepPoint4LogVipAds;
    if (level == prefs.getInt("point_last_log_vipads", 0)) return;
    prefs.setInt("point_last_log_vipads", level);
    FIRhelper::logEvent(fmt::format("SR_{:03d}", level));
}

void AdsHelper::showTransFullGift() {
    auto* backdrop = m_bgFullGift.tryGet();
    if (!backdrop) return;
    backdrop->setActive(false);
    if (backdrop->childCount() > 0) backdrop->child(0).setActive(false);
    // The child returns after a second only if other code has switched the backdrop on again by
    // then; this method never does so itself.
    later(1.0f, [](AdsHelper& ads) {
        auto* live = ads.m_bgFullGift.tryGet();
        if (live && live->activeSelf() && live->childCount() > 0) live->child(0).setActive(true);
    });
}

void AdsHelper::waitStatusAdsCloseErr() {
    if (m_statuschekAdsFullCloseErr == 2) {
        // Cleared before closing, so that a call made from inside the close does not act on the
        // same state again.
        m_statuschekAdsFullCloseErr = 0;
        // The watchdog's close is the request's one closing state: the ad's own close, should it come, is dropped.
        m_full.closeCurrent(AD_State::AD_CLOSE);
    }
    if (m_context.fullScreen().statuschekAdsGiftErr == 2) {
        m_context.fullScreen().statuschekAdsGiftErr = 0;
        if (!m_context.fullScreen().isGiftCallMissCB) {
            // Raised before the callback, so the miss is reported once for as long as the flag
            // stays up.
            m_context.fullScreen().isGiftCallMissCB = true;
            callBack(m_context.fullScreen()._cbGiftShow, AD_State::AD_SHOW_MISS_CB);
        }
    }
}

void AdsHelper::waitCheckCbGiftErr() {
    m_gift.waitCheckCbGiftErr();
}

// Puts a changed configuration into force: it is saved, the special conditions are chosen afresh,
// and the walk lists are rebuilt from the result.
void AdsHelper::configWithRegion(bool iSFromFir) {
    m_currConfig.saveAllConfig();
    checkSpecialCon(true);
    m_lists.initAll();
    initECPMFloorAdMobMy(iSFromFir);
    initECPMFloorMytarget();
    // Switching flag 0 off also hides a banner that is already up, without waiting for the next
    // request.
    if (isDisableAds(0)) hideBanner(0, false);
    const float played = PlayTime::now().total;
    // Can arm the early load but never disarms it; a load that is already armed follows the new
    // fullTimeStart at the next onUpdate.
    if (m_currConfig.fullTimeStart >= 30 && played < static_cast<float>(m_currConfig.fullTimeStart - 30))
        isCheckLoadFullStart = true;
    if (iSFromFir)
        later(1.0f, [](AdsHelper& ads) {
            if (auto* helper = GameHelper::Instance.tryGet())
                platformCall("configAppOpenAd", [&] { helper->configAppOpenAd(ads.m_currConfig.OpenAdTimeBg); });
        });
}

void AdsHelper::setEcpmNtFull4Fb(std::int64_t microValue) {
    m_FbntFullECPMCurr = static_cast<int>(microValue);
    PlayerPrefsBase::Instance().setInt("fbntfull_ecpm_curr", m_FbntFullECPMCurr);
    // Adds to a running sum in whole units, so a value of 2,500,000 micros adds 2.5; a mean needs
    // this sum divided by the count raised below.
    m_FbntFullECPMAverage += static_cast<float>(static_cast<double>(microValue) / 1'000'000.0);
    ++m_FbntFullECPMCountAverage;
}

} // namespace korvel
