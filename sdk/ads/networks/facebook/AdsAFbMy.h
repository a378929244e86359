/*
 * Implements the native and icon full-screen part of AdsBase by handing each call to one of two
 * channels, and answers the banner, plain full-screen and gift calls with empty bodies or false.
 * Loading and the loaded state go straight to the channel, while a show first records its display
 * options in the adapter. The channels' callbacks capture the adapter's address, so an instance
 * must not be copied or moved.
 */
#pragma once
// The Facebook adapter (mediation key 1): native full-screen and icon full-screen ads from the Facebook plugin, one
// shared id list, revenue estimated at each impression from the current or the country's eCPM.

#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/plugin/FullScreenChannel.h"
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"

namespace korvel {

class AdsAFbMy : public AdsBase {
public:
    static constexpr std::string_view kClickKey = "mem_cf_ntfbfull_lic";
    // Stands in for the whole text when nothing is stored under kClickKey; kClickFallbacks is
    // instead handed to the parser along with the text, so the two lists are separate settings and
    // differ in value.
    static constexpr std::string_view kClickDefault = "30,60,70,2,50";
    static constexpr std::string_view kAreaKey = "cf_ntfull_fb_excluse";
    static constexpr std::string_view kAreaDefault = "8;8;7";
    static constexpr int kClickFallbacks[5] = {30, 105, 70, 2, 10};
    /// The tables have not been built in this process.
    static inline bool isdoinit = true;
    /// The remote revenue percentage as last pushed; the estimate reads the stored value.
    static inline float FbPerPost = 5;

    AdsAFbMy();

    [[nodiscard]] std::string getname() const override { return "adsFbMy"; }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override;

    // The empty loads below never touch their callback, so a caller must not wait for an answer
    // from them.
    void tryLoadBanner(AdPlacementBanner&) override {}
    void loadBanner(const std::string&, AdCallBack) override {}
    bool showBanner(const std::string&, int, int, int, AdCallBack, float, bool) override { return false; }
    void clearCurrFull(const std::string&) override {}
    void tryLoadFull(AdPlacementFull&) override {}
    void loadFull(const std::string&, AdCallBack) override {}
    void clearCurrGift(const std::string&) override {}
    void tryloadGift(AdPlacementFull&) override {}
    void loadGift(const std::string&, AdCallBack) override {}

    void tryLoadNativeFull(AdPlacementFull& adpl) override { m_full.tryStep(adpl); }
    void loadNativeFull(const std::string& placement, AdCallBack cb) override { m_full.load(placement, cb); }
    bool showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose, bool isShow2,
                        int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    void tryLoadNativeIcFull(AdPlacementFull& adpl) override { m_icon.tryStep(adpl); }
    void loadNativeIcFull(const std::string& placement, AdCallBack cb) override { m_icon.load(placement, cb); }
    bool showNativeIcFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose, bool isShow2,
                          int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    [[nodiscard]] int getNativeFullLoaded(const std::string& placement) override { return m_full.loaded(placement); }
    [[nodiscard]] int getNativeIcFullLoaded(const std::string& placement) override { return m_icon.loaded(placement); }

    // Can be called again with new text at any time; each successful parse sends the plugin a
    // fresh command.
    void setCfNtFull(const std::string& scfntfullClick);
    void setCfNtFullFbExcluse(const std::string& scf);

protected:
    void onStart() override;
    void onDestroy() override;

private:
    // Member order matters, because the show methods fill this by position.
    struct ShowArgs {
        bool isNham = true;
        int timeShowBtClose = 0, timeDelay = 0;
        bool isAutoCloseWhenClick = false;
    };
    bool show(FullScreenChannel& channel, const std::string& placement, const ShowArgs& args, bool isShow2,
              AdCallBack cb);
    void buildTable(PlacementTable<AdPlacementFull>& table, std::string_view what);

    // One set for both channels: a show of either kind overwrites what the other left.
    ShowArgs m_show;
    FullScreenChannel m_full, m_icon;
    // Declared last and so destroyed first, before the channels that its handler refers to.
    NetworkSubscriptions m_subscriptions;
};

} // namespace korvel
