// The SDK manager's guards around full-screen ads: the first-open ad, the ad-click veto, the time-stop release and
// the wait overlay.

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkPlatform.h"

#include <fmt/core.h>

namespace korvel {
namespace {

// Written to tcheckFirstShow to stop the watcher. It works only while OpenAdTimeWaitShowFirst is
// not above this value.
constexpr float kWatcherOff = 10000;
constexpr float kCheckInterval = 0.5f;
constexpr float kSplashInterstitialAfter = 12;
constexpr float kWaitOverlaySeconds = 1.05f;
// Counted in frames because scaled time stands still during the stop; at 60 frames a second it is
// about 3.3 seconds.
constexpr int kReleaseAfterFrames = 200;
constexpr const char* kSplashPlacement = "full_splash";

void setOverlay(const Handle<Object>& overlay, bool shown) {
    if (auto* object = overlay.tryGet()) object->setActive(shown);
}

bool pointerHeld() {
    return SdkPlatform::exists() && SdkPlatform::current().primaryPointerHeld &&
           SdkPlatform::current().primaryPointerHeld();
}

} // namespace

void SDKManager::hideFirstAdsOverlay() {
    setOverlay(PopupShowFirstAds, false);
}

// Waits for a first-open ad to become ready, up to OpenAdTimeWaitShowFirst. Types 0, 2 and 4 look
// for an app-open ad, and type 2 can also go ahead on a ready splash interstitial. The other types
// look only for that interstitial and, once it is ready, show the overlay for a second before the
// ad; type 3 makes one last attempt when the wait ends.
void SDKManager::updateFirstOpenWatcher() {
    auto* ads = AdsHelper::Instance.tryGet();
    if (ads && tcheckFirstShow < static_cast<float>(ads->currConfig().OpenAdTimeWaitShowFirst)) {
        const float wait = static_cast<float>(ads->currConfig().OpenAdTimeWaitShowFirst);
        // Uses unscaled time while the game is stopped, otherwise the wait would never run out.
        tcheckFirstShow += Time::timeScale() <= 0.00001f ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (ads->isShowFulled()) {
            tcheckFirstShow = kWatcherOff;
        } else {
            const bool reached = tcheckFirstShow >= wait;
            // The crossing of the limit forces a check even if the last one was under half a
            // second ago, because on the next frame the outer condition is false. tpreCheck starts
            // at -1, so the first frame checks at once.
            if (tcheckFirstShow - tpreCheck >= kCheckInterval || reached) {
                tpreCheck = tcheckFirstShow;
                if (isAllowShowFirstOpen) {
                    const int kind = ads->currConfig().OpenAdShowtype;
                    if (kind == 0 || kind == 2 || kind == 4) {
                        if (GameHelperAndroid::isAppOpenAdLoaded()) {
                            tcheckFirstShow = kWatcherOff;
                            Log::info("korvelsdk: sdkmanager doShowFirst Update1");
                            doShowFirst(false, false);
                        } else if (reached) {
                            if (kind == 2 && !ads->isShowFulled()) {
                                stateShowFirstAds = 0;
                                Log::info("korvelsdk: sdkmanager doShowFirst Update2");
                                doShowFirst(false, false);
                            }
                        } else if (tcheckFirstShow >= kSplashInterstitialAfter && kind == 2 &&
                                   ads->isFull4Show(kSplashPlacement, true, true)) {
                            tcheckFirstShow = kWatcherOff;
                            Log::info("korvelsdk: sdkmanager doShowFirst Update3");
                            doShowFirst(false, false);
                        }
                    } else if (ads->isFull4Show(kSplashPlacement, true, true)) {
                        tcheckFirstShow = kWatcherOff;
                        stateShowFirstAds = 1;
                        setOverlay(PopupShowFirstAds, true);
                        setTimeScale(0);
                        timeCount4ShowFirstAds = 0;
                        Log::info("korvelsdk: sdkmanager wait show first ok");
                    } else if (reached && kind == 3) {
                        tcheckFirstShow = kWatcherOff;
                        Log::info("korvelsdk: sdkmanager doShowFirst Update4");
                        doShowFirst(false, false);
                    }
                }
            }
        }
    }
    // Second phase of the interstitial path. It counts unscaled time because the scale was set to
    // 0 when the overlay went up, and it runs even though the watcher above is already off.
    if (stateShowFirstAds == 1) {
        timeCount4ShowFirstAds += Time::unscaledDeltaTime();
        if (timeCount4ShowFirstAds >= 1) {
            stateShowFirstAds = 0;
            Log::info("korvelsdk: sdkmanager doShowFirst Update5");
            doShowFirst(false, false);
        }
    }
}

// The attempt comes first and the permission is withdrawn after it. Unless OpenAdIsShowFirstOpen
// is 2, the watcher then opens nothing later, so this is the last automatic try.
void SDKManager::checShowFirst() {
    const int sessionsNeeded = PlayerPrefsBase::Instance().getInt("cf_show_first_open", 1);
    Log::info(fmt::format("korvelsdk: sdkmanager checShowFirst onfn loading isfirst={}, counSessionGame={}",
                          sessionsNeeded, m_counSessionGame));
    if (m_counSessionGame >= sessionsNeeded) doShowFirst(false, false);
    if (const auto* ads = AdsHelper::Instance.tryGet(); ads && ads->currConfig().OpenAdIsShowFirstOpen != 2)
        isAllowShowFirstOpen = false;
}

// Returns true only if an app-open ad was started; the game is then stopped and told so through
// CBPauseGame. When the ads helper is missing, a full-screen ad is already up or nothing could be
// started, it hides the overlay and sets the time scale back to 1. Once onFirstAdShow has run, it
// returns at once and changes nothing.
bool SDKManager::doShowFirst(bool isSetAllowShowFirst, bool isAllow) {
    Log::info(fmt::format("korvelsdk: sdkmanager doShowFirst isSetAllowShowFirst={}, isAllow={}, isAdsShowFirsted={}",
                          boolText(isSetAllowShowFirst), boolText(isAllow), boolText(isAdsShowFirsted)));
    if (!isAdsShowFirsted) return false;
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads || ads->isShowFulled()) {
        hideFirstAdsOverlay();
        setTimeScale(1);
        return false;
    }
    if (isSetAllowShowFirst) isAllowShowFirstOpen = isAllow;
    const int sessionsForSecond = PlayerPrefsBase::Instance().getInt("cf_ss_show2_first", 1000);
    const int mode = ads->isNewlogFirtOpen();
    if (mode >= 0) {
        // Modes from 20 up carry the same flag plus 20 and rule out allow2. Mode 3 gives flag 3,
        // with allow2 from the configured session on; mode 23 also gives flag 3, but allow2 stays
        // false. A negative mode skips the ad.
        const int flag = mode < 20 ? mode : mode - 20;
        const bool allow2 = mode < 20 && m_counSessionGame >= sessionsForSecond;
        auto* helper = GameHelper::Instance.tryGet();
        if (helper && helper->showAppOpenAdFirst(flag, allow2)) {
            Log::info(fmt::format("korvelsdk: sdkmanager doShowFirst show newlogic={}", mode));
            m_firstOpenAdUp = true;
            tcheckFirstShow = kWatcherOff;
            // Arms updateTimeStopRelease, which counts up from this 1.
            flagTimeScale = 1;
            setTimeScale(0);
            if (CBPauseGame) CBPauseGame(true);
            return true;
        }
    }
    Log::info(fmt::format("korvelsdk: sdkmanager doShowFirst not show newlogic={}", mode));
    hideFirstAdsOverlay();
    flagTimeScale = 0;
    setTimeScale(1);
    return false;
}

// Both flags are cleared before the screens are opened; with m_firstOpenAdUp still set,
// openFirstRunScreens would only start waiting again.
void SDKManager::afterFirstOpenAd() {
    m_firstOpenAdUp = false;
    if (!m_firstRunWaits) return;
    m_firstRunWaits = false;
    openFirstRunScreens();
}

// Clearing isAdsShowFirsted blocks later doShowFirst calls until a manager's onCreate sets it
// again.
void SDKManager::onFirstAdShow() {
    tcheckFirstShow = kWatcherOff;
    isAdsShowFirsted = false;
}

// A way out if time stays stopped after a first-open ad. Once 200 frames have been counted at
// scale 0, a held pointer restarts the game; without a touch it stays stopped.
void SDKManager::updateTimeStopRelease() {
    if (flagTimeScale <= 0 || Time::timeScale() != 0) return;
    ++flagTimeScale;
    if (flagTimeScale > kReleaseAfterFrames && pointerHeld()) {
        flagTimeScale = 0;
        setTimeScale(1);
        hideFirstAdsOverlay();
    }
}

// Holds back app-open ads so that returning from the clicked link does not bring one up. The veto
// ends in clickVetoRoutine if the app was not left, or in allowAfterLinkRoutine after the return.
void SDKManager::onClickAd() {
    isClickAd = true;
    statusClickAd = 1;
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = false;
    start(clickVetoRoutine());
}

Routine SDKManager::clickVetoRoutine() {
    co_await seconds(2.5f);
    // Any other status means onPause has already taken over this click.
    if (statusClickAd != 1) co_return;
    statusClickAd = 0;
    isClickAd = false;
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = true;
    Log::info("korvelsdk: sdkmanager ad click but not openLink");
}

// The short delay keeps the veto in force during the resume itself.
Routine SDKManager::allowAfterLinkRoutine() {
    co_await seconds(0.35f);
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = true;
    Log::info("korvelsdk: sdkmanager set allow openad after open link");
}

void SDKManager::showWait4ShowFull() {
    tShowWaitShowfull = kWaitOverlaySeconds;
    if (auto* ads = AdsHelper::Instance.tryGet()) setOverlay(ads->obWaitAd(), true);
}

// At scale 0.5 the 1.05 seconds last about 4.2 real ones. At scale 0 the countdown stands still,
// and only closeWaitShowFull removes the overlay.
void SDKManager::updateWaitOverlay() {
    if (tShowWaitShowfull <= 0) return;
    // Scaled once more by the scale, as the overlay has always counted.
    tShowWaitShowfull -= Time::deltaTime() * Time::timeScale();
    if (tShowWaitShowfull <= 0) {
        tShowWaitShowfull = 0;
        if (auto* ads = AdsHelper::Instance.tryGet()) setOverlay(ads->obWaitAd(), false);
    }
}

void SDKManager::closeWaitShowFull() {
    if (tShowWaitShowfull <= 0) return;
    tShowWaitShowfull = 0;
    if (auto* ads = AdsHelper::Instance.tryGet()) setOverlay(ads->obWaitAd(), false);
}

// Reuses the first-open overlay without its second child. No timer runs for it, so the caller has
// to see that it is hidden again.
void SDKManager::showWaitCommon() {
    auto* overlay = PopupShowFirstAds.tryGet();
    if (!overlay) return;
    overlay->setActive(true);
    if (overlay->childCount() > 1) overlay->child(1).setActive(false);
}

} // namespace korvel
