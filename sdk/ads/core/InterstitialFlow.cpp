// The interstitial engine's preloads and readiness: the load walk, whether an interstitial is loaded or may show,
// and which network would show it. The show request is in InterstitialShow.cpp, the shared bookkeeping of shows
// and closes in InterstitialBookkeeping.cpp.
#include "sdk/ads/core/InterstitialFlow.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/PlayTime.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

namespace korvel {

namespace {

// A splash or resume show needs more than this since m_tFullShow: at exactly 5000 ms checkShowFull
// still answers NotYet, at 5001 ms Due.
constexpr std::int64_t kSplashGapMillis = 5'000;
constexpr int kSkipCode = 97;

/// The step ids that show a native full-screen ad in the readiness queries.
bool isNativeReadyId(int id) {
    return id == 20 || id == 60 || id == 70 || id == 71;
}

void logd(const std::string& line) {
    SdkUtil::logd(line);
}

// Asks the adapter the readiness question that fits the step: steps 60, 70 and 71 use the native
// query, step 20 the icon or the plain native one by fullNtIsIc, and other ids the ordinary
// interstitial query.
bool loadedFor(AdsBase& adapter, int id, const std::string& placement, int fullNtIsIc) {
    if (!isNativeReadyId(id)) return adapter.getFullLoaded(placement) > 0;
    if (id == 20 && fullNtIsIc == 1) return adapter.getNativeIcFullLoaded(placement) > 0;
    return adapter.getNativeFullLoaded(placement) > 0;
}

} // namespace

// The number of requests it takes to get one interstitial at this level. With a range of levels 1
// to 10 and deltal4Show 3, level 10 still gives 3, while a level in no range gets
// fullDefaultNumover.
int InterstitialFlow::intervalThreshold(int level) const {
    // Inclusive on purpose: an interstitial range holds its end level, where a collapsible's range stops before it.
    const auto* range = firstRangeHolding(m_ctx.config().fullListIntervalShow, level, RangeEnd::Inclusive);
    return range ? range->deltal4Show : m_ctx.config().fullDefaultNumover;
}

bool InterstitialFlow::testAdVariant() const {
    const auto* analytics = FIRhelper::Instance.tryGet();
    // Without the analytics helper the skip code counts as 0, which does not block the variant.
    const int skip = analytics ? analytics->isAdSkip : 0;
    return m_ctx.testAdServed() && skip != kSkipCode && (m_ctx.logicSkip() == 1 || m_ctx.logicSkip() == 3);
}

// Warms up the native form that step 20 will ask for, so the choice by fullNtIsIc has to agree
// with loadedFor and tryShow. No callback is passed, as nothing waits for the result.
void InterstitialFlow::preloadNative(const std::string& placement) const {
    if (auto* admob = m_ctx.admob()) {
        if (m_ctx.config().fullNtIsIc == 1)
            admob->loadNativeIcFull(placement, nullptr);
        else
            admob->loadNativeFull(placement, nullptr);
    }
}

// Preloads for the next show. It runs nearly the same gates as the show itself, a little earlier,
// and answers a refusal with AD_LOAD_FAIL on cb; before initialisation it returns without calling
// cb. Past the gates it may start image preloads, the load walk and the second unit's load side by
// side.
void InterstitialFlow::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg,
                                         bool ischecknumover, AdCallBack cb) {
    placement = withPrefix(placement, "full_");
    auto& config = m_ctx.config();
    if (!m_ctx.initCalled()) return logd("ads full " + placement + " helper loadFull4ThisTurn ad not init");
    // Drops the callback of an earlier load request. The new one is stored only after the gates,
    // so a refusal answers cb directly and leaves nothing waiting.
    _cbFullLoad = nullptr;
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper loadFull4ThisTurn is removee ads");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    // The + 1 stands for the next show request, which passesInterval will count before it
    // compares. With a threshold of 3 the load is refused at a count of 1 and allowed at 2, just
    // in time for the request that makes it 3.
    if (ischecknumover && !isSplash && deltaloverCountFull + 1 < intervalThreshold(level)) {
        logd("ads full " + placement + " helper loadFull4ThisTurn 2 check delta count full");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    const auto [sessions, played, session] = PlayTime::now();
    // Loading opens 30 ahead of the play time at which showing does: with fullTimeStart 60, it may
    // load from 30 on, while checkShowFull waits for 60. Splash requests skip these start
    // conditions.
    if (!isSplash && (sessions < config.fullSessionStart || level < config.fullLevelStart ||
                      played + 30 < static_cast<float>(config.fullTimeStart))) {
        logd(fmt::format(
            "ads full {} helper loadFull4ThisTurn lvstart: curr={} lvs={} dtstart={} dtcf={} ss={} cfss={}", placement,
            level, config.fullLevelStart, played + 30, config.fullTimeStart, sessions, config.fullSessionStart));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (m_ctx.fullShowsLeft() <= 0) {
        logd("ads full " + placement +
             " helper loadFull4ThisTurn over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    logd("ads full " + placement + " helper loadFull4ThisTurn load");
    _cbFullLoad = cb;
    if (config.fullStepShowCircle.empty() && config.fullStepShowRe.empty()) m_ctx.lists().initListFull();
    // The lists may have become shorter since the index was last moved. The load walk is handed
    // the show rotation's index, so it works from the step the next show begins with.
    if (m_idxFullShowCircle >= static_cast<int>(config.fullStepShowCircle.size())) m_idxFullShowCircle = 0;
    load.begin(config.fullStepShowCircle, config.fullStepShowRe, m_idxFullShowCircle);

    bool imagePreload = false;
    // typeImg is a set of bits: 1 preloads the native ad, 2 the lower AdMob unit, 3 both. A splash
    // request preloads the lower unit whatever the bits say.
    if ((typeImg & 1) && m_ctx.admob()) {
        preloadNative(placement);
        imagePreload = true;
    }
    if (((typeImg & 2) || isSplash) && m_ctx.admobLower()) {
        m_ctx.admobLower()->loadFull(placement, nullptr);
        imagePreload = true;
    }
    // Any positive typeImg asks for image ads alone, so the walk and the second unit are left out.
    if (typeImg > 0) return;
    const int v = m_ctx.firstOpenLogic();
    // Modes 20 to 39 behave like 0 to 19 for the walk: 28 gives 8 and walks, 24 gives 4 and does
    // not. This matters for the splash placement alone, since other placements walk in all modes.
    const int m = v % 20;
    const bool splashMode = m == 1 || m == 2 || (m >= 8 && m <= 19);
    if (placement != kSplashPlacement || splashMode) {
        loadFullCircle(placement, isSplash, level);
        m_ctx.secondUnit().checkLoadLogicFullRw(placement);
    }
    bool secondPreload = false;
    // Unlike splashMode, this test uses v without the remainder. In mode 21 a splash request
    // therefore starts the walk but does not preload the second unit.
    const bool vWalks = v == 1 || v == 2 || (v >= 8 && v <= 19);
    if (level >= config.full2LevelStart && (config.full2TypeShow == 1 || config.full2TypeShow == 3) &&
        (placement != kSplashPlacement || vWalks)) {
        m_ctx.secondUnit().loadFull2(placement, level, nullptr);
        secondPreload = true;
    }
    if ((!imagePreload && !secondPreload) || (placement == kSplashPlacement && (v == 4 || v == 24)))
        preloadNative(placement);
}

// Starts one load at a time and returns. The adapter's callback continues the walk by calling this
// method again, and the position is kept in load between the calls. The walk ends at the first
// AD_LOAD_OK, or with AD_LOAD_FAIL once load has no step left.
void InterstitialFlow::loadFullCircle(const std::string& placement, bool isSplash, int lv) {
    // An adapter may answer after the helper has been replaced. The callback goes through this
    // handle and not through this, so a late answer is dropped.
    Handle<AdsHelper> self = m_ctx.owner();
    while (true) {
        logd("ads full " + placement + " helper loadFullCircle idx=" + std::to_string(load.idx));
        const auto& config = m_ctx.config();
        const StepLevelShowfull* slvf = config.GetStepLevelShowfull(lv);
        // A level range without a rotation of its own falls back to the common lists for both
        // parts; a range's fallback list is never mixed with the common rotation.
        const bool levelLists = slvf && !slvf->fullStepShowCircle.empty();
        const auto& rotation = levelLists ? slvf->fullStepShowCircle : config.fullStepShowCircle;
        const auto& fallback = levelLists ? slvf->fullStepShowRe : config.fullStepShowRe;
        if (levelLists && SdkUtil::isLog()) {
            std::string steps = fmt::format("lv{}-{}:", slvf->startlevel, slvf->endLevel);
            for (const int step : rotation) steps += std::to_string(step) + ",";
            steps += "_";
            for (const int step : fallback) steps += std::to_string(step) + ",";
            logd("ads full " + placement + " helper loadFullCircle step=" + steps);
        }
        const auto id = load.next(rotation, fallback);
        if (!id) {
            return callOnce(_cbFullLoad, AD_State::AD_LOAD_FAIL);
        }
        AdsBase* adapter = m_ctx.adapter(*id);
        // A step without an adapter has no callback to carry the walk on, so the loop asks for the
        // next step itself.
        if (!adapter) continue;
        AdCallBack next = [self, placement, isSplash, lv](AD_State state) {
            auto* ads = AdsHelper::stillCurrent(self);
            if (!ads) return;
            // Any other state counts as a failed step and moves the walk on.
            if (state == AD_State::AD_LOAD_OK) {
                return callOnce(ads->full()._cbFullLoad, AD_State::AD_LOAD_OK);
            }
            ads->full().loadFullCircle(placement, isSplash, lv);
        };
        // Each step id has its own kind of load: 20 has an icon and a plain native form, 60, 70
        // and 71 are native, 24 and 25 are rewarded kinds, and the rest load an ordinary
        // interstitial.
        switch (*id) {
        case 20:
            if (config.fullNtIsIc == 1)
                adapter->loadNativeIcFull(placement, next);
            else
                adapter->loadNativeFull(placement, next);
            break;
        case 60:
        case 70:
        case 71: adapter->loadNativeFull(placement, next); break;
        case 24: adapter->loadFullRwInter(placement, next); break;
        case 25: adapter->loadFullRwRw(placement, next); break;
        default: adapter->loadFull(placement, next); break;
        }
        return;
    }
}

bool InterstitialFlow::isFull4Show(std::string placement, bool isAll) {
    placement = withPrefix(placement, "full_");
    const auto& config = m_ctx.config();
    const auto scan = [&](const std::vector<int>& list, bool main) {
        for (const int id : list) {
            AdsBase* adapter = m_ctx.adapter(id);
            if (!adapter || !loadedFor(*adapter, id, placement, config.fullNtIsIc)) continue;
            const bool icon = id == 20 && config.fullNtIsIc == 1;
            const char* where = !isNativeReadyId(id) ? (main ? "main" : "re")
                                : icon               ? (main ? "ntic main" : "ntic re")
                                                     : (main ? "nt main" : "nt re");
            logd("ads full " + placement + " helper isFull4Show " + where + " true = " + std::to_string(id));
            return true;
        }
        return false;
    };
    if (scan(config.fullStepShowCircle, true)) return true;
    // The fallback list counts only when the caller wants all lists or when there is no rotation.
    // So with isAll false, a ready ad in the fallback list still gives false while the rotation
    // has steps.
    if (!config.fullStepShowCircle.empty() && !isAll) return false;
    return scan(config.fullStepShowRe, false);
}

// Tests in a fixed order: the start conditions, the daily cap, then the spacing. The order decides
// which reason the caller gets, and showFull acts on it: TooSoon leads to a preload and ImageDue
// to an image ad.
InterstitialFlow::FullCheck InterstitialFlow::checkShowFull(const std::string& placement, bool isSplash, int level,
                                                            bool isCheckDeltaTime) {
    const std::int64_t now = AdsHelper::nowReal();
    const auto& config = m_ctx.config();
    // Splash shows are held to the short gap alone; level, session, daily cap and the normal
    // spacing do not apply to them.
    if (isSplash) return now - m_tFullShow > kSplashGapMillis ? FullCheck::Due : FullCheck::NotYet;
    const auto [sessions, played, session] = PlayTime::now();
    if (sessions < config.fullSessionStart || level < config.fullLevelStart ||
        played < static_cast<float>(config.fullTimeStart)) {
        logd(fmt::format("ads full {} helper checkShowFull lvstart: curr={} lvs={} dtstart={} dtcf={} ss={} cfss={}",
                         placement, level, config.fullLevelStart, played, config.fullTimeStart, sessions,
                         config.fullSessionStart));
        return FullCheck::NotYet;
    }
    if (m_ctx.fullShowsLeft() <= 0) {
        logd("ads full " + placement +
             " helper checkShowFull over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return FullCheck::CapReached;
    }
    if (!isCheckDeltaTime) return FullCheck::Due;
    std::int64_t interval = m_ctx.fullSpacing();
    if (const auto* day = config.getDayImpact(); day && day->deltaTime > 1000) {
        logd(fmt::format("ads full {} helper checkShowFull apply day active cf dtshow={}", placement, day->deltaTime));
        interval = day->deltaTime;
        if (interval > 99'999'999) return FullCheck::CapReached;
    }
    if (now - m_tFullShow >= interval) return FullCheck::Due;
    logd("ads full " + placement + " helper checkShowFull + d:" + std::to_string(interval) +
         " dt:" + std::to_string(now - m_tFullShow));
    // With a spacing of 60 s, fullImgDeltatime at 30 s and the last interstitial 40 s ago, an
    // image ad may show if the last one was 35 s ago, but not if it was 10 s ago. An ordinary
    // interstitial moves tFullImgShow too, so both clocks start from it.
    return now - tFullImgShow >= config.fullImgDeltatime ? FullCheck::ImageDue : FullCheck::TooSoon;
}

// Previews the gates of showFull without counting a request. A true is no promise: showFull also
// applies the lose count and the placement's rule, which are not asked here.
bool InterstitialFlow::checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                                         bool ischecknumover) {
    placement = withPrefix(placement, "full_");
    if (m_ctx.isNoAdsTime() || m_ctx.isDisableAds(1)) {
        logd("ads full " + placement + " helper checkFullWillShow is removed ads");
        return false;
    }
    if (isShowOnPlaying && m_ctx.config().fullShowPlaying != 1) {
        logd("ads full " + placement + " helper checkFullWillShow return when not allow show on playing");
        return false;
    }
    if (m_ctx.adsShowing() > 0) {
        if (AdsHelper::nowReal() - m_ctx.lastShowStart() < ShowingGate::kBusyMillis) {
            logd("ads full " + placement + " helper checkFullWillShow is ads showing");
            return false;
        }
        logd("ads full " + placement +
             " helper checkFullWillShow isAdsShowing and overtime -> reset isAdsShowing=false");
        // A showing state older than the busy time is treated as left over from an ad that never
        // reported its close. Clearing it is the one lasting change this query makes.
        m_ctx.setAdsShowing(false);
    }
    if (ischecknumover && !isSplash) {
        const int threshold = intervalThreshold(level);
        if (const auto* range = firstRangeHolding(m_ctx.config().fullListIntervalShow, level, RangeEnd::Inclusive))
            logd("ads full " + placement +
                 " helper checkFullWillShow cf interval start= " + std::to_string(range->startlevel) +
                 "; end = " + std::to_string(range->endLevel) + ", num=" + std::to_string(range->deltal4Show));
        logd(fmt::format("ads full {} helper checkFullWillShow count4ShowFull={}; numOverShowFull={}", placement,
                         deltaloverCountFull + 1, threshold));
        // The counter is not raised here, so the + 1 stands for the request that showFull would
        // count.
        if (deltaloverCountFull + 1 < threshold) return false;
    }
    const FullCheck check = checkShowFull(placement, isSplash, level, true);
    if (check == FullCheck::Due || check == FullCheck::ImageDue) return isFull4Show(placement, true);
    logd(fmt::format("ads full {} helper checkFullWillShow checkShowFull={}", placement, static_cast<int>(check)));
    return false;
}

// Names the network of the first loaded step in the order the show walk would use. startShow calls
// it before the walk, because the walk moves the rotation index.
std::string InterstitialFlow::fullWillShow(const std::string& placement, const StepLevelShowfull* slvf) {
    const auto& config = m_ctx.config();
    const bool levelLists = slvf && !slvf->fullStepShowCircle.empty();
    const auto& rotation = levelLists ? slvf->fullStepShowCircle : config.fullStepShowCircle;
    const auto& fallback = levelLists ? slvf->fullStepShowRe : config.fullStepShowRe;
    // A level range that differs from the remembered one restarts the rotation here already; the show walk
    // remembers the range, so an image-list show that skips that walk still leaves the index at the head.
    if (levelLists && lvFullStepStart != slvf->startlevel && lvFullStepEnd != slvf->endLevel) m_idxFullShowCircle = 0;
    for (const int id : showOrder(rotation, m_idxFullShowCircle, fallback)) {
        AdsBase* adapter = m_ctx.adapter(id);
        if (!adapter || !loadedFor(*adapter, id, placement, config.fullNtIsIc)) continue;
        // An empty name can thus mean step 20 as well as nothing loaded, so callers cannot use it
        // as a test for readiness.
        if (id == 20) return "";
        if (id == 60) return "max";
        if (id == 70 || id == 71) return "fb";
        return adapter->getFullNetName();
    }
    return "";
}

bool InterstitialFlow::hasFullLoaded(const std::string& placement, bool incluseImg) {
    const auto& config = m_ctx.config();
    for (const auto* list : {&config.fullStepShowCircle, &config.fullStepShowRe}) {
        for (const int id : *list) {
            // Step 10 is treated as an image ad, so it counts only when the caller includes those.
            if (id == 10 && !incluseImg) continue;
            AdsBase* adapter = m_ctx.adapter(id);
            if (adapter && loadedFor(*adapter, id, placement, config.fullNtIsIc)) return true;
        }
    }
    return false;
}

} // namespace korvel
