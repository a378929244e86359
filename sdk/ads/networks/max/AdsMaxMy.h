#pragma once
// The MAX adapter (mediation key 60): app-open and native full-screen ads from the MAX plugin, each with its own id
// list, revenue from the plugin's paid reports. Its banner, interstitial and rewarded kinds refuse.

#include "sdk/ads/core/plugin/FullScreenChannel.h"
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"
#include "sdk/ads/networks/refusing/RefusingAdapter.h"

namespace korvel {

class AdsMaxMy : public RefusingAdapter {
public:
    static constexpr std::string_view kClickKey = "mem_cf_ntfull_lic";
    static constexpr std::string_view kClickDefault = "30,50,60,2,10";
    static constexpr int kClickFallbacks[5] = {30, 50, 60, 2, 10};
    /// The plugin is started this long after the first initialisation.
    static constexpr float kInitializeDelaySeconds = 2.0f;
    /// The tables have not been built in this process.
    static inline bool isdoinit = true;

    /// Scene setting: the test device the plugin is told of when the adapter starts.
    std::string testDevices;

    AdsMaxMy();

    [[nodiscard]] std::string getname() const override { return "adsmaxMy"; }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override;

    void tryLoadOpenAd(AdPlacementFull& adpl) override { m_open.tryStep(adpl); }
    void loadOpenAd(const std::string& placement, AdCallBack cb) override { m_open.load(placement, cb); }
    bool showOpenAd(const std::string& placement, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) override;
    void tryLoadNativeFull(AdPlacementFull& adpl) override { m_native.tryStep(adpl); }
    void loadNativeFull(const std::string& placement, AdCallBack cb) override { m_native.load(placement, cb); }
    bool showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose, bool isShow2,
                        int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    [[nodiscard]] int getOpenAdLoaded(const std::string& placement) override { return m_open.loaded(placement); }
    [[nodiscard]] int getNativeFullLoaded(const std::string& placement) override { return m_native.loaded(placement); }

    void setCfNtFull(const std::string& scfntfullClick);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    struct ShowArgs {
        int timeClose = 0, timeDelay = 0;
        bool isAutoCloseWhenClick = false;
    };

    ShowArgs m_show;
    FullScreenChannel m_open, m_native;
    NetworkSubscriptions m_subscriptions;
};

} // namespace korvel
