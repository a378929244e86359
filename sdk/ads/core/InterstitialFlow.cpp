#include "sdk/ads/core/InterstitialFlow.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/PlayTime.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AdjustHelper.h"
#include "sdk/services/AnalyticCommonParam.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventApi.h"

#include <fmt/format.h>

namespace korvel {

namespace {

constexpr std::string_view kSplash = "full_splash";
constexpr std::string_view kResume = "full_resume";
constexpr std::int64_t kSplashGapMillis = 5'000;
constexpr int kSkipCode = 97;

/// The step ids that show a native full-screen ad in the readiness queries.
bool isNativeReadyId(int id) {
    return id == 20 || id == 60 || id == 70 || id == 71;
}

/// The image lists of show types 1 to 7.
const std::vector<int>* imageList(int typeShowImg) {
    static const std::vector<int> kLists[] = {{20}, {10}, {60}, {20, 70, 10, 60}, {0, 20, 70, 10, 60}, {70}, {70, 20}};
    if (typeShowImg < 1 || typeShowImg > 7) return nullptr;
    return &kLists[typeShowImg - 1];
}

/// The analytics event of a primary interstitial's show type.
std::string primaryShowEvent(int typeShow) {
    if (typeShow >= 1) return "show_ads_full_" + std::to_string(typeShow);
    static const std::pair<int, std::string_view> kEvents[] = {
        {-20, "show_ads_full_nt"},    {-21, "show_ads_full_open"},  {-24, "show_ads_full_rwinter0"},
        {-25, "show_ads_full_rwrw0"}, {-30, "show_ads_full_rwrw3"}, {-60, "show_ads_full_nt6"},
        {-61, "show_ads_full_open6"}, {-62, "show_ads_full_rwrw6"}, {-70, "show_ads_full_nt1"},
        {-71, "show_ads_full_nt1"}};
    for (const auto& [type, name] : kEvents)
        if (type == typeShow) return std::string(name);
    return {};
}

std::string secondShowEvent(int typeShow) {
    static const std::pair<int, std::string_view> kEvents[] = {{10, "show_ads_full2_10"},    {20, "show_ads_full2_nt"},
                                                               {21, "show_ads_full2_open"},  {60, "show_ads_full2_nt6"},
                                                               {61, "show_ads_full2_open6"}, {70, "show_ads_full2_nt1"},
                                                               {71, "show_ads_full2_nt1"}};
    for (const auto& [type, name] : kEvents)
        if (type == typeShow) return std::string(name);
    return {};
}

void logd(const std::string& line) {
    SdkUtil::logd(line);
}

bool loadedFor(AdsBase& adapter, int id, const std::string& placement, int fullNtIsIc) {
    if (!isNativeReadyId(id)) return adapter.getFullLoaded(placement) > 0;
    if (id == 20 && fullNtIsIc == 1) return adapter.getNativeIcFullLoaded(placement) > 0;
    return adapter.getNativeFullLoaded(placement) > 0;
}

} // namespace

int InterstitialFlow::intervalThreshold(int level) const {
    for (const auto& entry : m_ads.currConfig.fullListIntervalShow)
        if (entry.startlevel <= level && level <= entry.endLevel) return entry.deltal4Show;
    return m_ads.currConfig.fullDefaultNumover;
}

bool InterstitialFlow::testAdVariant() const {
    const auto* analytics = FIRhelper::Instance.tryGet();
    const int skip = analytics ? analytics->isAdSkip : 0;
    return m_ads.isQcThu && skip != kSkipCode && (m_ads.isApplyLogicSkip == 1 || m_ads.isApplyLogicSkip == 3);
}

void InterstitialFlow::preloadNative(const std::string& placement) const {
    if (auto* admob = m_ads.adsAdmobMy.tryGet()) {
        if (m_ads.currConfig.fullNtIsIc == 1)
            admob->loadNativeIcFull(placement, nullptr);
        else
            admob->loadNativeFull(placement, nullptr);
    }
}

void InterstitialFlow::loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg,
                                         bool ischecknumover, AdCallBack cb) {
    placement = withPrefix(placement, "full_");
    auto& config = m_ads.currConfig;
    if (!m_ads.isinitCall) return logd("ads full " + placement + " helper loadFull4ThisTurn ad not init");
    _cbFullLoad = nullptr;
    if (m_ads.isNoAdsTime() || m_ads.isDisableAds(1)) {
        logd("ads full " + placement + " helper loadFull4ThisTurn is removee ads");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (ischecknumover && !isSplash && deltaloverCountFull + 1 < intervalThreshold(level)) {
        logd("ads full " + placement + " helper loadFull4ThisTurn 2 check delta count full");
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    const auto [sessions, played, session] = PlayTime::now();
    if (!isSplash && (sessions < config.fullSessionStart || level < config.fullLevelStart ||
                      played + 30 < static_cast<float>(config.fullTimeStart))) {
        logd(fmt::format(
            "ads full {} helper loadFull4ThisTurn lvstart: curr={} lvs={} dtstart={} dtcf={} ss={} cfss={}", placement,
            level, config.fullLevelStart, played + 30, config.fullTimeStart, sessions, config.fullSessionStart));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    if (m_ads.countFullShowOfDay <= 0) {
        logd("ads full " + placement +
             " helper loadFull4ThisTurn over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return callBack(cb, AD_State::AD_LOAD_FAIL);
    }
    logd("ads full " + placement + " helper loadFull4ThisTurn load");
    _cbFullLoad = cb;
    if (config.fullStepShowCircle.empty() && config.fullStepShowRe.empty()) m_ads.lists.initListFull();
    if (idxFullShowCircle >= static_cast<int>(config.fullStepShowCircle.size())) idxFullShowCircle = 0;
    load.begin(config.fullStepShowCircle, config.fullStepShowRe, idxFullShowCircle);

    bool imagePreload = false;
    if ((typeImg & 1) && m_ads.adsAdmobMy) {
        preloadNative(placement);
        imagePreload = true;
    }
    if (((typeImg & 2) || isSplash) && m_ads.adsAdmobMyLower) {
        m_ads.adsAdmobMyLower->loadFull(placement, nullptr);
        imagePreload = true;
    }
    if (typeImg > 0) return;
    const int v = m_ads.isNewlogFirtOpen;
    const int m = v % 20;
    const bool splashMode = m == 1 || m == 2 || (m >= 8 && m <= 19);
    if (placement != kSplash || splashMode) {
        loadFullCircle(placement, isSplash, level);
        m_ads.full2.checkLoadLogicFullRw(placement);
    }
    bool secondPreload = false;
    const bool vWalks = v == 1 || v == 2 || (v >= 8 && v <= 19);
    if (level >= config.full2LevelStart && (config.full2TypeShow == 1 || config.full2TypeShow == 3) &&
        (placement != kSplash || vWalks)) {
        m_ads.full2.loadFull2(placement, level, nullptr);
        secondPreload = true;
    }
    if ((!imagePreload && !secondPreload) || (placement == kSplash && (v == 4 || v == 24))) preloadNative(placement);
}

void InterstitialFlow::loadFullCircle(const std::string& placement, bool isSplash, int lv) {
    Handle<AdsHelper> self(&m_ads);
    while (true) {
        logd("ads full " + placement + " helper loadFullCircle idx=" + std::to_string(load.idx));
        const auto& config = m_ads.currConfig;
        const StepLevelShowfull* slvf = config.GetStepLevelShowfull(lv);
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
        AdsBase* adapter = m_ads.getAdsFromId(*id);
        if (!adapter) continue;
        AdCallBack next = [self, placement, isSplash, lv](AD_State state) {
            auto* ads = AdsHelper::stillCurrent(self);
            if (!ads) return;
            if (state == AD_State::AD_LOAD_OK) {
                return callOnce(ads->full._cbFullLoad, AD_State::AD_LOAD_OK);
            }
            ads->full.loadFullCircle(placement, isSplash, lv);
        };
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
    const auto& config = m_ads.currConfig;
    const auto scan = [&](const std::vector<int>& list, bool main) {
        for (const int id : list) {
            AdsBase* adapter = m_ads.getAdsFromId(id);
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
    if (!config.fullStepShowCircle.empty() && !isAll) return false;
    return scan(config.fullStepShowRe, false);
}

int InterstitialFlow::checkShowFull(const std::string& placement, bool isSplash, int level, bool isCheckDeltaTime) {
    const std::int64_t now = AdsHelper::nowReal();
    const auto& config = m_ads.currConfig;
    if (isSplash) return now - tFullShow > kSplashGapMillis ? 1 : 0;
    const auto [sessions, played, session] = PlayTime::now();
    if (sessions < config.fullSessionStart || level < config.fullLevelStart ||
        played < static_cast<float>(config.fullTimeStart)) {
        logd(fmt::format("ads full {} helper checkShowFull lvstart: curr={} lvs={} dtstart={} dtcf={} ss={} cfss={}",
                         placement, level, config.fullLevelStart, played, config.fullTimeStart, sessions,
                         config.fullSessionStart));
        return 0;
    }
    if (m_ads.countFullShowOfDay <= 0) {
        logd("ads full " + placement +
             " helper checkShowFull over num show of day, to=" + std::to_string(config.fullTotalOfday));
        return -1;
    }
    if (!isCheckDeltaTime) return 1;
    std::int64_t interval = m_ads.fullDeltalTimeCurr;
    if (const auto* day = config.getDayImpact(); day && day->deltaTime > 1000) {
        logd(fmt::format("ads full {} helper checkShowFull apply day active cf dtshow={}", placement, day->deltaTime));
        interval = day->deltaTime;
        if (interval > 99'999'999) return -1;
    }
    if (now - tFullShow >= interval) return 1;
    logd("ads full " + placement + " helper checkShowFull + d:" + std::to_string(interval) +
         " dt:" + std::to_string(now - tFullShow));
    return now - tFullImgShow >= config.fullImgDeltatime ? 3 : 2;
}

bool InterstitialFlow::checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying,
                                         bool ischecknumover) {
    placement = withPrefix(placement, "full_");
    if (m_ads.isNoAdsTime() || m_ads.isDisableAds(1)) {
        logd("ads full " + placement + " helper checkFullWillShow is removed ads");
        return false;
    }
    if (isShowOnPlaying && m_ads.currConfig.fullShowPlaying != 1) {
        logd("ads full " + placement + " helper checkFullWillShow return when not allow show on playing");
        return false;
    }
    if (m_ads.count4AdShowing > 0) {
        if (AdsHelper::nowReal() - m_ads.tShowAdsCheckContinue < ShowingGate::kBusyMillis) {
            logd("ads full " + placement + " helper checkFullWillShow is ads showing");
            return false;
        }
        logd("ads full " + placement +
             " helper checkFullWillShow isAdsShowing and overtime -> reset isAdsShowing=false");
        m_ads.setIsAdsShowing(false);
    }
    if (ischecknumover && !isSplash) {
        const int threshold = intervalThreshold(level);
        for (const auto& entry : m_ads.currConfig.fullListIntervalShow)
            if (entry.startlevel <= level && level <= entry.endLevel) {
                logd("ads full " + placement +
                     " helper checkFullWillShow cf interval start= " + std::to_string(entry.startlevel) +
                     "; end = " + std::to_string(entry.endLevel) + ", num=" + std::to_string(entry.deltal4Show));
                break;
            }
        logd(fmt::format("ads full {} helper checkFullWillShow count4ShowFull={}; numOverShowFull={}", placement,
                         deltaloverCountFull + 1, threshold));
        if (deltaloverCountFull + 1 < threshold) return false;
    }
    const int r = checkShowFull(placement, isSplash, level, true);
    if (r == 1 || r == 3) return isFull4Show(placement, true);
    logd(fmt::format("ads full {} helper checkFullWillShow checkShowFull={}", placement, r));
    return false;
}

std::string InterstitialFlow::fullWillShow(const std::string& placement, const StepLevelShowfull* slvf) {
    const auto& config = m_ads.currConfig;
    const bool levelLists = slvf && !slvf->fullStepShowCircle.empty();
    const auto& rotation = levelLists ? slvf->fullStepShowCircle : config.fullStepShowCircle;
    const auto& fallback = levelLists ? slvf->fullStepShowRe : config.fullStepShowRe;
    int start = idxFullShowCircle;
    if (levelLists && lvFullStepStart != slvf->startlevel && lvFullStepEnd != slvf->endLevel) start = 0;
    for (const int id : showOrder(rotation, start, fallback)) {
        AdsBase* adapter = m_ads.getAdsFromId(id);
        if (!adapter || !loadedFor(*adapter, id, placement, config.fullNtIsIc)) continue;
        if (id == 20) return "";
        if (id == 60) return "max";
        if (id == 70 || id == 71) return "fb";
        return adapter->getFullNetName();
    }
    return "";
}

bool InterstitialFlow::showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                                bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb,
                                bool isCheckDeltaTime, bool isAllowShow2) {
    placement = withPrefix(placement, "full_");
    auto& config = m_ads.currConfig;
    if (m_ads.isNoAdsTime() || m_ads.isRemoveAdsInterval() || m_ads.isDisableAds(1)) {
        logd("ads full " + placement + " helper showFull is removed ads");
        return false;
    }
    if (typeShowOnPlaying >= 1 && config.fullShowPlaying != 1) {
        logd("ads full " + placement + " helper showFull return when not allow show on playing");
        return false;
    }
    bool releasedAtGate = false;
    if (m_ads.count4AdShowing > 0) {
        if (AdsHelper::nowReal() - m_ads.tShowAdsCheckContinue < ShowingGate::kBusyMillis) {
            logd("ads full " + placement + " helper showFull is ads showing");
            return false;
        }
        logd("ads full " + placement + " helper showFull isAdsShowing and overtime -> reset isAdsShowing=false");
        m_ads.setIsAdsShowing(false);
        releasedAtGate = true;
    }
    const bool isSplash = placement == kSplash || placement == kResume;
    if (!isSplash && ischecknumover) {
        ++deltaloverCountFull;
        int threshold = 0;
        if (const auto* day = config.getDayImpact(); day && day->deltaCall >= 1) {
            // A call interval of a million or more keeps interstitials off while the condition holds.
            logd(fmt::format("ads full {} helper showfull apply day active cf dtcall={}", placement, day->deltaCall));
            threshold = day->deltaCall;
            if (threshold >= 1'000'000) return false;
        } else {
            threshold = intervalThreshold(level);
        }
        if (deltaloverCountFull < threshold) {
            logd("ads full " + placement + " helper showfull count4ShowFull = " + std::to_string(deltaloverCountFull) +
                 "; numOverShowFull = " + std::to_string(threshold));
            return false;
        }
    }
    if (countLose >= 1 && config.fullDeltaLose >= 2) {
        if (level != fullMemLv4CountLose) {
            fullMemLv4CountLose = level;
            fullStoreCountLose = 0;
        }
        const int remainder = countLose % config.fullDeltaLose;
        const int r = remainder == 0 ? config.fullDeltaLose : remainder;
        if (fullStoreCountLose + r < config.fullDeltaLose) {
            logd(fmt::format("ads full {} helper showfull don't match condition lose cf={} lose={}", placement,
                             config.fullDeltaLose, countLose));
            return false;
        }
        fullStoreCountLose = config.fullDeltaLose;
    } else {
        fullMemLv4CountLose = level;
        fullStoreCountLose = 0;
    }
    if (const auto* rule = m_ads.rules.find(placement)) {
        if (rule->flagShow <= 0) {
            logd("ads full " + placement + " helper showFull is disable ads with placement");
            return false;
        }
        typeShowImg = rule->flagShow - 1;
    }
    if (idxFullShowCircle >= static_cast<int>(config.fullStepShowCircle.size())) idxFullShowCircle = 0;
    const int r = checkShowFull(placement, isSplash, level, isCheckDeltaTime);
    if (r != 1 && r != 3) {
        logd(fmt::format("ads full {} helper showFull checkShowFull={}", placement, r));
        if (r == 2) loadFull4ThisTurn(placement, isSplash, level, 0, ischecknumover, nullptr);
        return false;
    }
    if (r == 3) {
        logd("ads full " + placement + " helper showFull show img replace");
        isAllowShow2 = false;
        if (typeShowImg <= 0) typeShowImg = 4;
    } else if (m_ads.full2.checkShowLogicFullRw(placement)) {
        logd("ads full " + placement + " helper showFull show rw logic");
        typeShowImg = config.fullRwType + 10;
    }
    FIRhelper::logEvent("show_ads_full_call");
    if (isSplash) FIRhelper::logEvent("show_ads_full_resume_call");
    logd(fmt::format("ads full {} helper showFull call isHideBtClose={}", placement, boolText(isHideBtClose)));

    auto request = std::make_shared<ShowRequest>();
    request->placement = placement;
    request->cb = cb;
    request->typeShowOnPlaying = typeShowOnPlaying;
    request->isReplaceimgtime = r == 3;
    request->isAllowShow2 = isAllowShow2;
    request->isHideBtClose = isHideBtClose;
    request->isWaitAd = isWaitAd;
    request->ischecknumover = ischecknumover;
    m_ads._cbFullShow = cb;
    levelCurr4Full = level;
    const StepLevelShowfull* slvf = config.GetStepLevelShowfull(level);
    m_ads.nameShowFullGift = fullWillShow(placement, slvf);
    const std::string s2 = m_ads.full2.full2WillShow(placement, level);
    // The walk gives up the showing state before it starts an ad, unless the gate just did so.
    if (!releasedAtGate) m_ads.setIsAdsShowing(false);
    const bool started = showFullCircle(request, typeShowImg, slvf, !s2.empty());
    if (!started) {
        if (!AdsHelper::hasNetwork()) FIRhelper::logEvent("show_ads_full_fail_not_con");
        m_ads._cbFullShow = nullptr;
        loadFull4ThisTurn(placement == kSplash ? "full_default" : placement, isSplash, level, 0, ischecknumover,
                          nullptr);
        return false;
    }
    current = request;
    m_ads.isFullCallMissCB = false;
    deltaloverCountFull = 0;
    fullStoreCountLose = 0;
    AdjustHelper::LogEvent(AdjustEventName::AdsFull);
    AdjustHelper::LogEvent(AdjustEventName::AdsTotal);
    LogEventApi::Instance().LogAds(AdsTypeLog::Interstitial, placement);
    m_ads.statuschekAdsFullOpenErr = 1;
    ++request->statusAds2;
    if (testAdVariant()) {
        logd("ads full " + placement + " helper showFull2 chang ko sho do ad thu niem !!!!!!!!!!!!");
        isAllowShow2 = false;
    }
    if (isAllowShow2 && (config.full2TypeShow == 1 || config.full2TypeShow == 3) && (config.fullFlagFor2vscl & 1)) {
        if (m_ads.full2.showFull2(placement, levelCurr4Full, isHideBtClose, true, typeShowOnPlaying, isWaitAd,
                                  ischecknumover, 2.0f, m_ads.nameShowFullGift, -1, true, cb, request))
            ++request->statusAds2;
    } else {
        FIRhelper::logEvent4CheckErr(fmt::format("check_full_2_f0{}{}_{}", boolText(isAllowShow2), config.full2TypeShow,
                                                 config.fullFlagFor2vscl));
        logd(fmt::format("ads full {} helper showFull2 isAllowShow2={} type2={}", placement, boolText(isAllowShow2),
                         config.full2TypeShow));
    }
    auto& prefs = PlayerPrefsBase::Instance();
    const int shown = prefs.getInt("count_full_4_point", 0) + 1;
    prefs.setInt("count_full_4_point", shown);
    AnalyticCommonParam::Instance().countShowAdsFull(shown);
    m_ads.checkLogVipAds();
    AdsHelper::CBShowFullGift().raise(1);
    return true;
}

bool InterstitialFlow::showFullCircle(const ShowRequestPtr& request, int typeShowImg, const StepLevelShowfull* slvf,
                                      bool isDelayShow) {
    const auto& config = m_ads.currConfig;
    logd(fmt::format("ads full {} helper showFullCircle idxFullShowCircle={}, typeShowImg={} isAllowShow2={} "
                     "isReplaceimgtime={}, isDelayShow={} isHideBtClose={}",
                     request->placement, idxFullShowCircle, typeShowImg, boolText(request->isAllowShow2),
                     boolText(request->isReplaceimgtime), boolText(isDelayShow), boolText(request->isHideBtClose)));
    std::vector<int> list;
    int span = -1;
    if (const auto* images = imageList(typeShowImg)) {
        list = *images;
    } else if (testAdVariant()) {
        logd(fmt::format("ads full adshelper isChangeLogicShowfullwhenSkip idxFullShowCircle={} "
                         "idxFullShowCircle4Skip={}",
                         idxFullShowCircle, idxFullShowCircle4Skip));
        if (idxFullShowCircle4Skip < 0) {
            idxFullShowCircle = idxFullShowCircle4Skip = 0;
            list = {3, 20};
        } else {
            idxFullShowCircle = idxFullShowCircle4Skip;
            list = idxFullShowCircle != 0 ? std::vector<int>{20, 3} : std::vector<int>{3, 20};
        }
        list.insert(list.end(), config.fullStepShowRe.begin(), config.fullStepShowRe.end());
        span = 2;
    } else {
        const bool levelLists = slvf && !slvf->fullStepShowCircle.empty();
        const auto& rotation = levelLists ? slvf->fullStepShowCircle : config.fullStepShowCircle;
        const auto& fallback = levelLists ? slvf->fullStepShowRe : config.fullStepShowRe;
        if (levelLists && lvFullStepStart != slvf->startlevel && lvFullStepEnd != slvf->endLevel) {
            idxFullShowCircle = 0;
            lvFullStepStart = slvf->startlevel;
            lvFullStepEnd = slvf->endLevel;
        }
        list = showOrder(rotation, idxFullShowCircle, fallback);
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
        if (m_ads.adsIron && m_ads.adsIron->isEnable() && has(3)) front.push_back(30);
        if (m_ads.adsApplovinMax && m_ads.adsApplovinMax->isEnable() && has(6)) front.push_back(62);
        front.insert(front.end(), {25, 24});
        break;
    }
    default: break;
    }
    list.insert(list.begin(), front.begin(), front.end());
    if (list.empty()) return false;
    const float timeDelay = (isDelayShow ? 0.1f : 0.0f) + (request->isWaitAd ? 1.0f : 0.0f);
    const float ntDelay = request->isWaitAd ? 1.0f : 0.0f;
    const int timeNtDl = isDelayShow ? 100 : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (static_cast<int>(i) < span) {
            advanceRotation(idxFullShowCircle, span);
            if (idxFullShowCircle4Skip >= 0) advanceRotation(idxFullShowCircle4Skip, span);
        }
        logd(fmt::format("ads full {} helper showFullCircle adshow={} ii={} idxFullShowCircle={} count4Circle={}",
                         request->placement, list[i], i, idxFullShowCircle, span));
        if (tryShow(request, list[i], timeDelay, ntDelay, timeNtDl)) return true;
    }
    return false;
}

bool InterstitialFlow::tryShow(const ShowRequestPtr& request, int id, float timeDelay, float ntDelay, int timeNtDl) {
    AdsBase* adapter = m_ads.getAdsFromId(id);
    if (!adapter) return false;
    const auto& config = m_ads.currConfig;
    const std::string& placement = request->placement;
    const bool keepClocks = request->typeShowOnPlaying != 2;
    const bool nativeIc = id == 20 && config.fullNtIsIc == 1;
    const bool native = id == 60 || id == 70 || id == 71 || (id == 20 && !nativeIc);
    if (native || nativeIc) {
        if ((nativeIc ? adapter->getNativeIcFullLoaded(placement) : adapter->getNativeFullLoaded(placement)) <= 0)
            return false;
        const int timeClose = placement == kSplash ? 3 : PlayerPrefsBase::Instance().getInt("cf_time_close_ntfull", 5);
        m_ads.nameShowFullGift = adapter->getFullNetName();
        auto cb = attemptCallback(request, id, false);
        const bool started = nativeIc ? adapter->showNativeIcFull(placement, ntDelay, timeNtDl, request->isHideBtClose,
                                                                  false, timeClose, true, cb)
                                      : adapter->showNativeFull(placement, ntDelay, timeNtDl, request->isHideBtClose,
                                                                false, timeClose, true, cb);
        if (!started) return false;
        m_ads.subCountShowFull();
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else if (id == 24 || id == 25) {
        if ((id == 24 ? adapter->getFullRwInterLoaded(placement) : adapter->getFullRwRwLoaded(placement)) <= 0)
            return false;
        m_ads.nameShowFullGift = id == 24 ? adapter->getFullRwInterNetName() : adapter->getFullRwRwNetName();
        auto cb = attemptCallback(request, id, true);
        const bool started = id == 24 ? adapter->showFullRwInter(placement, timeDelay, false, cb)
                                      : adapter->showFullRwRw(placement, timeDelay, false, cb);
        if (!started) return false;
        countRewardedAsInterstitial();
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else if (id == 30 || id == 62) {
        if (adapter->getGiftLoaded(placement) <= 0) return false;
        m_ads.nameShowFullGift = adapter->getGiftNetName();
        if (!adapter->showGift(placement, timeDelay, attemptCallback(request, id, true))) return false;
        countRewardedAsInterstitial();
        whenShowFullOk(request->isWaitAd, false, -id, keepClocks, request->isReplaceimgtime);
    } else {
        if (adapter->getFullLoaded(placement) <= 0) return false;
        m_ads.nameShowFullGift = adapter->getFullNetName();
        if (!adapter->showFull(placement, timeDelay, false, attemptCallback(request, id, true))) return false;
        m_ads.statuschekAdsFullCloseErr = 1;
        m_ads.subCountShowFull();
        whenShowFullOk(request->isWaitAd, false, adapter->adsType, keepClocks, request->isReplaceimgtime);
    }
    if (placement == kSplash || placement == kResume) FIRhelper::logEvent("show_ads_full_resume");
    return true;
}

void InterstitialFlow::countRewardedAsInterstitial() {
    m_ads.statuschekAdsFullCloseErr = 1;
    fullRwTimeShow = SdkUtil::CurrentTimeMilis();
    ++fullRwNumTotal;
    ++fullRwNumSession;
    auto& prefs = PlayerPrefsBase::Instance();
    prefs.setInt("mem_num_fullrw", fullRwNumTotal);
    prefs.setInt("mem_fullrw_tshow", static_cast<int>(fullRwTimeShow / 1000));
    m_ads.subCountShowFull();
}

AdCallBack InterstitialFlow::attemptCallback(const ShowRequestPtr& request, int id, bool closeWatch) {
    Handle<AdsHelper> self(&m_ads);
    return [self, request, id, closeWatch](AD_State state) {
        auto* ads = AdsHelper::stillCurrent(self);
        if (!ads) return;
        ads->full.onAttemptState(request, id, closeWatch, state);
    };
}

void InterstitialFlow::onAttemptState(const ShowRequestPtr& request, int id, bool closeWatch, AD_State state) {
    const auto& config = m_ads.currConfig;
    const bool native = id == 20 || id == 60 || id == 70 || id == 71;
    if (native)
        logd("ads full nt " + request->placement +
             " helper showFullCircle callback state=" + std::string(stateName(state)));
    else
        logd("ads full " + request->placement + " helper showFullCircle callback ads=" + std::to_string(id) +
             ", state=" + std::string(stateName(state)));
    if (state == AD_State::AD_SHOW) {
        if (auto* backdrop = m_ads.bgFullGift.tryGet()) backdrop->setActive(false);
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
        return callBack(request->cb, AD_State::AD_SHOW);
    }
    if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE) return callBack(request->cb, state);
    if (request == current) {
        m_ads.isFullCallMissCB = true;
        m_ads.statuschekAdsFullOpenErr = 0;
        if (closeWatch) m_ads.statuschekAdsFullCloseErr = 0;
    }
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
    onclickCloseFullGift(false, true, false, request->typeShowOnPlaying != 2, request->isReplaceimgtime);
    if (request->isAllowShow2 && !request->closed && (config.full2TypeShow == 4 || config.full2TypeShow == 6) &&
        (config.fullFlagFor2vscl & 1)) {
        if (m_ads.full2.showFull2(request->placement, levelCurr4Full, request->isHideBtClose, true,
                                  request->typeShowOnPlaying, request->isWaitAd, request->ischecknumover, 0.0f, "", 0,
                                  true, request->cb, request))
            ++request->statusAds2;
    }
    if (request->closeOne(m_ads, state, request->cb))
        logd(std::string(native ? "ads full nt " : "ads full ") + request->placement +
             " helper showFullCircle callback call close = " + std::string(stateName(state)));
}

void InterstitialFlow::whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull,
                                      bool isFullImgReTime) {
    m_ads.isShowFulled = true;
    m_ads.setIsAdsShowing(true);
    m_ads.typeFullGift = 0;
    m_ads.showTransFullGift();
    const std::int64_t now = AdsHelper::nowReal();
    if (isSetTimeFull) {
        tFullImgShow = now;
        if (!isFullImgReTime) tFullShow = now;
        m_ads.tShowAdsCheckContinue = now;
    }
    if (isWaitAd)
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->showWait4ShowFull();
    if (isShoww2) {
        tFullImgShow = now;
        m_ads.full2.tFull2Show = now;
        FIRhelper::logEvent("show_ads_full2");
        if (const auto name = secondShowEvent(typeShow); !name.empty()) FIRhelper::logEvent(name);
        return;
    }
    FIRhelper::logEvent("show_ads_total");
    FIRhelper::logEvent("show_ads_full");
    if (const auto name = primaryShowEvent(typeShow); !name.empty()) FIRhelper::logEvent(name);
    logCountTotal();
}

void InterstitialFlow::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                            bool isfullImgrebytime) {
    if (auto* backdrop = m_ads.bgFullGift.tryGet()) backdrop->setActive(false);
    const std::int64_t now = AdsHelper::nowReal();
    if (isFull) {
        if (isSetTimeFull) {
            tFullImgShow = now;
            if (!isfullImgrebytime) tFullShow = now;
            if (isFull2) {
                tFullShow = now;
                m_ads.full2.tFull2Show = now;
            }
        }
    } else {
        m_ads.gift.tGiftShow = now;
        if (isFull2) m_ads.full2.tFull2Show = now;
    }
    if (!isCallCb) return;
    logd(fmt::format("ads full helper onclickCloseFullGift typeFullGift={}", m_ads.typeFullGift));
    m_ads.setIsAdsShowing(false);
    if (m_ads.typeFullGift != 0) {
        m_ads.isGiftCallMissCB = true;
        m_ads.statuschekAdsGiftErr = 0;
        callBack(m_ads._cbGiftShow, AD_State::AD_SHOW_FAIL);
    } else {
        m_ads.isFullCallMissCB = true;
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
        callBack(m_ads._cbFullShow, AD_State::AD_SHOW_FAIL);
    }
}

bool InterstitialFlow::hasFullLoaded(const std::string& placement, bool incluseImg) {
    const auto& config = m_ads.currConfig;
    for (const auto* list : {&config.fullStepShowCircle, &config.fullStepShowRe}) {
        for (const int id : *list) {
            if (id == 10 && !incluseImg) continue;
            AdsBase* adapter = m_ads.getAdsFromId(id);
            if (adapter && loadedFor(*adapter, id, placement, config.fullNtIsIc)) return true;
        }
    }
    return false;
}

void InterstitialFlow::setTimeShowFull() {
    tFullShow = tFullImgShow = AdsHelper::nowReal();
}

void InterstitialFlow::waitCheckCbFullErr() {
    logd("ads full helper waitCheckCbFullErr 0");
    if (m_ads.isFullCallMissCB) return;
    logd("ads full helper waitCheckCbFullErr: AD_SHOW_MISS_CB");
    m_ads.isFullCallMissCB = true;
    callBack(m_ads._cbFullShow, AD_State::AD_SHOW_MISS_CB);
}

void InterstitialFlow::logCountTotal() {
    const int count = ++AdsHelper::countTotalShowAds;
    PlayerPrefsBase::Instance().setInt("mem_count_to_show", count);
    const std::string name = fmt::format("show_ads_total_{:03d}", count);
    FIRhelper::logEvent(name);
    // The attribution service hears only the milestones.
    if (count == 3 || count == 5 || count == 15 || count % 10 == 0) AppsFlyerHelperScript::logEvent(name, std::nullopt);
}

bool InterstitialFlow::checkAdShowIsSame(const std::string& namefg1, const std::string& fullgiftadnet) {
    if (charCount(namefg1) <= 1 || charCount(fullgiftadnet) <= 1) return false;
    const std::string name = toLower(namefg1);
    const std::string net = toLower(fullgiftadnet);
    static const std::vector<std::vector<std::string_view>> kFamilies = {
        {"google", "admob", "admanager"}, {"applovin", "max"},  {"fb", "facebook", "meta"}, {"mintegral"},
        {"pangle", "bytedance"},          {"vungle", "liftoff"}};
    for (const auto& family : kFamilies) {
        bool selected = false;
        for (const auto word : family) selected = selected || contains(net, word);
        if (!selected) continue;
        for (const auto word : family) {
            if (!contains(name, word)) continue;
            SdkUtil::logd("ads fullgift checkAdShowIsSame is same " + name + " and " + fullgiftadnet);
            return true;
        }
        return false;
    }
    return false;
}

} // namespace korvel
