/*
 * Gates, loads and shows a second full-screen ad, and separately loads rewarded units that are
 * shown as interstitials. Loading and showing both pass through checkShowFull2, whose number tells
 * the load path and the show path different things. A load walks the configured ids one at a time,
 * and each failed answer from an adapter resumes the walk. A show tries the ids in one pass and
 * stops at the first ad that starts. Both begin from the same rotation index, so loading favours
 * the step that the next show tries first. Adapter callbacks can arrive late, so they check that
 * the owner is still current before they touch any state.
 */
#include "sdk/ads/core/SecondUnitFlow.h"

#include "platform/core/Saturating.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/PlayTime.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

namespace korvel {

namespace {

void logd(const std::string& line) {
    SdkUtil::logd(line);
}

/// Diagnostic events go out only while the remote diagnostic switch is on.
void diagnostic(const std::string& name) {
    FIRhelper::logEvent4CheckErr(name);
}

bool contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

// Turns "gift_win" or "full_win" into "full_2_win", and puts the prefix before a name that has
// none. A name already in this form comes back unchanged, so showFull2 can hand its converted name
// on to loadFull2, which converts again.
std::string SecondUnitFlow::secondName(const std::string& placement) {
    if (placement.starts_with("gift_")) return replaceAll(placement, "gift_", "full_2_");
    // This test must come before the "full_" one, which also matches these names and would turn
    // "full_2_win" into "full_2_2_win".
    if (placement.starts_with("full_2_")) return placement;
    if (placement.starts_with("full_")) return replaceAll(placement, "full_", "full_2_");
    return "full_2_" + placement;
}

// Answers 1 when a second unit may show now, and 2 when only time is lacking, so loading may go
// ahead but showing may not. Zero and below refuse both: 0 for level, interstitial count or play
// time, -1 for the day's limit, -2 for the config flag. loadFull2 accepts anything above 0, while
// showFull2 and full2WillShow accept only 1, so a new code must be placed with both tests in mind.
int SecondUnitFlow::checkShowFull2(const std::string& placement, int level, bool is4Load) {
    const auto& config = m_ctx.config();
    // A load is judged for the level after this one, so level 4 is compared as 5. The addition
    // saturates, so the highest int stays where it is instead of overflowing.
    if (is4Load) level = saturatingAdd(level, 1);
    // Either of the two lowest bits is enough: 1, 2, 3 and 6 pass, while 0 and 4 are refused.
    if ((config.fullFlagFor2vscl & 3) == 0) {
        logd(fmt::format("ads full {} helper checkShowFull2 not meet fullFlagFor2vscl={}", placement,
                         config.fullFlagFor2vscl));
        // Each refusal in this method has its own suffix, f31 to f37, so the event name alone
        // tells which one stopped the ad.
        diagnostic("check_full_2_f31_" + std::to_string(config.fullFlagFor2vscl));
        return -2;
    }
    if (level < config.full2LevelStart) {
        logd(fmt::format("ads full {} helper checkShowFull2 not meet lv={} cflv={}", placement, level,
                         config.full2LevelStart));
        diagnostic(fmt::format("check_full_2_f32_{}_{}", config.full2LevelStart, level));
        return 0;
    }
    if (m_ctx.fullShowsLeft() <= 0) {
        logd("ads full " + placement +
             " helper checkShowFull2 over num show of day, to=" + std::to_string(config.fullTotalOfday));
        diagnostic(fmt::format("check_full_2_f33_{}_{}", m_ctx.fullShowsLeft(), config.fullTotalOfday));
        return -1;
    }
    // The count is read from stored preferences and starts at 0, so a threshold of 0 lets the very
    // first call through. Below the threshold the answer is 0, which blocks loading too.
    const int count = PlayerPrefsBase::Instance().getInt("count_full_4_point", 0);
    if (count < config.full2CountFull) {
        logd(fmt::format("ads full {} helper checkShowFull2 not meet count full: cfcount={}, count={}", placement,
                         config.full2CountFull, count));
        diagnostic(fmt::format("check_full_2_f34_{}_{}", count, config.full2CountFull));
        return 0;
    }
    const auto [sessions, played, session] = PlayTime::now();
    if (played < static_cast<float>(config.full2Starttime) || session < static_cast<float>(config.full2Sessiontime)) {
        logd(fmt::format("ads full {} helper checkShowFull2 not meet start time or session time: cfssart={}, sst={}",
                         placement, config.full2Starttime, config.full2Sessiontime));
        // While both times are still under 20 the answer is 2, so a unit can load early on. With a
        // start time of 60, played 10 and session 10 give 2, but played 30 gives 0 and loading is
        // refused until 60 is reached.
        if (played < 20 && session < 20) {
            diagnostic("check_full_2_f35");
            return 2;
        }
        diagnostic("check_full_2_f36");
        return 0;
    }
    // Both sides are in milliseconds, unlike fullRwDeltatime further down, which is in seconds.
    // With a spacing of 30000, 12000 elapsed gives 2 and exactly 30000 gives 1.
    const std::int64_t elapsed = AdsHelper::nowReal() - tFull2Show;
    if (elapsed >= config.full2Deltatime) return 1;
    logd("ads full " + placement + " helper checkShowFull2 + d:" + std::to_string(config.full2Deltatime) +
         " dt:" + std::to_string(elapsed));
    diagnostic("check_full_2_f37_" + std::to_string(config.full2Deltatime));
    return 2;
}

// Starts one load walk for the second unit. Each refusal is reported as AD_LOAD_FAIL, so the
// caller can't tell the reasons apart except in the log. showFull2 passes an empty callback when
// it only wants an ad ready for a later call.
void SecondUnitFlow::loadFull2(std::string placement, int level, AdCallBack cb) {
    placement = secondName(placement);
    auto& config = m_ctx.config();
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper loadFull2 is removee ads");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    // The level is compared here as given, before checkShowFull2 raises it by one, so with a start
    // level of 5 a call at level 4 ends here.
    if (level < config.full2LevelStart) {
        logd(fmt::format("ads full {} helper loadFull2 is not pass level lvcf={}", placement, config.full2LevelStart));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (m_ctx.fullShowsLeft() <= 0) {
        logd("ads full " + placement +
             " helper loadFull2 over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    // An answer of 2 passes on purpose: the ad can load while the remaining wait runs out.
    if (const int r = checkShowFull2(placement, level, true); r <= 0) {
        logd(fmt::format("ads full {} helper loadFull2 checkShowFull2={}", placement, r));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    logd("ads full " + placement + " helper loadFull2 load");
    // An empty list is rebuilt once. The index is bounded only after that, because the rebuilt
    // list may have a different length, and a list that is still empty ends the load as a failure.
    if (config.full2StepShowCircle.empty()) m_ctx.lists().initListFull2();
    if (idxFull2ShowCircle >= static_cast<int>(config.full2StepShowCircle.size())) idxFull2ShowCircle = 0;
    if (config.full2StepShowCircle.empty()) return callBack(cb, AD_State::AD_LOAD_FAIL);
    // The walk starts at the show rotation's current step, with no steps taken and the circle's
    // length as its count. The cursor is a member, so there is one load position for the whole
    // object and each call to loadFull2 resets it.
    load = {idxFull2ShowCircle, 0, static_cast<int>(config.full2StepShowCircle.size())};
    loadFull2Circle(placement, std::move(cb));
}

// Skips ids that can't be loaded, starts a load on the first usable one and returns. If that load
// fails, the callback calls this method again and the cursor carries on from where it stood. The
// caller hears AD_LOAD_OK from the first success, or AD_LOAD_FAIL once the cursor has no more ids.
void SecondUnitFlow::loadFull2Circle(const std::string& placement, AdCallBack cb) {
    Handle<AdsHelper> self = m_ctx.owner();
    const auto& config = m_ctx.config();
    while (true) {
        logd(fmt::format("ads full {} helper loadFull2Circle step2load={} idx={}, countLoad={}", placement, load.step,
                         load.idx, load.count));
        const auto id = load.next(config.full2StepShowCircle, config.full2StepShowRe);
        if (!id) return callBack(cb, AD_State::AD_LOAD_FAIL);
        AdsBase* adapter = m_ctx.adapter(*id);
        const bool admobOnly = *id == 20 || *id == 21;
        const bool known = *id == 10 || *id == 20 || *id == 21 || *id == 60 || *id == 61 || *id == 70 || *id == 71;
        // Unknown ids have to be dropped here, because the last branch below would otherwise treat
        // them as native ads. Ids 20 and 21 also need an adapter whose type is kAdmobMy.
        if (!adapter || !known || (admobOnly && adapter->adsType != AdsHelper::kAdmobMy)) continue;
        // Everything is captured by value, since the answer may come after this call has returned
        // and its references are gone. Any state other than AD_LOAD_OK moves on to the next step.
        // If the owner is no longer current, the walk ends without calling cb.
        AdCallBack next = [self, placement, cb](AD_State state) {
            auto* ads = AdsHelper::stillCurrent(self);
            if (!ads) return;
            if (state == AD_State::AD_LOAD_OK) return callBack(cb, AD_State::AD_LOAD_OK);
            ads->full2().loadFull2Circle(placement, cb);
        };
        if (*id == 10)
            adapter->loadFull(placement, next);
        else if (*id == 21 || *id == 61)
            adapter->loadOpenAd(placement, next);
        else if (*id == 20 && config.fullNtIsIc == 1)
            adapter->loadNativeIcFull(placement, next);
        else
            adapter->loadNativeFull(placement, next);
        return;
    }
}

// Names the network of the second unit that would show, without moving the rotation or starting
// anything. An empty string doesn't prove that nothing will show: a loaded native ad on id 20 or
// 60 also ends the search with an empty name.
std::string SecondUnitFlow::full2WillShow(const std::string& placement, int lv) {
    if (checkShowFull2(placement, lv, false) != 1 || !m_ctx.admob()) return "";
    const auto& config = m_ctx.config();
    if (config.full2TypeShow <= 0) return "";
    // A campaign match re-parses the lists without filtering them, so the index may lie outside: it counts as 0.
    for (const int id : showOrder(config.full2StepShowCircle, idxFull2ShowCircle, config.full2StepShowRe)) {
        AdsBase* adapter = nullptr;
        switch (id) {
        case 10: adapter = m_ctx.admobLower(); break;
        case 20:
        case 21: adapter = m_ctx.admob(); break;
        case 60:
        case 61: adapter = m_ctx.maxMy(); break;
        case 70:
        case 71: adapter = m_ctx.fb(); break;
        default: break;
        }
        if (!adapter) continue;
        if (id == 10 && adapter->getFullLoaded(placement) > 0) return "admob";
        if (id == 20 && (config.fullNtIsIc == 1 ? adapter->getNativeIcFullLoaded(placement)
                                                : adapter->getNativeFullLoaded(placement)) > 0)
            return "";
        if (id == 21 && adapter->getOpenAdLoaded(placement) > 0) return "admob";
        if (id == 60 && adapter->getNativeFullLoaded(placement) > 0) return "";
        if (id == 61 && adapter->getOpenAdLoaded(placement) > 0) return adapter->getFullNetName();
        if ((id == 70 || id == 71) && adapter->getNativeFullLoaded(placement) > 0) return "fb";
    }
    return "";
}

// Runs the gates, then the show walk, and answers true only if an adapter started an ad. Refusals
// before the walk are told by the return value alone; cb isn't called for them.
bool SecondUnitFlow::showFull2(std::string placement, int level, bool isHideBtClose, bool isFull, int typeShowOnPlaying,
                               bool isWaitAd, bool ischecknumover, float timeDelay, const std::string& netFG,
                               int /*stateShowAfter*/, bool isautoClosentfullwhenClick, AdCallBack cb,
                               const ShowRequestPtr& request) {
    placement = secondName(placement);
    const auto& config = m_ctx.config();
    // The remove-ads interval is tested here but not in loadFull2, so a unit can still be loaded
    // during it for use afterwards.
    if (m_ctx.isNoAdsTime() || m_ctx.isRemoveAdsInterval() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper showFull2 is removed ads");
        diagnostic("check_full_2_f1");
        return false;
    }
    // This comes before the level and the call counter are touched, so a refused call of this kind
    // leaves both as they were.
    if (typeShowOnPlaying >= 1) {
        logd("ads full " + placement + " helper showFull2 typeShowOnPlaying>0");
        diagnostic("check_full_2_f2");
        return false;
    }
    m_ctx.interstitial().setLevelCurr4Full(level);
    if (const int r = checkShowFull2(placement, level, false); r != 1) {
        logd(fmt::format("ads full {} helper showFull2 checkShowFull2={}", placement, r));
        // Only time is lacking, so a load is started now to have an ad ready for a later call.
        if (r == 2) loadFull2(placement, level, nullptr);
        diagnostic("check_full_2_f3");
        return false;
    }
    // Spaces out second units by number of calls. After a show resets the counter to 0, a limit of
    // 3 refuses the first and second counted calls and lets the third go on. If no ad starts on
    // the third, the counter isn't reset, so the fourth may try as well. The counter begins at
    // 100, so the first call of a new object passes for any limit up to 101.
    if (ischecknumover) {
        ++deltaloverCountFull2;
        logd("ads full " + placement + " helper showFull2 count4ShowFull2 = " + std::to_string(deltaloverCountFull2) +
             "; numOverShowFull2 = " + std::to_string(config.full2Numover));
        if (deltaloverCountFull2 < config.full2Numover) {
            diagnostic("check_full_2_f4_" + std::to_string(config.full2Numover));
            return false;
        }
    }
    // The lists can be parsed again between calls, so the index is bounded before showOrder and
    // the rotation use it.
    if (idxFull2ShowCircle >= static_cast<int>(config.full2StepShowCircle.size())) idxFull2ShowCircle = 0;
    FIRhelper::logEvent("show_ads_full2_call");
    logd(fmt::format("ads full helper showFull2 call isHideBtClose={}", boolText(isHideBtClose)));
    logd("ads full " + placement + " helper showFull2 show");
    // Must be set before the walk, because the callback made in showOne reads this member when the
    // ad reports AD_SHOW. Close and failure go through the request instead.
    _cbFull2Show = cb;
    const bool started = showFull2Circle(request, placement, isFull, isWaitAd, timeDelay, netFG, isHideBtClose,
                                         isautoClosentfullwhenClick);
    if (!started) {
        if (!AdsHelper::hasNetwork()) FIRhelper::logEvent("show_ads_full2_fail_not_con");
        loadFull2(placement, m_ctx.interstitial().levelCurr4Full(), nullptr);
        return false;
    }
    // Lowered once an ad has started; the callback in showOne raises it on close or failure.
    m_ctx.fullScreen().isFullCallMissCB = false;
    m_ctx.interstitial().restartIntervalCount();
    deltaloverCountFull2 = 0;
    AdsHelper::CBShowFullGift().raise(1);
    return true;
}

// Tries the ids in rotation order and stops at the first that starts.
bool SecondUnitFlow::showFull2Circle(const ShowRequestPtr& request, const std::string& placement, bool isFull,
                                     bool isShowWait, float timeNtdl, const std::string& nameFullGift,
                                     bool isHideBtClose, bool isautoClosentfullwhenClick) {
    const auto& config = m_ctx.config();
    logd(fmt::format("ads full {} helper showFull2Circle idxFull2ShowCircle={}-type={} isadmob={}-autoclose={} "
                     "isShowWait={} timeNtdl={} isHideBtClose={}",
                     placement, idxFull2ShowCircle, config.full2TypeShow, nameFullGift,
                     boolText(isautoClosentfullwhenClick), boolText(isShowWait), timeNtdl, boolText(isHideBtClose)));
    // The AdMob adapter is required even when the list holds only other networks' ids;
    // full2WillShow has the same condition.
    if (!m_ctx.admob()) return false;
    // The order is taken once, before the loop moves the index, so advancing the rotation doesn't
    // change which id comes next in this walk.
    auto list = showOrder(config.full2StepShowCircle, idxFull2ShowCircle, config.full2StepShowRe);
    const bool has20 = contains(config.full2StepShowCircle, 20) || contains(config.full2StepShowRe, 20);
    const bool has60 = contains(config.full2StepShowCircle, 60) || contains(config.full2StepShowRe, 60);
    // Id 20 gets a further place at the end as a last resort, and 60 follows it only when 20 is
    // configured too. With 60 alone, nothing is added.
    if (has20) list.push_back(20);
    if (has20 && has60) list.push_back(60);
    const float delay = isShowWait ? 1.0f : 0.0f;
    // Adapters take this delay multiplied by 1000 as a whole number: 1.5 becomes 1500, and any
    // remaining fraction is dropped.
    const int timeNtDl = static_cast<int>(timeNtdl * 1000);
    const int span = static_cast<int>(config.full2StepShowCircle.size());
    // A type of 0 or less skips the loop altogether, so nothing shows and the rotation stays put.
    for (std::size_t i = 0; config.full2TypeShow > 0 && i < list.size(); ++i) {
        // The rotation advances before each try, so the next show doesn't begin again at the step
        // used now. If the second entry of a three-step circle starts, it has advanced twice.
        // Entries past the circle's length don't move it.
        if (static_cast<int>(i) < span) advanceRotation(idxFull2ShowCircle, span);
        if (showOne(request, list[i], placement, isFull, delay, timeNtDl, nameFullGift, isHideBtClose,
                    isautoClosentfullwhenClick))
            return true;
    }
    return false;
}

// Tries a single id and answers false if its adapter is missing, has nothing loaded or doesn't
// start, which lets the walk go on to the next id.
bool SecondUnitFlow::showOne(const ShowRequestPtr& request, int id, const std::string& placement, bool isFull,
                             float delay, int timeNtDl, const std::string& nameFullGift, bool isHideBtClose,
                             bool isautoClose) {
    const auto& config = m_ctx.config();
    Handle<AdsHelper> self = m_ctx.owner();
    AdCallBack cb = [self, request, placement, isFull](AD_State state) {
        auto* ads = AdsHelper::stillCurrent(self);
        if (!ads) return;
        SdkUtil::logd("ads full " + placement +
                      " helper showFull2Circle ads=openad state=" + std::string(stateName(state)));
        // Listeners get AD_SHOW2 here, so they can tell the second unit from the primary ad.
        // Failure and close are likewise turned into their second-unit states below.
        if (state == AD_State::AD_SHOW) return callBack(ads->full2()._cbFull2Show, AD_State::AD_SHOW2);
        if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE) return;
        // The screen state is cleaned up before the request is looked at, so this happens even
        // when the ad was shown without a request.
        ads->full2().m_ctx.fullScreen().isFullCallMissCB = true;
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
        ads->full().onclickCloseFullGift(false, isFull, true, true, false);
        if (!request) return;
        // The request receives the second-unit state along with its own callback. The answer
        // decides only whether the log line is written.
        if (request->closeOne(ads->full2().m_ctx,
                              state == AD_State::AD_SHOW_FAIL ? AD_State::AD_SHOW_FAIL2 : AD_State::AD_CLOSE2,
                              request->cb))
            SdkUtil::logd("ads full " + placement +
                          " helper showFull2Circle callback call close = " + std::string(stateName(state)));
    };
    const int timeClose = PlayerPrefsBase::Instance().getInt("cf_time_close_ntfull2", 3);
    AdsBase* adapter = nullptr;
    bool started = false;
    switch (id) {
    case 10:
        adapter = m_ctx.admobLower();
        if (!adapter || adapter->getFullLoaded(placement) <= 0) return false;
        // An AdMob interstitial isn't shown after a first ad that checkAdShowIsSame matches to the
        // same network, unless the type is 4 or more: type 3 skips it, type 4 allows it.
        if (InterstitialFlow::checkAdShowIsSame("admob", nameFullGift) && config.full2TypeShow < 4) return false;
        started = adapter->showFull(placement, delay, true, cb);
        break;
    case 20:
        adapter = m_ctx.admob();
        if (!adapter) return false;
        if (config.fullNtIsIc == 1)
            started =
                adapter->getNativeIcFullLoaded(placement) > 0 &&
                adapter->showNativeIcFull(placement, delay, timeNtDl, isHideBtClose, true, timeClose, isautoClose, cb);
        else
            started =
                adapter->getNativeFullLoaded(placement) > 0 &&
                adapter->showNativeFull(placement, delay, timeNtDl, isHideBtClose, true, timeClose, isautoClose, cb);
        break;
    case 21:
    case 61:
        adapter = id == 21 ? m_ctx.admob() : m_ctx.maxMy();
        // The adapter may be null here, so the order of these tests matters: adapter, then loaded
        // ad, then show.
        started =
            adapter && adapter->getOpenAdLoaded(placement) > 0 && adapter->showOpenAd(placement, delay, true, true, cb);
        break;
    case 60:
    case 70:
    case 71:
        adapter = id == 60 ? m_ctx.maxMy() : m_ctx.fb();
        started = adapter && adapter->getNativeFullLoaded(placement) > 0 &&
                  adapter->showNativeFull(placement, delay, timeNtDl, isHideBtClose, true, timeClose, isautoClose, cb);
        break;
    default: return false;
    }
    if (!started) return false;
    // The walk gives up the showing state only for the ad it starts, which takes it again at once.
    m_ctx.setAdsShowing(false);
    m_ctx.interstitial().whenShowFullOk(delay > 0, true, id, true, false);
    return true;
}

// Preloads a rewarded unit under the limits that checkShowLogicFullRw applies, with each time
// limit eased by 30. With a start time of 120, loading may begin at 90 and showing at 120. A
// negative type turns it off, and a count that has reached its limit refuses.
void SecondUnitFlow::checkLoadLogicFullRw(const std::string& placement) {
    const auto& config = m_ctx.config();
    const auto& full = m_ctx.interstitial();
    const auto [sessions, played, session] = PlayTime::now();
    if (config.fullRwType < 0 || full.fullRwNumTotal() >= config.fullRwNumTotal ||
        full.fullRwNumSession() >= config.fullRwNumSession ||
        played < static_cast<float>(config.fullRwTimeStart - 30) ||
        session < static_cast<float>(config.fullRwTimeSession - 30) ||
        (SdkUtil::CurrentTimeMilis() - full.fullRwTimeShow()) / 1000 < config.fullRwDeltatime - 30 || !m_ctx.admob())
        return;
    loadFullRwCircle(placement, config.fullRwType);
}

// The type picks the first format and the fallback. 0 loads the interstitial form and 1 the
// rewarded form, with no second try; 2 tries interstitial, then rewarded; 3 and 4 try rewarded,
// then interstitial. Any other value behaves like 1. A fallback always calls back in with 0 or 1,
// which have none of their own, so the chain ends after two loads at most.
void SecondUnitFlow::loadFullRwCircle(const std::string& placement, int typeAds) {
    logd(fmt::format("ads full {} helper loadFullRwCircle typeAds={}", placement, typeAds));
    auto* admob = m_ctx.admob();
    if (!admob) return;
    Handle<AdsHelper> self = m_ctx.owner();
    AdCallBack cb = [self, placement, typeAds](AD_State state) {
        auto* ads = AdsHelper::stillCurrent(self);
        if (!ads || state != AD_State::AD_LOAD_FAIL) return;
        if (typeAds == 3 || typeAds == 4)
            ads->full2().loadFullRwCircle(placement, 0);
        else if (typeAds == 2)
            ads->full2().loadFullRwCircle(placement, 1);
    };
    if (typeAds == 0 || typeAds == 2)
        admob->loadFullRwInter(placement, cb);
    else
        admob->loadFullRwRw(placement, cb);
}

// Tells whether any configured id has an ad loaded, searching the circle first and then the second
// list. Level, time and rotation play no part.
bool SecondUnitFlow::isFull24Show(std::string placement) {
    placement = withPrefix(placement, "full_");
    const auto& config = m_ctx.config();
    const auto loaded = [&](AdsBase& adapter, int id) {
        if (id == 21 || id == 61) return adapter.getOpenAdLoaded(placement) > 0;
        if (id == 20 || id == 60 || id == 70 || id == 71) return adapter.getNativeFullLoaded(placement) > 0;
        // Any id not named above is asked for an ordinary interstitial.
        return adapter.getFullLoaded(placement) > 0;
    };
    for (const int id : config.full2StepShowCircle)
        if (auto* adapter = m_ctx.adapter(id); adapter && loaded(*adapter, id)) {
            logd("ads full " + placement + " helper isFull24Show m true = " + std::to_string(id));
            return true;
        }
    for (const int id : config.full2StepShowRe)
        if (auto* adapter = m_ctx.adapter(id); adapter && loaded(*adapter, id)) {
            // Affects only the log text: "r" marks a native ad from the second list and "f" any
            // other kind, while "m" above marks the circle.
            const bool native = id == 20 || id == 60 || id == 70 || id == 71;
            logd("ads full " + placement +
                 (native ? " helper isFull24Show r true = " : " helper isFull24Show f true = ") + std::to_string(id));
            return true;
        }
    return false;
}

// Judges session and level by the interstitial's start values, then goes straight to
// loadFullRwCircle. The show counts and spacing that checkLoadLogicFullRw tests aren't applied on
// this path.
void SecondUnitFlow::loadFullRw4ThisTurn(std::string placement, int level, AdCallBack cb) {
    placement = withPrefix(placement, "full_");
    const auto& config = m_ctx.config();
    if (!m_ctx.initCalled()) return logd("ads full " + placement + " helper loadFullRw4ThisTurn ad not init");
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper loadFullRw4ThisTurn is removee ads");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    const int sessions = PlayTime::now().sessions;
    if (sessions < config.fullSessionStart || level < config.fullLevelStart) {
        logd("ads full " + placement + " helper loadFullRw4ThisTurn lvstart: curr=" + std::to_string(level) +
             ", lvs=" + std::to_string(config.fullLevelStart) + "ss=" + std::to_string(sessions) +
             "cfss=" + std::to_string(config.fullSessionStart));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (m_ctx.fullShowsLeft() <= 0) {
        logd("ads full " + placement +
             " helper loadFullRw4ThisTurn over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (m_ctx.admob()) loadFullRwCircle(placement, config.fullRwType);
}

// Applies the full time limits, without the margin of 30 that loading gets.
bool SecondUnitFlow::checkShowLogicFullRw(const std::string& /*placement*/) const {
    const auto& config = m_ctx.config();
    const auto& full = m_ctx.interstitial();
    const auto [sessions, played, session] = PlayTime::now();
    if (config.fullRwType < 0 || full.fullRwNumTotal() >= config.fullRwNumTotal ||
        full.fullRwNumSession() >= config.fullRwNumSession || played < static_cast<float>(config.fullRwTimeStart) ||
        session < static_cast<float>(config.fullRwTimeSession))
        return false;
    // The division drops the part second, so with a spacing of 60, an elapsed 59999 ms counts as
    // 59 and is still refused.
    return (AdsHelper::nowReal() - full.fullRwTimeShow()) / 1000 >= config.fullRwDeltatime;
}

} // namespace korvel
