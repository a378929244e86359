/*
 * Turns text messages from the native plugin into ad reports, consent events and the choice of an
 * ad when the game resumes. onCreate binds message names to handlers; those that report on the
 * app-open ad split their semicolon-separated text and finish the work in jobs on the AdsProcessCB
 * queue. A resume request goes through resumeDecision, which shows an app-open ad or an
 * interstitial and stops time. The end of that ad, arriving as a plugin message or an interstitial
 * callback, passes through restoreTime. Consent messages raise CBRequestGDPR, and the tracking
 * answer goes on to start the ad and attribution services.
 */
#include "sdk/core/GameAdsHelperBridge.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/AppsFlyerHelperScript.h"
#include "sdk/services/FIRhelper.h"

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr int kAppOpenKind = 7;
constexpr const char* kResumePlacement = "full_resume";
constexpr float kCloseWaitAfter = 5;
constexpr float kCloseErrCheckDelay = 2;

std::vector<std::string> fieldsOf(const std::string& text) {
    return split(text, ';');
}

// Called inside queued jobs, so it gives the placement current when the report runs, not when the
// message came. Empty without an SDKManager or when no placement is set.
std::string placement() {
    const auto* sdk = SDKManager::Instance.tryGet();
    return sdk && sdk->currPlacement ? *sdk->currPlacement : std::string();
}

std::string network(const std::string& source) {
    return FIRhelper::getAdsourceAdmob(source);
}

// Shared by dismissed, closed and failed ads. The time scale returns to 1 even without an
// SDKManager, so a missing manager does not leave the game frozen.
void restoreTime() {
    if (auto* sdk = SDKManager::Instance.tryGet()) {
        sdk->closeWaitShowFull();
        sdk->flagTimeScale = 0;
    }
    Time::setTimeScale(1);
    // The plugin's app-open ad may have been the first-open one.
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->afterFirstOpenAd();
}

/// Callbacks C and D: an interstitial shown on resume has ended.
AdCallBack resumeInterstitialCallback(bool loadAppOpenAfter) {
    // The flag is captured by value because the callback outlives this function.
    return [loadAppOpenAfter](AD_State state) {
        // Only these failure and close states end the ad. Other states must pass without effect,
        // or time would restart while the ad is still on screen.
        if (state != AD_State::AD_SHOW_FAIL && state != AD_State::AD_CLOSE && state != AD_State::AD_SHOW_FAIL2 &&
            state != AD_State::AD_CLOSE2)
            return;
        restoreTime();
        if (auto* sdk = SDKManager::Instance.tryGet(); sdk && sdk->CBPauseGame) sdk->CBPauseGame(false);
        // Set when the app-open ad was tried first and did not show, so that one is requested for
        // a later resume.
        if (loadAppOpenAfter)
            if (auto* helper = GameHelper::Instance.tryGet()) helper->loadAppOpenAd();
    };
}

} // namespace

Handle<GameAdsHelperBridge> GameAdsHelperBridge::Instance;

// The event is a function-local static, built on the first call, so listeners in other files can
// subscribe without depending on the order of static initialisation.
Event<int, std::string>& GameAdsHelperBridge::CBRequestGDPR() {
    static Event<int, std::string> event;
    return event;
}

void GameAdsHelperBridge::onCreate() {
    using Handler = void (GameAdsHelperBridge::*)(const std::string&);
    // The names are matched as strings, so renaming one cuts off its message. Entries must fit the
    // Handler signature; requestIDFACallBack takes a pointer and is therefore bound separately
    // below.
    static constexpr std::pair<const char*, Handler> kMessages[] = {
        {"showOpenAd", &GameAdsHelperBridge::showOpenAd},
        {"onAppOpenAdLoad", &GameAdsHelperBridge::onAppOpenAdLoad},
        {"onAppOpenAdLoadResult", &GameAdsHelperBridge::onAppOpenAdLoadResult},
        {"onAppOpenAdPaidEvent", &GameAdsHelperBridge::onAppOpenAdPaidEvent},
        {"onAppOpenAdImpression", &GameAdsHelperBridge::onAppOpenAdImpression},
        {"onAppOpenAdClicked", &GameAdsHelperBridge::onAppOpenAdClicked},
        {"onAppOpenAdShowFailed", &GameAdsHelperBridge::onAppOpenAdShowFailed},
        {"onAppOpenAdDismiss", &GameAdsHelperBridge::onAppOpenAdDismiss},
        {"sendFlagCheckMaxAdsErr", &GameAdsHelperBridge::sendFlagCheckMaxAdsErr},
        {"gameIsBecomeActive", &GameAdsHelperBridge::gameIsBecomeActive},
        {"gameIsResignActive", &GameAdsHelperBridge::gameIsResignActive},
        {"AndroidCBOnShowCMP", &GameAdsHelperBridge::AndroidCBOnShowCMP},
        {"AndroidCBCMP", &GameAdsHelperBridge::AndroidCBCMP},
        {"iOSCBOnShowCMP", &GameAdsHelperBridge::iOSCBOnShowCMP},
        {"iOSCBCMP", &GameAdsHelperBridge::iOSCBCMP},
    };
    // The init-capture copies the member pointer, so the stored handler does not refer to the loop
    // variable.
    for (const auto& [name, handler] : kMessages)
        onMessage(name, [this, handler = handler](const std::string& text) { (this->*handler)(text); });
    onMessage("requestIDFACallBack", [this](const std::string& text) { requestIDFACallBack(&text); });
    // The first component becomes Instance and gives its object the name the plugin addresses. A
    // later one leaves both as they are, although its own handlers are already bound.
    if (Instance) return;
    Instance = this;
    object().setName(std::string(kObjectName));
}

void GameAdsHelperBridge::showOpenAd(const std::string& text) {
    SdkUtil::logd("ads open call _showOpenAds=" + text);
    AdsProcessCB::Enqueue([] { resumeDecision(); });
}

// Asks AdsHelper for permission, applies the one-time veto, tries the ad kinds in the configured
// order, and stops the game only if one of them showed. Without an AdsHelper nothing is shown.
void GameAdsHelperBridge::resumeDecision() {
    bool adShowing = false;
    bool allowed = false;
    auto* ads = AdsHelper::Instance.tryGet();
    if (ads) {
        adShowing = ads->count4AdShowing() > 0;
        allowed = ads->isShowOpenAds(false) > 0;
    }
    // The veto is looked at only when the ad rules allow an ad, so a resume refused by
    // isShowOpenAds leaves it for the next one. An ad already on screen does not keep the veto
    // from being used up.
    if (allowed)
        if (auto* helper = GameHelper::Instance.tryGet()) {
            // The flag must be read before it is set back to true below; the other way round, the
            // veto would have no effect.
            allowed = helper->isAlowShowAppOpenAd;
            // One veto refuses one resume.
            if (!helper->isAlowShowAppOpenAd) helper->isAlowShowAppOpenAd = true;
        }
    SdkUtil::logd(
        fmt::format("ads open _showOpenAds isAdsShowing={} isAllowShow={}", boolText(adShowing), boolText(allowed)));
    if (!allowed || adShowing || !ads) return;
    const std::string id = ads->OpenAdIdAndroid();
    const int kind = ads->currConfig().OpenAdShowtype;
    const int level = GameRes::LevelCommon();
    auto* helper = GameHelper::Instance.tryGet();
    // Reports the start of the ad only after the plugin accepted the show, so a refused attempt
    // leaves no start event and the caller can fall back to an interstitial.
    auto tryAppOpen = [&] {
        if (!helper || !helper->showAppOpenAd()) return false;
        AdsHelper::onAdShowStart(kResumePlacement, "openad", "admob", id);
        return true;
    };
    bool shown = false;
    // OpenAdShowtype picks the order: 0 tries the app-open ad alone, 2 tries it and then an
    // interstitial, 3 tries an interstitial and then the app-open ad, and other values such as 1
    // try the interstitial alone.
    if (kind == 0 || kind == 2) {
        shown = tryAppOpen();
        if (!shown && kind == 2)
            shown = ads->showFull(kResumePlacement, level, 0, 0, 0, false, false, false,
                                  resumeInterstitialCallback(true), false, false);
    } else {
        shown = ads->showFull(kResumePlacement, level, 0, 0, 0, false, false, false, resumeInterstitialCallback(false),
                              false, false);
        if (!shown && kind == 3) {
            shown = tryAppOpen();
            // Neither kind showed, so an app-open ad is requested now; no callback will come to do
            // it later.
            if (!shown && helper) helper->loadAppOpenAd();
        }
    }
    // Time stops only after a successful show. Freezing it for a failed attempt would leave the
    // game waiting for an end event that has no ad behind it.
    if (!shown) return;
    auto* sdk = SDKManager::Instance.tryGet();
    if (sdk) sdk->flagTimeScale = 1;
    Time::setTimeScale(0);
    if (!sdk) return;
    if (sdk->CBPauseGame) sdk->CBPauseGame(true);
    sdk->showWait4ShowFull();
    // The delayed job keeps a Handle instead of the raw pointer and checks it when it runs,
    // because the manager may be gone by then.
    const Handle<SDKManager> handle(sdk);
    // Takes the wait overlay away after the delay even if no end event has come; restoreTime also
    // closes it when the ad ends.
    AdsProcessCB::Enqueue(
        [handle] {
            if (auto* live = handle.tryGet()) live->closeWaitShowFull();
        },
        kCloseWaitAfter);
}

void GameAdsHelperBridge::onAppOpenAdLoad(const std::string& text) {
    SdkUtil::logd("ads openad onOpenAdLoad=" + text);
    // The job owns the split fields, so it does not depend on the text reference that ends with
    // this call.
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        AdsHelper::onAdLoad(placement(), "openad", fields.empty() ? std::string() : fields[0], "admob");
    });
}

void GameAdsHelperBridge::onAppOpenAdLoadResult(const std::string& text) {
    SdkUtil::logd("ads open onLoadOpenAd=" + text);
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        // A message with fewer than three fields is dropped without a report.
        if (fields.size() < 3) return;
        // The fields are result, ad unit and source: "1;unitA;srcB" reports success for unitA with
        // the network found from srcB. A first field other than exactly "1" counts as a failure.
        AdsHelper::onAdLoadResult(placement(), "openad", fields[1], "admob", network(fields[2]), fields[0] == "1");
    });
}

void GameAdsHelperBridge::onAppOpenAdPaidEvent(const std::string& text) {
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        if (fields.size() >= 5) paidReport(fields);
    });
}

// Expects at least five fields, which the caller checks: ad unit, source, precision, currency and
// value in micros.
void GameAdsHelperBridge::paidReport(const std::vector<std::string>& fields) {
    const std::string& adUnit = fields[0];
    const std::string& source = fields[1];
    // The precision is not used further; an unreadable one is ignored.
    [[maybe_unused]] const auto precision = parseInt(fields[2]);
    const std::string& currency = fields[3];
    // A value that cannot be parsed is reported as 0; the events are still sent.
    const std::int64_t valueMicros = parseInt64(fields[4]).value_or(0);
    const auto* sdk = SDKManager::Instance.tryGet();
    // Without an SDKManager the placement is "openad_default"; with a manager but no placement set
    // it is empty.
    const std::string where = sdk ? (sdk->currPlacement ? *sdk->currPlacement : std::string()) : "openad_default";
    const std::string format = FIRhelper::getAdformatAdmob(kAppOpenKind);
    const std::string net = network(source);
    FIRhelper::logEvent("show_ads_full_open");
    FIRhelper::logEvent("show_ads_full_resume");
    FIRhelper::logEvent("show_ads_full_imp_0_oad");
    FIRhelper::logEventAdsPaidAdmob(where, format, net, adUnit, valueMicros, valueMicros, currency);
    // Every AdMob revenue report of the system divides by 10^9.
    AdsHelper::onAdImpresstion(where, adUnit, format, "admob", net,
                               static_cast<float>(static_cast<double>(valueMicros) / 1'000'000'000.0), valueMicros);
}

void GameAdsHelperBridge::onAppOpenAdImpression(const std::string&) {
    AdsProcessCB::Enqueue([] {});
}

void GameAdsHelperBridge::onAppOpenAdClicked(const std::string& text) {
    SdkUtil::logd("ads open onClickedOpenNative=" + text);
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        // A click is reported even when the message is short; the network and ad unit are then
        // both left empty.
        const bool full = fields.size() >= 2;
        AdsHelper::onAdClick(placement(), "openad", "admob", full ? network(fields[1]) : std::string(),
                             full ? fields[0] : std::string());
    });
}

void GameAdsHelperBridge::onAppOpenAdShowFailed(const std::string& text) {
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        // Comes before the field check, so a malformed message still lets time run again and loses
        // only the report.
        restoreTime();
        if (fields.size() >= 3)
            AdsHelper::onAdShowEnd(placement(), "openad", "admob", network(fields[1]), fields[0], false, fields[2]);
    });
}

void GameAdsHelperBridge::onAppOpenAdDismiss(const std::string& text) {
    AdsProcessCB::Enqueue([fields = fieldsOf(text)] {
        // Time is restored whatever the message holds; the end report needs the ad unit and the
        // source.
        restoreTime();
        if (fields.size() >= 2)
            AdsHelper::onAdShowEnd(placement(), "openad", "admob", network(fields[1]), fields[0], true, "");
    });
}

// A null text leaves the stored choice alone, but the ad and attribution services are still
// started.
void GameAdsHelperBridge::requestIDFACallBack(const std::string* text) {
    Log::info("korvelsdk: GameAdsHelperBridge requestIDFACallBack=" + (text ? *text : std::string()));
    if (text) {
        // A substring test: "3" stores 1 and asks for the advertising id, while "2" or an empty
        // text stores -1.
        if (contains(*text, "3")) {
            PlayerPrefsBase::Instance().setInt("user_allow_track_ads", 1);
            if (auto* helper = GameHelper::Instance.tryGet()) helper->getAdsIdentify();
        } else {
            PlayerPrefsBase::Instance().setInt("user_allow_track_ads", -1);
        }
    }
    // Runs after the choice is stored, so code started from here already finds the new
    // user_allow_track_ads value.
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->initAds();
    if (auto* attribution = AppsFlyerHelperScript::Instance.tryGet()) attribution->checkStartAF();
}

void GameAdsHelperBridge::sendFlagCheckMaxAdsErr(const std::string&) {
    GameHelperAndroid::sendFlagCheckMaxAdsErr();
}

void GameAdsHelperBridge::gameIsBecomeActive(const std::string&) {
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) {
        Log::info("korvelsdk: ads GameAdsHelperBridge gameIsBecomeActive AdsHelper null");
        return;
    }
    Log::info(
        fmt::format("korvelsdk: ads GameAdsHelperBridge gameIsBecomeActive={}", ads->statuschekAdsFullCloseErr()));
    // Only status 2 schedules the delayed check; other values are just logged.
    if (ads->statuschekAdsFullCloseErr() == 2)
        invoke("waitCheckAdsCloseErr", kCloseErrCheckDelay, [this] { waitCheckAdsCloseErr(); });
    if (ads->statuschekAdsGiftErr() == 2)
        invoke("waitCheckAdsCloseErr", kCloseErrCheckDelay, [this] { waitCheckAdsCloseErr(); });
}

void GameAdsHelperBridge::gameIsResignActive(const std::string&) {
    Log::info("GameAdsHelperBridge gameIsResignActive");
}

void GameAdsHelperBridge::AndroidCBOnShowCMP(const std::string& text) {
    Log::info("korvelsdk: GameAdsHelperBridge AndroidCBOnShowCMP");
    // The shown mark is stored before listeners run, so a listener that asks GameHelper::showCMP
    // again is told that no form will come.
    onshowCmp();
    CBRequestGDPR().raise(0, text);
}

void GameAdsHelperBridge::AndroidCBCMP(const std::string& text) {
    // The platform's default text encoding is UTF-8 here, so re-decoding leaves the text as it came.
    Log::info("korvelsdk: GameAdsHelperBridge AndroidCBCMP=" + text);
    CBRequestGDPR().raise(1, text);
}

void GameAdsHelperBridge::iOSCBOnShowCMP(const std::string& text) {
    Log::info("korvelsdk: GameAdsHelperBridge iOSCBOnShowCMP");
    onshowCmp();
    CBRequestGDPR().raise(0, text);
}

void GameAdsHelperBridge::iOSCBCMP(const std::string& text) {
    Log::info("korvelsdk: GameAdsHelperBridge iOSCBCMP=" + text);
    CBRequestGDPR().raise(1, text);
}

// GameHelper::showCMP reads this stored mark and does not open the form again, also after a
// restart.
void GameAdsHelperBridge::onshowCmp() {
    PlayerPrefsBase::Instance().setInt("mem_show_CMP", 1);
}

// Gives listeners the same state 0 as a shown form, with the text "0", so code waiting for an
// answer can go on when no form opens.
void GameAdsHelperBridge::engineOnNotShowCMP() {
    Log::info("korvelsdk: GameAdsHelperBridge engineOnNotShowCMP");
    CBRequestGDPR().raise(0, "0");
}

void GameAdsHelperBridge::waitCheckAdsCloseErr() {
    Log::info("korvelsdk: ads GameAdsHelperBridge waitCheckAdsCloseErr");
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->waitStatusAdsCloseErr();
}

} // namespace korvel
