/*
 * Loads and shows rewarded ads by walking the configured adapters in order. A preload asks one
 * adapter at a time and goes on from the callback of the one that failed. A show passes its gates,
 * then tries the loaded adapters until one accepts. The states of that ad come back through
 * attemptCallback to onAttemptState, which passes them to the caller and ends the request. Both
 * paths share the rotation index, and the delayed missed-callback check uses current to tell
 * whether its request is still the latest one shown.
 */
#include "sdk/ads/core/RewardedFlow.h"

#include "platform/core/Text.h"

#include "platform/io/Prefs.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/AnalyticCommonParam.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"

#include <fmt/format.h>

#include <utility>

namespace korvel {

namespace {

// The getGiftLoaded result that highPriority asks for; elsewhere in this flow anything above 0
// counts as loaded.
constexpr int kHighPriorityLoaded = 2;

void logd(const std::string& line) {
    SdkUtil::logd(line);
}

} // namespace

// Starts a new preload walk. cb is stored only once the gates are passed, so a refused call just
// logs and does not call it. A null cb is used for preloads nobody waits for, as showGift does.
void RewardedFlow::loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb) {
    placement = withPrefix(placement, "gift_");
    auto& config = m_ctx.config();
    if (!m_ctx.initCalled()) return logd("ads gift " + placement + " helper loadGift4ThisTurn ad not init");
    if (m_ctx.isDisableAds(2)) return logd("ads gift " + placement + " helper loadGift4ThisTurn is dis");
    // This preload replaces the running one's callback; that caller is told, once and later, rather than left
    // waiting for ever.
    if (_cbGiftLoad)
        AdsProcessCB::Enqueue(
            [replaced = std::exchange(_cbGiftLoad, nullptr)] { callBack(replaced, AD_State::AD_LOAD_FAIL); });
    if (m_ctx.giftShowsLeft() <= 0)
        return logd("ads gift " + placement +
                    " helper loadGift4ThisTurn over num show of day, to=" + std::to_string(config.giftTotalOfday));
    logd("ads gift " + placement + " helper loadGift4ThisTurn load");
    _cbGiftLoad = std::move(cb);
    // One filled list is enough to work with; the defaults are brought in only when both are
    // empty. This has to come before the index check and load.begin, which read the lists.
    if (config.giftStepShowCircle.empty() && config.giftStepShowRe.empty()) m_ctx.lists().initListGift();
    // The list can be shorter than when the index was last moved: index 3 with 3 entries starts
    // again at 0.
    if (m_idxGiftShowCircle >= static_cast<int>(config.giftStepShowCircle.size())) m_idxGiftShowCircle = 0;
    load.begin(config.giftStepShowCircle, config.giftStepShowRe, m_idxGiftShowCircle);
    // An extra AdMob request outside the walk, with no callback. showGift ends it by clearing the
    // flag when a show fails although there is a network.
    if (m_isFirstShowGift)
        if (auto* admob = m_ctx.admob()) admob->loadGift(placement, nullptr);
    loadGiftCircle(placement, lv);
    // Types 2 and 3 are the ones for which showGift starts the second ad together with the first,
    // so that ad is preloaded here too.
    if (lv >= config.full2LevelStart && (config.full2TypeShow == 2 || config.full2TypeShow == 3))
        m_ctx.secondUnit().loadFull2(placement, lv, nullptr);
}

// Ids without an adapter are skipped inside the loop, while a real request leaves it. If A has no
// adapter and B fails, B's callback calls this method again and C is asked, since load keeps the
// position. When load has no further id, the waiting callback gets AD_LOAD_FAIL.
void RewardedFlow::loadGiftCircle(const std::string& placement, int lv) {
    Handle<AdsHelper> self = m_ctx.owner();
    const auto& config = m_ctx.config();
    while (true) {
        logd("ads gift " + placement + " helper loadGiftCircle idx=" + std::to_string(load.idx));
        const auto id = load.next(config.giftStepShowCircle, config.giftStepShowRe);
        if (!id) {
            return callOnce(_cbGiftLoad, AD_State::AD_LOAD_FAIL);
        }
        AdsBase* adapter = m_ctx.adapter(*id);
        if (!adapter) continue;
        adapter->loadGift(placement, [self, placement, lv](AD_State state) {
            // The answer may arrive much later, so the helper is looked up again through its
            // handle and the answer is dropped if there is none.
            auto* ads = AdsHelper::stillCurrent(self);
            if (!ads) return;
            if (state == AD_State::AD_LOAD_FAIL || state == AD_State::AD_LOAD_OK_WAIT)
                return ads->gift().loadGiftCircle(placement, lv);
            callOnce(ads->gift()._cbGiftLoad, AD_State::AD_LOAD_OK);
        });
        return;
    }
}

// Returns 1 when a show may start, -1 when the day's shows are used up and 2 when the last show is
// too recent. With giftDeltatime 5000, an elapsed time of 5000 gives 1 and 4999 gives 2.
int RewardedFlow::checkShowGift() {
    const auto& config = m_ctx.config();
    if (m_ctx.giftShowsLeft() <= 0) {
        logd("ads gift helper checkShowgift over num show of day, to=" + std::to_string(config.giftTotalOfday));
        return -1;
    }
    const std::int64_t elapsed = AdsHelper::nowReal() - tGiftShow;
    if (elapsed >= config.giftDeltatime) return 1;
    logd("ads gift helper checkShowGift + d:" + std::to_string(config.giftDeltatime) +
         " dt:" + std::to_string(elapsed));
    return 2;
}

bool RewardedFlow::highPriority(const std::string& placement) const {
    auto* admob = m_ctx.admob();
    return admob && admob->getGiftLoaded(placement) == kHighPriorityLoaded && m_ctx.ironLogic() >= 1;
}

// Predicts which network showGiftCircle will use, going by the same priority and order but without
// advancing the rotation. A loaded adapter can still refuse to show, so showGiftCircle sets the
// name again at each try.
std::string RewardedFlow::giftWillShow(const std::string& placement) {
    if (highPriority(placement)) return "admob";
    const auto& config = m_ctx.config();
    for (const int id : showOrder(config.giftStepShowCircle, m_idxGiftShowCircle, config.giftStepShowRe)) {
        AdsBase* adapter = m_ctx.adapter(id);
        if (adapter && adapter->getGiftLoaded(placement) > 0) return adapter->getGiftNetName();
    }
    return "";
}

// Returns 0 when an ad was started, -1 when the day's limit or the spacing forbids it, -2 when no
// adapter took the show, -3 while another ad is showing and -4 when rewarded ads are disabled. The
// refusals -1, -3 and -4 come before the walk and leave cb uncalled.
int RewardedFlow::showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose,
                           bool isAllowShow2, bool isautoClosentfullwhenClick) {
    placement = withPrefix(placement, "gift_");
    auto& config = m_ctx.config();
    if (m_ctx.isDisableAds(2)) {
        logd("ads gift " + placement + " helper showGift is dis");
        return -4;
    }
    bool releasedAtGate = false;
    if (m_ctx.adsShowing() > 0) {
        // A showing state as old as kBusyMillis counts as left over from an ad whose end was not
        // reported, and is released so that it cannot block later shows.
        if (AdsHelper::nowReal() - m_ctx.lastShowStart() < ShowingGate::kBusyMillis) {
            logd("ads gift " + placement + " helper showGift is ads showing");
            return -3;
        }
        logd("ads gift " + placement + " helper showGift isAdsShowing and overtime -> reset isAdsShowing=false");
        m_ctx.setAdsShowing(false);
        releasedAtGate = true;
    }
    if (m_idxGiftShowCircle >= static_cast<int>(config.giftStepShowCircle.size())) m_idxGiftShowCircle = 0;
    m_levelCurr4Gift = lv;
    if (const int r = checkShowGift(); r != 1) {
        logd(fmt::format("ads gift {} helper showGift checkShowGift={}", placement, r));
        // Only the spacing case preloads. With no shows left for the day, loadGift4ThisTurn would
        // refuse for the same reason.
        if (r == 2) loadGift4ThisTurn(placement, lv, nullptr);
        return -1;
    }
    logd(fmt::format("ads gift {} helper showGift lv={}", placement, lv));
    FIRhelper::logEvent("show_ads_reward_call");
    auto request = std::make_shared<ShowRequest>();
    request->kind = ShowRequest::Kind::Rewarded;
    request->placement = placement;
    request->cb = cb;
    request->isAllowShow2 = isAllowShow2;
    request->isHideBtClose = isHideBtClose;
    request->isautoClosentfullwhenClick = isautoClosentfullwhenClick;
    m_ctx.fullScreen()._cbGiftShow = cb;
    m_ctx.fullScreen().nameShowFullGift = giftWillShow(placement);
    // Compares the predicted networks of the two ads; when they match, the rewarded ad gets an
    // extra delay of 0.1.
    const bool same = InterstitialFlow::checkAdShowIsSame(m_ctx.secondUnit().full2WillShow(placement, lv),
                                                          m_ctx.fullScreen().nameShowFullGift);
    // The walk gives up the showing state before it starts an ad, unless the gate just did so.
    if (!releasedAtGate) m_ctx.setAdsShowing(false);
    if (!showGiftCircle(request, isShowWait, same ? 0.1f : 0.0f)) {
        if (!AdsHelper::hasNetwork()) {
            FIRhelper::logEvent("show_ads_reward_fail_not_con");
        } else if (m_isFirstShowGift) {
            // Cleared before the preload below, which therefore no longer sends the extra AdMob
            // request.
            m_isFirstShowGift = false;
            FIRhelper::logEvent("show_ads_reward_first_notok");
        }
        // No ad was started, so the stored callback is dropped before a preload for the next
        // attempt begins.
        m_ctx.fullScreen()._cbGiftShow = nullptr;
        loadGift4ThisTurn(placement, lv, nullptr);
        return -2;
    }
    // Set only after an adapter has accepted, together with the cleared flag that the delayed
    // check reads.
    current = request;
    m_ctx.fullScreen().isGiftCallMissCB = false;
    const int shown = Prefs::current().countUp("count_gift_4_point");
    AnalyticCommonParam::Instance().countShowAdsGift(shown);
    m_ctx.checkLogVipAds();
    AdjustHelper::LogEvent(AdjustEventName::AdsGift);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    LogEventApi::Instance().LogAds(AdsTypeLog::Reward, placement);
    // The weak pointer keeps the timer from prolonging the request's life, and the comparison with
    // current makes the timer of an older show do nothing once a newer one has replaced it.
    std::weak_ptr<ShowRequest> watched = request;
    Handle<AdsHelper> self = m_ctx.owner();
    m_ctx.invoke("waitCheckCbGiftErr", kMissedCallbackSeconds, [self, watched] {
        auto* ads = AdsHelper::stillCurrent(self);
        auto live = watched.lock();
        if (ads && live && live == ads->gift().current) ads->gift().waitCheckCbGiftErr();
    });
    // Counts the ads started for this request: 1 for the rewarded ad, 2 once the second unit has
    // started as well.
    ++request->statusAds2;
    // Types 2 and 3 start the second ad now; types 5 and 6 wait for the end of the first in
    // onAttemptState. Both need bit 2 of fullFlagFor2vscl: 2 and 3 pass, 1 and 4 do not.
    if (isAllowShow2 && (config.full2TypeShow == 2 || config.full2TypeShow == 3) && (config.fullFlagFor2vscl & 2)) {
        if (m_ctx.secondUnit().showFull2(placement, m_levelCurr4Gift, isHideBtClose, false, 0, true, false, 2.0f,
                                         m_ctx.fullScreen().nameShowFullGift, 1, isautoClosentfullwhenClick, cb,
                                         request))
            ++request->statusAds2;
    } else {
        FIRhelper::logEvent4CheckErr(fmt::format("check_full_2_f9{}{}_{}", boolText(isAllowShow2), config.full2TypeShow,
                                                 config.fullFlagFor2vscl));
    }
    AdsHelper::CBShowFullGift().raise(2);
    return 0;
}

// Tries AdMob first when it has high priority, then the normal order. The day's count, the showing
// state and the start times change only after an adapter accepts, so a failed walk costs no show
// and no waiting time, though it may have moved the rotation.
bool RewardedFlow::showGiftCircle(const ShowRequestPtr& request, bool isShowWait, float timeDelay) {
    const auto& config = m_ctx.config();
    const std::string& placement = request->placement;
    logd("ads gift " + placement + " helper showGiftCircle idxgiftShowCircle=" + std::to_string(m_idxGiftShowCircle));
    // A requested wait adds 1 to the delay, so together with the same-network 0.1 it is 1.1.
    const float delay = timeDelay + (isShowWait ? 1.0f : 0.0f);
    AdsBase* shown = nullptr;
    bool high = false;
    if (highPriority(placement)) {
        logd("ads gift " + placement + " helper showGiftCircle show admob high priority");
        auto* admob = m_ctx.admob();
        m_ctx.fullScreen().nameShowFullGift = admob->getGiftNetName();
        if (admob->showGift(placement, delay, attemptCallback(request, admob->adsType, true))) {
            shown = admob;
            high = true;
        }
    }
    if (!shown) {
        const auto list = showOrder(config.giftStepShowCircle, m_idxGiftShowCircle, config.giftStepShowRe);
        if (list.empty()) return false;
        const int span = static_cast<int>(config.giftStepShowCircle.size());
        for (std::size_t i = 0; i < list.size() && !shown; ++i) {
            // Moves on for each circle entry tried, loaded or not, so the next show starts behind
            // the one that accepted. If the second of 3 entries accepts, the rotation has been
            // advanced twice. Entries from span onwards belong to the other list and leave it
            // alone; this relies on showOrder putting the circle first.
            if (static_cast<int>(i) < span) advanceRotation(m_idxGiftShowCircle, span);
            AdsBase* adapter = m_ctx.adapter(list[i]);
            if (!adapter || adapter->getGiftLoaded(placement) <= 0) continue;
            m_ctx.fullScreen().nameShowFullGift = adapter->getGiftNetName();
            if (adapter->showGift(placement, delay, attemptCallback(request, adapter->adsType, false))) shown = adapter;
        }
        if (!shown) return false;
    }
    m_ctx.subCountShowGift();
    m_ctx.setAdsShowing(true);
    m_ctx.fullScreen().typeFullGift = 1;
    m_ctx.showTransFullGift();
    const std::int64_t now = AdsHelper::nowReal();
    // checkShowGift measures the spacing from this time, while the shared start time below feeds
    // the busy gate in showGift.
    tGiftShow = now;
    m_ctx.setLastShowStart(now);
    FIRhelper::logEvent("show_ads_reward");
    FIRhelper::logEvent("show_ads_reward_" + std::to_string(shown->adsType));
    if (high) FIRhelper::logEvent("show_ads_reward_" + std::to_string(shown->adsType) + "_high");
    FIRhelper::logEvent("show_ads_total");
    InterstitialFlow::logCountTotal();
    if (isShowWait)
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->showWait4ShowFull();
    return true;
}

// The callback shares ownership of the request, so a late state still finds its own request after
// current has moved on. The helper is held only by handle and looked up when the state arrives.
AdCallBack RewardedFlow::attemptCallback(const ShowRequestPtr& request, int adsType, bool high) {
    Handle<AdsHelper> self = m_ctx.owner();
    return [self, request, adsType, high](AD_State state) {
        if (auto* ads = AdsHelper::stillCurrent(self)) ads->gift().onAttemptState(request, adsType, high, state);
    };
}

// AD_SHOW hides the backdrop and is passed on. AD_SHOW_FAIL and AD_CLOSE run the closing sequence.
// Any other state goes to the caller as long as the request is not closed.
void RewardedFlow::onAttemptState(const ShowRequestPtr& request, int adsType, bool high, AD_State state) {
    const auto& config = m_ctx.config();
    if (!high)
        logd("ads gift " + request->placement + " helper showGiftCircle callback ads=" + std::to_string(adsType) +
             ", state=" + std::string(stateName(state)));
    if (state == AD_State::AD_SHOW) {
        if (auto* backdrop = m_ctx.backdrop()) backdrop->setActive(false);
        return callBack(request->cb, AD_State::AD_SHOW);
    }
    if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE) {
        // A reward or any other state of a request that has closed means nothing to its caller any more.
        if (!request->closed) callBack(request->cb, state);
        return;
    }
    // Only the latest request may report its end here; otherwise the late close of an older ad
    // would silence the missed-callback check of the newer one.
    if (request == current) {
        m_ctx.fullScreen().isGiftCallMissCB = true;
        m_ctx.fullScreen().statuschekAdsGiftErr = 0;
    }
    m_ctx.interstitial().onclickCloseFullGift(false, false, false, false, false);
    // The second ad is started and counted before closeOne runs, so closeOne sees the raised
    // count.
    if (request->isAllowShow2 && !request->closed && (config.full2TypeShow == 5 || config.full2TypeShow == 6) &&
        (config.fullFlagFor2vscl & 2)) {
        if (m_ctx.secondUnit().showFull2(request->placement, m_ctx.interstitial().levelCurr4Full(),
                                         request->isHideBtClose, false, 0, true, false, 0.0f, "", 0,
                                         request->isautoClosentfullwhenClick, request->cb, request))
            ++request->statusAds2;
    }
    request->closeOne(m_ctx, state, request->cb);
    // Only a high-priority AdMob show with a gap above 2000 holds back the interstitials.
    if (!high || config.fullDeltaTime4Gift <= 2000) return;
    std::int64_t interval = m_ctx.fullSpacing();
    if (const auto* day = config.getDayImpact(); day && day->deltaTime > 1000) interval = day->deltaTime;
    const std::int64_t now = AdsHelper::nowReal();
    // The next interstitial waits at least the rewarded gap after this close.
    m_ctx.interstitial().holdLastShowAtLeast(now + config.fullDeltaTime4Gift - interval);
}

bool RewardedFlow::isGift4Show(std::string placement, bool isAll) {
    placement = withPrefix(placement, "gift_");
    if (m_ctx.isDisableAds(2)) {
        logd("ads gift " + placement + " helper isGift4Show is dis");
        return false;
    }
    const auto& config = m_ctx.config();
    const auto loaded = [&](const std::vector<int>& list) {
        for (const int id : list)
            if (auto* adapter = m_ctx.adapter(id); adapter && adapter->getGiftLoaded(placement) > 0) return true;
        return false;
    };
    if (loaded(config.giftStepShowCircle)) return true;
    // The second list counts only when the circle is empty or the caller asks for all.
    if (!config.giftStepShowCircle.empty() && !isAll) return false;
    return loaded(config.giftStepShowRe);
}

// Called by the timer that showGift sets. It does nothing if the end was already reported, and
// raises the flag first so that a show is declared missed at most once. The request stays open, so
// a close that comes later still runs the normal sequence.
void RewardedFlow::waitCheckCbGiftErr() {
    if (m_ctx.fullScreen().isGiftCallMissCB) return;
    m_ctx.fullScreen().isGiftCallMissCB = true;
    if (current && !current->closed) callBack(current->cb, AD_State::AD_SHOW_MISS_CB);
}

} // namespace korvel
