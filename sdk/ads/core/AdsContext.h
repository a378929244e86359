#pragma once
// The one way from a flow of the mediation to what the flows share: the configuration and the placement rules, the
// adapter lookup and the walk lists, the gates (kinds switched off, ad-free windows, the networks' readiness), the
// showing gate and the daily caps, the full-screen show in progress, the other flows' operations, and the
// controller's deferred calls. Each flow keeps its own state; everything else it reaches through here.

#include "platform/core/Handle.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/ShowInProgress.h"

#include <cstdint>

#include <functional>
#include <map>
#include <string>

namespace korvel {

class AdsBase;
class AdsHelper;
class AdsLists;
class BannerFlow;
class InterstitialFlow;
class Object;
class ObjectAdsCf;
class RewardedFlow;
class SecondUnitFlow;

class AdsContext {
public:
    explicit AdsContext(AdsHelper& ads) : m_ads(ads) {}

    // Configuration.
    [[nodiscard]] const ObjectAdsCf& config() const;
    /// The configuration whose step lists the walk lists filter in place.
    [[nodiscard]] ObjectAdsCf& editConfig() const;
    /// Reads the placement rules again, from the store or else the asset.
    void reloadRules() const;
    /// The placement's rule; with dfValue >= 0 one is made when missing, else null.
    AdCfPlacement* rule(const std::string& placement, int dfValue);
    [[nodiscard]] const AdCfPlacement* findRule(const std::string& placement) const;
    /// The stored switch of the native collapsible (1 on).
    [[nodiscard]] int useNativeCollapse() const;
    /// The stored test-ad skip logic, whether a test ad was served in this run, the first-open logic and the
    /// ironSource logic setting.
    [[nodiscard]] int logicSkip() const;
    [[nodiscard]] bool testAdServed() const;
    [[nodiscard]] int firstOpenLogic() const;
    [[nodiscard]] int ironLogic() const;

    // Adapter lookup.
    /// The adapter behind a step id of the walks, or null.
    [[nodiscard]] AdsBase* adapter(int id) const;
    /// The AdMob adapter that serves collapsible, rectangle and native banners, when the scene has one.
    [[nodiscard]] AdsBase* admob() const;
    /// The scene's other adapters that the flows name, each null when the scene has none.
    [[nodiscard]] AdsBase* admobLower() const;
    [[nodiscard]] AdsBase* iron() const;
    [[nodiscard]] AdsBase* max() const;
    [[nodiscard]] AdsBase* maxMy() const;
    [[nodiscard]] AdsBase* fb() const;
    /// The plain AdMob adapter, the banner walk's last resort, or null.
    [[nodiscard]] const Handle<AdsBase>& bannerFallback() const;
    /// Every registered adapter by id.
    [[nodiscard]] const std::map<int, Handle<AdsBase>>& registry() const;
    [[nodiscard]] AdsLists& lists() const;

    // Gates.
    [[nodiscard]] bool isDisableAds(int flag) const;
    [[nodiscard]] bool isNoAdsTime() const;
    [[nodiscard]] bool isRemoveAdsInterval() const;
    /// The networks were initialised: loads wait for it.
    [[nodiscard]] bool initCalled() const;
    /// The networks count as ready: banners wait for it.
    [[nodiscard]] bool networksReady() const;

    // The showing gate: ads on screen and the real-clock start of the last full-screen show.
    [[nodiscard]] int adsShowing() const;
    void setAdsShowing(bool showing);
    [[nodiscard]] std::int64_t lastShowStart() const;
    void setLastShowStart(std::int64_t millis);

    // Daily caps and spacing.
    [[nodiscard]] int fullShowsLeft() const;
    [[nodiscard]] int giftShowsLeft() const;
    void subCountShowFull();
    void subCountShowGift();
    /// The minimum gap between interstitials in force, in ms.
    [[nodiscard]] int fullSpacing() const;

    // The full-screen show in progress.
    ShowInProgress& fullScreen() { return m_fullScreen; }
    [[nodiscard]] const ShowInProgress& fullScreen() const { return m_fullScreen; }
    /// An interstitial has shown in this run.
    void markInterstitialShown();
    /// The close watch of the interstitial on screen: 1 shown, 0 closed.
    void setFullCloseWatch(int mark);
    void checkLogVipAds();
    void showTransFullGift();

    // The other flows' operations.
    [[nodiscard]] InterstitialFlow& interstitial() const;
    [[nodiscard]] SecondUnitFlow& secondUnit() const;
    [[nodiscard]] RewardedFlow& rewarded() const;
    [[nodiscard]] BannerFlow& banner() const;

    // Scene objects.
    /// The panel behind the banner, when the scene has one.
    [[nodiscard]] Object* bannerPanel() const;
    /// The backdrop behind full-screen ads, when the scene has one.
    [[nodiscard]] Object* backdrop() const;

    // Deferred calls, only while the controller lives.
    [[nodiscard]] Handle<AdsHelper> owner() const;
    void later(float seconds, std::function<void(AdsHelper&)> action) const;
    void invoke(std::string name, float delaySeconds, std::function<void()> call) const;
    void invokeRepeating(std::string name, float delaySeconds, float intervalSeconds, std::function<void()> call) const;

private:
    AdsHelper& m_ads;
    ShowInProgress m_fullScreen;
};

} // namespace korvel
