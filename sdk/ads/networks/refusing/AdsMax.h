#pragma once
// The disabled MAX adapter (mediation key 6): never enabled, every load fails and every show refuses. Its id
// helpers and network-name mapping stay for builds that serve MAX's full mediation.

#include "platform/core/Routine.h"
#include "sdk/ads/networks/refusing/RefusingAdapter.h"

#include <optional>
#include <vector>

namespace korvel {

class AdsMax : public RefusingAdapter {
public:
    std::string amazonAppId, amazonBnSlotId, amazonBnLeaderSlotId, amazonInterSlotId, amazonVideoRewardedSlotId;

    AdsMax() : RefusingAdapter({.bannerShowFails = true, .keepPendingCallback = false}) {}

    [[nodiscard]] std::string getname() const override { return "max"; }

    void startAds() {}
    void disableAutoRetries() {}
    /// Every id of every banner record, then interstitial, then rewarded, in table and list order.
    [[nodiscard]] std::vector<std::string> getAllAdUnitIds() const;
    /// The interstitial and then the rewarded ids joined by ",".
    [[nodiscard]] std::string getAdUnitIdDisableB2B() const;
    /// The adapter type of a mediated network's display name.
    [[nodiscard]] static int getAdsType(const std::optional<std::string>& adsname);
};

/// The disabled TopOn adapter (mediation key 12): behaves as the disabled MAX adapter.
class AdsToponMe : public RefusingAdapter {
public:
    bool isInitAds = false, isAdsInited = false, isSplashLoading = false;
    int posBnCurr = -1;
    /// Scene settings: the TopOn app key and splash placement.
    std::string appkey, splashAdId;

    AdsToponMe() : RefusingAdapter({.bannerShowFails = true, .keepPendingCallback = false}) {}

    [[nodiscard]] std::string getname() const override { return "topon"; }
    void loadSplashAds() {}
    [[nodiscard]] bool showSplashAds() { return false; }
    Routine waiAutoFull();
    Routine waiAutoGift();
};

} // namespace korvel
