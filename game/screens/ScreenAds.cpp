/*
 * Passes the screens' ad requests on to the AdsHelper singleton with fixed arguments. Each
 * function looks the singleton up at the time of the call and handles its absence itself, so a
 * screen may call at any moment.
 */
#include "game/screens/ScreenAds.h"

#include "game/run/GameManager.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/GameRes.h"

#include <string>

namespace velmora {

using namespace korvel;

int showRewardedAd(AdCallBack callback) {
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) return -1;
    // The call takes a row of bare flags, which the compiler would accept in any order; the names
    // keep each value tied to its position.
    constexpr bool kShowWait = false;
    constexpr bool kHideClose = false;
    constexpr bool kAllowSecond = true;
    constexpr bool kAutoCloseNative = true;
    return ads->showGift("gift_default", GameRes::LevelCommon(), kShowWait, std::move(callback), kHideClose,
                         kAllowSecond, kAutoCloseNative);
}

bool showInterstitial(std::string_view placement, int level, AdCallBack callback) {
    auto* ads = AdsHelper::Instance.tryGet();
    if (!ads) return false;
    constexpr int kCountLose = 0;
    constexpr int kImageKind = 0;
    constexpr int kOnPlaying = 0;
    constexpr bool kWaitAd = false;
    constexpr bool kHideClose = false;
    constexpr bool kCheckInterval = true;
    constexpr bool kCheckDeltaTime = true;
    constexpr bool kAllowSecond = true;
    return ads->showFull(std::string(placement), level, kCountLose, kImageKind, kOnPlaying, kWaitAd, kHideClose,
                         kCheckInterval, std::move(callback), kCheckDeltaTime, kAllowSecond);
}

void showEndBanner(bool interstitialShown) {
    auto* ads = AdsHelper::Instance.tryGet();
    // All the conditions must hold together to skip the banner, so without a mediation object it
    // is still asked for.
    if (ads && ads->isQcThu() && interstitialShown && ads->isApplyLogicSkip() != 0) return;
    if (auto* game = GameManager::Instance.tryGet()) game->ShowBanner("win_lose1", 1, 1);
}

} // namespace velmora
