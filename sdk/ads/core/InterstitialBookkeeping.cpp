// The bookkeeping that interstitials, the second unit and rewarded ads share: what a show start and a close set,
// the show counts, and whether two networks are of one family.
#include "sdk/ads/core/InterstitialFlow.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/format.h>

namespace korvel {

namespace {

/// The analytics event of a primary interstitial's show type.
std::string primaryShowEvent(int typeShow) {
    // Positive types go into the name as they are, so 10 gives "show_ads_full_10". The negative
    // ones are step ids that tryShow negated, which keeps step 20 (-20) apart from an adapter
    // whose type is 20. Zero and unlisted negatives give an empty string, and whenShowFullOk then
    // skips the event.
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

// Second units use plain positive step ids, not negated ones. An id outside the table gives an
// empty string, and the caller then logs the general "show_ads_full2" alone.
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

} // namespace

// Runs once an ad has started. It raises the showing state, moves the spacing clocks and logs the
// events; onclickCloseFullGift later moves the same clocks to the closing time.
void InterstitialFlow::whenShowFullOk(bool isWaitAd, bool isShoww2, int typeShow, bool isSetTimeFull,
                                      bool isFullImgReTime) {
    m_ctx.markInterstitialShown();
    m_ctx.setAdsShowing(true);
    // Zero marks the ad on screen as an interstitial. onclickCloseFullGift reads this value to
    // choose between the interstitial's and the rewarded ad's callback.
    m_ctx.fullScreen().typeFullGift = 0;
    m_ctx.showTransFullGift();
    const std::int64_t now = AdsHelper::nowReal();
    if (isSetTimeFull) {
        tFullImgShow = now;
        if (!isFullImgReTime) m_tFullShow = now;
        m_ctx.setLastShowStart(now);
    }
    if (isWaitAd)
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->showWait4ShowFull();
    if (isShoww2) {
        tFullImgShow = now;
        m_ctx.secondUnit().markShown(now);
        FIRhelper::logEvent("show_ads_full2");
        if (const auto name = secondShowEvent(typeShow); !name.empty()) FIRhelper::logEvent(name);
        // A second unit leaves here, so it adds nothing to the primary events or to the total that
        // logCountTotal keeps.
        return;
    }
    FIRhelper::logEvent("show_ads_total");
    FIRhelper::logEvent("show_ads_full");
    if (const auto name = primaryShowEvent(typeShow); !name.empty()) FIRhelper::logEvent(name);
    logCountTotal();
}

// Moves the clocks to the closing time, so the spacing counts from the close and not from the
// start. With isCallCb false, as onAttemptState passes it, the work ends after the clocks; with
// true it also lowers the showing state and reports AD_SHOW_FAIL to the stored callback.
void InterstitialFlow::onclickCloseFullGift(bool isCallCb, bool isFull, bool isFull2, bool isSetTimeFull,
                                            bool isfullImgrebytime) {
    if (auto* backdrop = m_ctx.backdrop()) backdrop->setActive(false);
    const std::int64_t now = AdsHelper::nowReal();
    if (isFull) {
        if (isSetTimeFull) {
            tFullImgShow = now;
            if (!isfullImgrebytime) m_tFullShow = now;
            if (isFull2) {
                m_tFullShow = now;
                m_ctx.secondUnit().markShown(now);
            }
        }
    } else {
        // A rewarded ad moves its own clock, and the second unit's when asked, but leaves the
        // interstitial's m_tFullShow as it is.
        m_ctx.rewarded().markShown(now);
        if (isFull2) m_ctx.secondUnit().markShown(now);
    }
    if (!isCallCb) return;
    logd(fmt::format("ads full helper onclickCloseFullGift typeFullGift={}", m_ctx.fullScreen().typeFullGift));
    m_ctx.setAdsShowing(false);
    if (m_ctx.fullScreen().typeFullGift != 0) {
        m_ctx.fullScreen().isGiftCallMissCB = true;
        m_ctx.fullScreen().statuschekAdsGiftErr = 0;
        callBack(m_ctx.fullScreen()._cbGiftShow, AD_State::AD_SHOW_FAIL);
    } else {
        // Set before the callback runs, so that waitCheckCbFullErr finds this show answered and
        // does not report it again.
        m_ctx.fullScreen().isFullCallMissCB = true;
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
        callBack(m_ctx.fullScreen()._cbFullShow, AD_State::AD_SHOW_FAIL);
    }
}

void InterstitialFlow::setTimeShowFull() {
    m_tFullShow = tFullImgShow = AdsHelper::nowReal();
}

void InterstitialFlow::waitCheckCbFullErr() {
    logd("ads full helper waitCheckCbFullErr 0");
    // startShow lowers this flag for a new show and a closing state raises it. While it is up
    // there is nothing left to report; otherwise it is raised here first, so a second call stays
    // silent.
    if (m_ctx.fullScreen().isFullCallMissCB) return;
    logd("ads full helper waitCheckCbFullErr: AD_SHOW_MISS_CB");
    m_ctx.fullScreen().isFullCallMissCB = true;
    callBack(m_ctx.fullScreen()._cbFullShow, AD_State::AD_SHOW_MISS_CB);
}

void InterstitialFlow::closeCurrent(AD_State state) {
    // The local copy keeps the request alive through closeAll, even if a callback starts another
    // show and replaces current.
    if (auto request = current) request->closeAll(m_ctx, state);
}

void InterstitialFlow::logCountTotal() {
    const int count = AdsHelper::addTotalShow();
    PlayerPrefsBase::Instance().setInt("mem_count_to_show", count);
    // Three digits at least: count 7 gives "show_ads_total_007" and 1234 gives
    // "show_ads_total_1234".
    const std::string name = fmt::format("show_ads_total_{:03d}", count);
    FIRhelper::logEvent(name);
    // The attribution service hears only the milestones.
    if (count == 3 || count == 5 || count == 15 || count % 10 == 0) AppsFlyerHelperScript::logEvent(name, std::nullopt);
}

// Compares by words contained in the lower-cased names, so "AppLovin" and "max" count as the same.
// Names of one character or none never match.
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
        // The first family that holds a word of fullgiftadnet decides alone; later families are
        // not tried. A network found in no family matches nothing, not even its own name.
        return false;
    }
    return false;
}

} // namespace korvel
