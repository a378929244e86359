#pragma once
// The disabled AdMob adapter: it still builds its banner, interstitial and rewarded tables, but every load fails
// at once and every show refuses, so the banner rotation can fall back to it without waiting.

#include "sdk/ads/networks/refusing/RefusingAdapter.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace korvel {

/// One native ad of AdMob as a screen slot would hold it.
struct AdsNativeAdmob {
    std::string adUnitId;
    bool isLoaded = false;
    bool isLoading = false;
    std::int64_t tLoaded = 0;
};

/// The native ads of one placement.
struct AdsNativeMemAdmob {
    std::vector<AdsNativeAdmob> listAdNativeNew;
};

/// A native load waiting for its slot.
struct Object4LoadNative {
    AdsNativeObject* adNative = nullptr;
    AdCallBack cbLoad;
};

class AdsAdmob : public RefusingAdapter {
public:
    AdsAdmob() : RefusingAdapter({.bannerShowFails = true, .keepPendingCallback = false}) {}

    bool waitReinitBanner = false;

    [[nodiscard]] std::string getname() const override { return "adsmob"; }
    void AdsAwake() override {}
    void InitAds() override;

    void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { failPending(adpl); }
    void tryLoadRectBanner(AdPlacementBanner& adpl) override { failPending(adpl); }
    void loadCollapseBanner(const std::string&, AdCallBack cb) override { callBack(cb, AD_State::AD_LOAD_FAIL); }
    void loadRectBanner(const std::string&, AdCallBack cb) override { callBack(cb, AD_State::AD_LOAD_FAIL); }
    bool showCollapseBanner(const std::string&, int, int, int, float, AdCallBack cb) override { return refuse(cb); }
    bool showRectBanner(const std::string&, int, float, int, float, float, AdCallBack cb) override {
        return refuse(cb);
    }
    bool showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) override { return refuse(cb); }

private:
    void fillTable(std::string_view what, const std::optional<std::string>& list, std::string_view builtIn,
                   const std::function<void(const std::string&, bool)>& add, bool builtInAlone);
};

} // namespace korvel
