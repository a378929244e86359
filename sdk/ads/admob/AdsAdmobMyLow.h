#pragma once
// The second, interstitial-only AdMob adapter (mediation key 10), on its own plugin object: one table filled from a
// placement string, its interstitial on the shared full-screen channel.

#include "sdk/ads/admob/AdmobReport.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/plugin/FullScreenChannel.h"
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"

namespace korvel {

class AdsAdmobMyLow : public AdsBase {
public:
    static constexpr std::string_view kStoredPlacements = "mem_ad_placement_low";
    static constexpr std::string_view kBuiltIn = "full_default,-1,ca-app-pub-7160212873120048/1000000040";
    /// The table has not been filled in this process.
    static inline bool isdoinit = true;

    AdsAdmobMyLow();

    [[nodiscard]] std::string getname() const override { return "adsmobMyLow"; }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override;
    /// Fills the table from entries "names,index,ids" joined by "#", then the built-in entry.
    void initIdLow(const std::string& placements);

    void loadFull(const std::string& placement, AdCallBack cb) override { m_full.load(placement, std::move(cb)); }
    void tryLoadFull(AdPlacementFull& adpl) override { m_full.tryStep(adpl); }
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrFull(const std::string& placement) override { m_full.clearLoaded(placement); }
    [[nodiscard]] int getFullLoaded(const std::string& placement) override { return m_full.loaded(placement); }

protected:
    void onStart() override;
    void onDestroy() override;

private:
    FullScreenChannel m_full;
    NetworkSubscriptions m_subscriptions;
};

} // namespace korvel
