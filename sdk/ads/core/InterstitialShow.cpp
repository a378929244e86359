// The interstitial show request: its gates, the list of networks to try, the attempts and their callbacks.
#include "sdk/ads/core/InterstitialFlow.h"

#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/AnalyticCommonParam.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"

#include <fmt/format.h>

namespace korvel {

namespace {

/// The image lists of show types 1 to 7.
const std::vector<int>* imageList(int typeShowImg) {
    static const std::vector<int> kLists[] = {{20}, {10}, {60}, {20, 70, 10, 60}, {0, 20, 70, 10, 60}, {70}, {70, 20}};
    if (typeShowImg < 1 || typeShowImg > 7) return nullptr;
    return &kLists[typeShowImg - 1];
}

void logd(const std::string& line) {
    SdkUtil::logd(line);
}

} // namespace

// Refuses before any counter moves, so a request that is turned away here does not bring the next
// interstitial closer. releasedAtGate tells startShow that the showing state has already been
// cleared.
bool InterstitialFlow::passesShowGates(const std::string& placement, int typeShowOnPlaying, bool& releasedAtGate) {
    if (m_ctx.isNoAdsTime() || m_ctx.isRemoveAdsInterval() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper showFull is removed ads");
        return false;
    }
    if (typeShowOnPlaying >= 1 && m_ctx.config().fullShowPlaying != 1) {
        logd("ads full " + placement + " helper showFull return when not allow show on playing");
        return false;
    }
    if (m_ctx.adsShowing() > 0) {
        // Without the time limit, an ad that never reported its close would block all later
        // interstitials. Once the busy time is over, the state is cleared and the request goes on.
        if (AdsHelper::nowReal() - m_ctx.lastShowStart() < ShowingGate::kBusyMillis) {
            logd("ads full " + placement + " helper showFull is ads showing");
            return false;
        }
        logd("ads full " + placement + " helper showFull isAdsShowing and overtime -> reset isAdsShowing=false");
        m_ctx.setAdsShowing(false);
        releasedAtGate = true;
    }
    return true;
}

bool InterstitialFlow::passesInterval(const std::string& placement, int level) {
    // Counted even when the request is then refused; startShow sets it back to 0 once an ad
    // starts. With a threshold of 3, two requests after a show are refused and the third passes.
    // If a later gate stops that third one, the count stays and the next request passes here as
    // well.
    ++deltaloverCountFull;
    int threshold = 0;
    if (const auto* day = m_ctx.config().getDayImpact(); day && day->deltaCall >= 1) {
        // A call interval of a million or more keeps interstitials off while the condition holds.
        logd(fmt::format("ads full {} helper showfull apply day active cf dtcall={}", placement, day->deltaCall));
        // The active-day value replaces the level's threshold altogether; a value of 1 lets each
        // request through.
        threshold = day->deltaCall;
        if (threshold >= 1'000'000) return false;
    } else {
        threshold = intervalThreshold(level);
    }
    if (deltaloverCountFull >= threshold) return true;
    logd("ads full " + placement + " helper showfull count4ShowFull = " + std::to_string(deltaloverCountFull) +
         "; numOverShowFull = " + std::to_string(threshold));
    return false;
}

// Lets an interstitial through once per fullDeltaLose losses at a level. Without losses, or with a
// setting below 2, it always passes and clears what was stored.
bool InterstitialFlow::passesLoseCount(const std::string& placement, int level, int countLose) {
    const int every = m_ctx.config().fullDeltaLose;
    if (countLose < 1 || every < 2) {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
        return true;
    }
    // Losses are stored for one level; on another level the count starts again.
    if (level != fullMemLv4CountLose) {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
    }
    const int remainder = countLose % every;
    // A multiple of the setting counts as a full round and not as 0. With fullDeltaLose 3, losses
    // 1 and 2 give 1 and 2 and are refused, while loss 3 gives 3 and passes.
    const int r = remainder == 0 ? every : remainder;
    if (fullStoreCountLose + r < every) {
        logd(fmt::format("ads full {} helper showfull don't match condition lose cf={} lose={}", placement, every,
                         countLose));
        return false;
    }
    // The round stays marked as full until startShow clears it. If loss 3 passes but no ad starts,
    // loss 4 gives 3 + 1 and passes too, so the earned show is not lost.
    fullStoreCountLose = every;
    return true;
}

// Passes the request through the gates in order, settles which list of ads to use, then packs the
// settings into a ShowRequest and hands it to startShow. True means that an ad has started; on
// false, cb has not been stored for later use.
bool InterstitialFlow::showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                                bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb,
                                bool isCheckDeltaTime, bool isAllowShow2) {
    placement = withPrefix(placement, "full_");
    bool releasedAtGate = false;
    if (!passesShowGates(placement, typeShowOnPlaying, releasedAtGate)) return false;
    const bool isSplash = placement == kSplashPlacement || placement == kResumePlacement;
    // Splash and resume requests neither wait for the counter nor raise it. The call has a side
    // effect, so its place after the show gates matters.
    if (!isSplash && ischecknumover && !passesInterval(placement, level)) return false;
    if (!passesLoseCount(placement, level, countLose)) return false;
    if (const auto* rule = m_ctx.findRule(placement)) {
        if (rule->flagShow <= 0) {
            logd("ads full " + placement + " helper showFull is disable ads with placement");
            return false;
        }
        // The placement's rule overrides the caller's type. A flagShow of 1 gives type 0, the
        // normal rotation; 5 gives 4, an image list; 0 or less turns the placement off.
        typeShowImg = rule->flagShow - 1;
    }
    const auto& config = m_ctx.config();
    // The rotation may have been shortened since the last show, so the index is brought back into
    // range before fullWillShow and the walk use it.
    if (m_idxFullShowCircle >= static_cast<int>(config.fullStepShowCircle.size())) m_idxFullShowCircle = 0;
    const FullCheck check = checkShowFull(placement, isSplash, level, isCheckDeltaTime);
    if (check != FullCheck::Due && check != FullCheck::ImageDue) {
        logd(fmt::format("ads full {} helper showFull checkShowFull={}", placement, static_cast<int>(check)));
        // Only the spacing stands in the way here, so an ad is preloaded for when it has passed.
        // For NotYet and CapReached there is no show to prepare for.
        if (check == FullCheck::TooSoon) loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover, nullptr);
        return false;
    }
    if (check == FullCheck::ImageDue) {
        logd("ads full " + placement + " helper showFull show img replace");
        isAllowShow2 = false;
        if (typeShowImg <= 0) typeShowImg = 4;
    } else if (m_ctx.secondUnit().checkShowLogicFullRw(placement)) {
        logd("ads full " + placement + " helper showFull show rw logic");
        // Leads to the cases from 10 up in showFullCircle: fullRwType 2 becomes 12, which puts
        // steps 24 and 25 ahead of the normal list.
        typeShowImg = config.fullRwType + 10;
    }
    FIRhelper::logEvent("show_ads_full_call");
    if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");
    logd(fmt::format("ads full {} helper showFull call isHideBtClose={}", placement, boolText(isHideBtClose)));

    // Shared, because the callbacks of the attempts hold it until the ad closes, long after this
    // call has returned.
    auto request = std::make_shared<ShowRequest>();
    request->placement = placement;
    request->cb = std::move(cb);
    request->typeShowOnPlaying = typeShowOnPlaying;
    request->isReplaceimgtime = check == FullCheck::ImageDue;
    request->isAllowShow2 = isAllowShow2;
    request->isHideBtClose = isHideBtClose;
    request->isWaitAd = isWaitAd;
    request->ischecknumover = ischecknumover;
    return startShow(request, level, typeShowImg, releasedAtGate);
}

// Runs the walk and, when an ad starts, settles the counters, events and second unit. When none
// starts, it takes the callback back and preloads for the next request.
bool InterstitialFlow::startShow(const ShowRequestPtr& request, int level, int typeShowImg, bool releasedAtGate) {
    const std::string& placement = request->placement;
    m_ctx.fullScreen()._cbFullShow = request->cb;
    m_levelCurr4Full = level;
    const StepLevelShowfull* slvf = m_ctx.config().GetStepLevelShowfull(level);
    // Both predictions come before the walk, which moves the rotation index. The second unit's
    // answer also decides whether the walk delays the first ad.
    m_ctx.fullScreen().nameShowFullGift = fullWillShow(placement, slvf);
    const std::string s2 = m_ctx.secondUnit().full2WillShow(placement, level);
    // The walk gives up the showing state before it starts an ad, unless the gate just did so.
    if (!releasedAtGate) m_ctx.setAdsShowing(false);
    if (!showFullCircle(request, typeShowImg, slvf, !s2.empty())) {
        if (!AdsHelper::hasNetwork()) FIRhelper::logEvent("show_ads_full_fail_not_con");
        m_ctx.fullScreen()._cbFullShow = nullptr;
        const bool isSplash = placement == kSplashPlacement || placement == kResumePlacement;
        // A failed splash request reloads under "full_default". isSplash stays true, so the start
        // conditions are still skipped, but the load walk now runs in all first-open modes.
        loadFull4ThisTurn(placement == kSplashPlacement ? "full_default" : placement, isSplash, level, 0,
                          request->ischecknumover, nullptr);
        return false;
    }
    // From here on onAttemptState takes this request for the one on screen. The flag below is
    // lowered with it, so that a missing closing state can be noticed.
    current = request;
    m_ctx.fullScreen().isFullCallMissCB = false;
    // Both counters start again only after a real start, so a failed walk costs the player's
    // progress towards the next ad nothing.
    deltaloverCountFull = 0;
    fullStoreCountLose = 0;
    AdjustHelper::LogEvent(AdjustEventName::AdsFull);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    LogEventApi::Instance().LogAds(AdsTypeLog::Interstitial, placement);
    m_ctx.fullScreen().statuschekAdsFullOpenErr = 1;
    // Counts the ads started under this request: one for the first ad, one more for a second unit
    // that starts with it or after it.
    ++request->statusAds2;
    startSecondUnitWith(request);
    const int shown = Prefs::current().countUp("count_full_4_point");
    AnalyticCommonParam::Instance().countShowAdsFull(shown);
    m_ctx.checkLogVipAds();
    AdsHelper::CBShowFullGift().raise(1);
    return true;
}

// Handles full2TypeShow 1 and 3, where the second unit is started along with the first ad. For
// types 4 and 6 onAttemptState starts it when the first ad ends. In both cases bit 1 of
// fullFlagFor2vscl must be set: 3 has it, 2 does not.
void InterstitialFlow::startSecondUnitWith(const ShowRequestPtr& request) {
    const auto& config = m_ctx.config();
    const std::string& placement = request->placement;
    bool isAllowShow2 = request->isAllowShow2;
    if (testAdVariant()) {
        logd("ads full " + placement + " helper showFull2 chang ko sho do ad thu niem !!!!!!!!!!!!");
        // The test-ad variant shows a single ad per request.
        isAllowShow2 = false;
    }
    if (isAllowShow2 && (config.full2TypeShow == 1 || config.full2TypeShow == 3) && (config.fullFlagFor2vscl & 1)) {
        if (m_ctx.secondUnit().showFull2(placement, m_levelCurr4Full, request->isHideBtClose, true,
                                         request->typeShowOnPlaying, request->isWaitAd, request->ischecknumover, 2.0f,
                                         m_ctx.fullScreen().nameShowFullGift, -1, true, request->cb, request))
            ++request->statusAds2;
    } else {
        FIRhelper::logEvent4CheckErr(fmt::format("check_full_2_f0{}{}_{}", boolText(isAllowShow2), config.full2TypeShow,
                                                 config.fullFlagFor2vscl));
        logd(fmt::format("ads full {} helper showFull2 isAllowShow2={} type2={}", placement, boolText(isAllowShow2),
                         config.full2TypeShow));
    }
}

// Builds one list and tries its steps until an ad starts. An image list comes first in rank, then
// the test-ad variant, then the rotation with its fallback; a type from 10 to 14 puts rewarded
// steps in front.
bool InterstitialFlow::showFullCircle(const ShowRequestPtr& request, int typeShowImg, const StepLevelShowfull* slvf,
                                      bool isDelayShow) {
    const auto& config = m_ctx.config();
    logd(fmt::format("ads full {} helper showFullCircle idxFullShowCircle={}, typeShowImg={} isAllowShow2={} "
                     "isReplaceimgtime={}, isDelayShow={} isHideBtClose={}",
                     request->placement, m_idxFullShowCircle, typeShowImg, boolText(request->isAllowShow2),
                     boolText(request->isReplaceimgtime), boolText(isDelayShow), boolText(request->isHideBtClose)));
    std::vector<int> list;
    int span = -1;
    if (const auto* images = imageList(typeShowImg)) {
        list = *images;
    } else if (testAdVariant()) {
        logd(fmt::format("ads full adshelper isChangeLogicShowfullwhenSkip idxFullShowCircle={} "
                         "idxFullShowCircle4Skip={}",
                         m_idxFullShowCircle, m_idxFullShowCircle4Skip));
        // -1 means that the variant has not run yet. The first run starts both indices at 0.
        if (m_idxFullShowCircle4Skip < 0) {
            m_idxFullShowCircle = m_idxFullShowCircle4Skip = 0;
            list = {3, 20};
        } else {
            m_idxFullShowCircle = m_idxFullShowCircle4Skip;
            // The variant swaps its two steps: when 3 starts an ad from index 0, the index becomes
            // 1 and the next list begins with 20.
            list = m_idxFullShowCircle != 0 ? std::vector<int>{20, 3} : std::vector<int>{3, 20};
        }
        list.insert(list.end(), config.fullStepShowRe.begin(), config.fullStepShowRe.end());
        span = 2;
    } else {
        const bool levelLists = slvf && !slvf->fullStepShowCircle.empty();
        const auto& rotation = levelLists ? slvf->fullStepShowCircle : config.fullStepShowCircle;
        const auto& fallback = levelLists ? slvf->fullStepShowRe : config.fullStepShowRe;
        // Both ends must differ: a range that shares its start or its end with the last one keeps the rotation going.
        if (levelLists && lvFullStepStart != slvf->startlevel && lvFullStepEnd != slvf->endLevel) {
            m_idxFullShowCircle = 0;
            lvFullStepStart = slvf->startlevel;
            lvFullStepEnd = slvf->endLevel;
        }
        list = showOrder(rotation, m_idxFullShowCircle, fallback);
        // The fallback steps lie behind the rotation in the list, so trying them leaves the index
        // alone.
        span = static_cast<int>(rotation.size());
        if (levelLists && SdkUtil::isLog()) {
            std::string steps = fmt::format("lv{}-{}:", slvf->startlevel, slvf->endLevel);
            for (const int step : list) steps += std::to_string(step) + ",";
            logd("ads full " + request->placement + " helper showFullCircle step=" + steps);
        }
    }
    std::vector<int> front;
    switch (typeShowImg) {
    case 10: front = {24}; break;
    case 11: front = {25}; break;
    case 12: front = {24, 25}; break;
    case 13: front = {25, 24}; break;
    case 14: {
        const auto has = [&](int id) {
            return std::find(config.fullStepShowCircle.begin(), config.fullStepShowCircle.end(), id) !=
                   config.fullStepShowCircle.end();
        };
        // A rewarded step joins only when its network is enabled and its ordinary step is part of
        // the common rotation: 30 goes with step 3, 62 with step 6. Steps 25 and 24 follow in any
        // case.
        if (m_ctx.iron() && m_ctx.iron()->isEnable() && has(3)) front.push_back(30);
        if (m_ctx.max() && m_ctx.max()->isEnable() && has(6)) front.push_back(62);
        front.insert(front.end(), {25, 24});
        break;
    }
    default: break;
    }
    list.insert(list.begin(), front.begin(), front.end());
    if (list.empty()) return false;
    // The two delays add up: 0.1 for a second unit that will follow and 1.0 for the waiting screen
    // give 1.1. Native ads get the same two parts separately, as ntDelay and timeNtDl.
    const float timeDelay = (isDelayShow ? 0.1f : 0.0f) + (request->isWaitAd ? 1.0f : 0.0f);
    const float ntDelay = request->isWaitAd ? 1.0f : 0.0f;
    const int timeNtDl = isDelayShow ? 100 : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int>(i) < span) {
            // Moves before the attempt, whether or not it succeeds, so the next show begins after
            // the last step tried. With three steps from index 0, if the first is not loaded and
            // the second starts, the index ends at 2.
            advanceRotation(m_idxFullShowCircle, span);
            if (m_idxFullShowCircle4Skip >= 0) advanceRotation(m_idxFullShowCircle4Skip, span);
        }
        logd(fmt::format("ads full {} helper showFullCircle adshow={} ii={} idxFullShowCircle={} count4Circle={}",
                         request->placement, list[i], i, m_idxFullShowCircle, span));
        if (tryShow(request, list[i], timeDelay, ntDelay, timeNtDl)) return true;
    }
    return false;
}

// Each kind of ad follows the same order: check that it is loaded, note its network name, ask it
// to show, and do the bookkeeping only if it started. A false leaves clocks and counts as they
// were, so the walk can go on to the next step.
bool InterstitialFlow::tryShow(const ShowRequestPtr& request, int id, float timeDelay, float ntDelay, int timeNtDl) {
    AdsBase* adapter = m_ctx.adapter(id);
    if (!adapter) return false;
    const auto& config = m_ctx.config();
    const std::string& placement = request->placement;
    // Type 2 shows leave the spacing clocks alone, at the start here and at the end in
    // onAttemptState; the two tests must stay the same.
    const bool keepClocks = request->typeShowOnPlaying != 2;
    const bool nativeIc = id == 20 && config.fullNtIsIc == 1;
    const bool native = id == 60 || id == 70 || id == 71 || (id == 20 && !nativeIc);
    if (native || nativeIc) {
        if ((nativeIc ? adapter->getNativeIcFullLoaded(placement) : adapter->getNativeFullLoaded(placement)) <= 0)
            return false;
        const int timeClose =
            placement == kSplashPlacement ? 3 : PlayerPrefsBase::Instance().getInt("cf_time_close_ntfull", 5);
        m_ctx.fullScreen().nameShowFullGift = adapter->getFullNetName();
        // The native branch does not raise the close watch, so its callback is told not to lower
        // it either.
        auto cb = attemptCallback(request, id, false);
        const bool started = nativeIc ? adapter->showNativeIcFull(placement, ntDelay, timeNtDl, request->isHideBtClose,
                                                                  false, timeClose, true, cb)
                                      : adapter->showNativeFull(placement, ntDelay, timeNtDl, request->isHideBtClose,
                                                                false, timeClose, true, cb);
        if (!started) return false;
        m_ctx.subCountShowFull();
        // The negated id makes primaryShowEvent pick the name from its table: step 20 becomes -20
        // and logs "show_ads_full_nt".
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else if (id == 24 || id == 25) {
        if ((id == 24 ? adapter->getFullRwInterLoaded(placement) : adapter->getFullRwRwLoaded(placement)) <= 0)
            return false;
        m_ctx.fullScreen().nameShowFullGift =
            id == 24 ? adapter->getFullRwInterNetName() : adapter->getFullRwRwNetName();
        auto cb = attemptCallback(request, id, true);
        const bool started = id == 24 ? adapter->showFullRwInter(placement, timeDelay, false, cb)
                                      : adapter->showFullRwRw(placement, timeDelay, false, cb);
        if (!started) return false;
        // Takes the show off the count as well, so this branch must not call subCountShowFull
        // again.
        countRewardedAsInterstitial();
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else if (id == 30 || id == 62) {
        if (adapter->getGiftLoaded(placement) <= 0) return false;
        m_ctx.fullScreen().nameShowFullGift = adapter->getGiftNetName();
        if (!adapter->showGift(placement, timeDelay, attemptCallback(request, id, true))) return false;
        countRewardedAsInterstitial();
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else {
        if (adapter->getFullLoaded(placement) <= 0) return false;
        m_ctx.fullScreen().nameShowFullGift = adapter->getFullNetName();
        if (!adapter->showFull(placement, timeDelay, false, attemptCallback(request, id, true))) return false;
        m_ctx.setFullCloseWatch(1);
        m_ctx.subCountShowFull();
        // Ordinary interstitials pass the adapter's own type, so a positive one becomes part of
        // the event name.
        whenShowFullOk(request->isWaitAd, false, adapter->adsType, keepClocks, request->isReplaceimgtime);
    }
    if (placement == kSplashPlacement || placement == kResumePlacement) FIRhelper::logEvent("show_ads_full_resume");
    return true;
}

void InterstitialFlow::countRewardedAsInterstitial() {
    m_ctx.setFullCloseWatch(1);
    m_fullRwTimeShow = SdkUtil::CurrentTimeMilis();
    ++m_fullRwNumTotal;
    ++m_fullRwNumSession;
    auto& prefs = PlayerPrefsBase::Instance();
    prefs.setInt("mem_num_fullrw", m_fullRwNumTotal);
    // Stored in seconds, since the time in ms does not fit an int: 1,700,000,000,000 ms is kept as
    // 1,700,000,000. restoreRewardedAsInterstitial takes ms, so the stored value must be
    // multiplied by 1000 on the way back.
    prefs.setInt("mem_fullrw_tshow", static_cast<int>(m_fullRwTimeShow / 1000));
    m_ctx.subCountShowFull();
}

// The callback holds the request itself and not current, so a late state still reaches the request
// it belongs to. It finds the flow through the owner's handle and does nothing once that helper is
// gone.
AdCallBack InterstitialFlow::attemptCallback(const ShowRequestPtr& request, int id, bool closeWatch) {
    Handle<AdsHelper> self = m_ctx.owner();
    return [self, request, id, closeWatch](AD_State state) {
        auto* ads = AdsHelper::stillCurrent(self);
        if (!ads) return;
        ads->full().onAttemptState(request, id, closeWatch, state);
    };
}

// Sorts an attempt's states: AD_SHOW removes the backdrop and waiting screen, AD_SHOW_FAIL and
// AD_CLOSE end the ad, and any other state goes straight to the caller.
void InterstitialFlow::onAttemptState(const ShowRequestPtr& request, int id, bool closeWatch, AD_State state) {
    const auto& config = m_ctx.config();
    const bool native = id == 20 || id == 60 || id == 70 || id == 71;
    if (native)
        logd("ads full nt " + request->placement +
             " helper showFullCircle callback state=" + std::string(stateName(state)));
    else
        logd("ads full " + request->placement + " helper showFullCircle callback ads=" + std::to_string(id) +
             ", state=" + std::string(stateName(state)));
    if (state == AD_State::AD_SHOW) {
        if (auto* backdrop = m_ctx.backdrop()) backdrop->setActive(false);
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
        return callBack(request->cb, AD_State::AD_SHOW);
    }
    if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE) return callBack(request->cb, state);
    // A late close of an earlier request must not mark the newer show as answered or lower its
    // close watch, so these flags change for the current request alone.
    if (request == current) {
        m_ctx.fullScreen().isFullCallMissCB = true;
        m_ctx.fullScreen().statuschekAdsFullOpenErr = 0;
        if (closeWatch) m_ctx.setFullCloseWatch(0);
    }
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
    // With isCallCb false this just hides the backdrop and moves the clocks to the closing time.
    // The caller hears the closing state through closeOne below.
    onclickCloseFullGift(false, true, false, request->typeShowOnPlaying != 2, request->isReplaceimgtime);
    // Types 4 and 6 start the second unit once the first ad has closed or failed, unless the
    // request is already closed. This has to come before closeOne, so that statusAds2 already
    // includes the new ad when closeOne runs.
    if (request->isAllowShow2 && !request->closed && (config.full2TypeShow == 4 || config.full2TypeShow == 6) &&
        (config.fullFlagFor2vscl & 1)) {
        if (m_ctx.secondUnit().showFull2(request->placement, m_levelCurr4Full, request->isHideBtClose, true,
                                         request->typeShowOnPlaying, request->isWaitAd, request->ischecknumover, 0.0f,
                                         "", 0, true, request->cb, request))
            ++request->statusAds2;
    }
    if (request->closeOne(m_ctx, state, request->cb))
        logd(std::string(native ? "ads full nt " : "ads full ") + request->placement +
             " helper showFullCircle callback call close = " + std::string(stateName(state)));
}

} // namespace korvel
