#pragma once
// The banner side of the mediation: plain banners over the banner rotation and fallback lists, AdMob's collapsible,
// rectangle and native banners, the native collapsible's hand-over back to the plain banner, and the watchdog that
// re-requests a first banner that keeps failing.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/Waterfall.h"

#include <cstdint>
#include <string>

namespace korvel {

class AdsContext;

class BannerFlow {
public:
    static constexpr float kThresholdRetrySeconds = 5.0f;
    static constexpr float kWatchdogSeconds = 20.0f;

    explicit BannerFlow(AdsContext& context) : m_ctx(context) {}

    bool isShowBanner = false;
    std::string memPlacementBn, memPlacementCl, memPlacementRect;
    AD_BANNER_POS bnPos = AD_BANNER_POS::BOTTOM, bnCollapsePos = AD_BANNER_POS::BOTTOM,
                  bnRectPos = AD_BANNER_POS::BOTTOM;
    App_Open_ad_Orien bnOrien = App_Open_ad_Orien::Orien_Portraid;
    int bnNmFlagCl = 0, bnWidth = 0, bnMaxH = -2, bnClWidth = 0, rectMaxH = -2;
    float bnDxCenter = 0, bnClDxCenter = 0, bnRectWidth = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;
    bool isWaitShowBanner = false, isWaitShowCollapseBanner = false, isWaitShowRectBanner = false;
    float bnIsWaitSessionAndStart = -1;
    bool bnIsCl = false;
    bool isBannerLoading = false;
    int bnCurrShow = -1;
    int idxBNShowCircle = 0;
    WalkCursor walk; // idxBNLoad, stepBNLoad, countBNLoad
    int statusLoadBanner = 0;
    bool isLoadBannerok = false;
    std::int64_t tbnLoadOk = 0, tbnLoadFail = 0;
    bool isCallReloadBanner = false;
    int deltaloverCountCl = 100;
    bool isBannerClExpand = false;
    // Native collapsible.
    int ntclCountShowing = 0;
    int statusShowBannerAfterCloseNtCl = 0;
    bool isPreBannerWhenCloseNtCl = false;
    /// Banners of the other networks go through AdMob's own first; nothing in this system turns it on.
    bool isShowBNAdsMob = false;
    /// The image and action of the house banner, from its stored setting.
    std::string imgBanner, actionBanner;
    // Kept with the banner's state; nothing reads or sets them.
    int typeBn = -1, typeBnShowing = -1;
    int stateMybanner = 0;

    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse, int width,
                    int maxH, float _dxCenter, int dfFlagShow, int lvShow);
    bool showBannerCollapse(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int width, int maxH,
                            float dxCenter, int dfFlagShow, int lvShow);
    void showBannerRect(std::string placement, AD_BANNER_POS location, float width, int maxH, float dxCenter,
                        float dyVertical, int dfFlagShow);
    void loadBanner(std::string placement, App_Open_ad_Orien orien, bool isCollapse, int width, float _dxCenter,
                    int dfFlagShow, int lvShow);
    void loadBannerCollapse(std::string placement, App_Open_ad_Orien orien, int width, float dxCenter, int dfFlagShow,
                            int lvShow);
    void hideBanner(int type, bool isOnlyBn);
    void destroyBanner();
    void hideOtherBanner(int typeAdsShow);
    void hideBannerCollapse(bool isDestroy);
    void hideBannerRect();
    void onBannerLoadOk();
    void onBannerLoadFail();
    /// One wake-up of the watchdog.
    void reloadBanner();
    /// The frame step's threshold retry.
    void stepThreshold(float scaledDelta);
    void replayAfterInit();

    /// The AdMob adapter's reports of the native collapsible.
    void onNtClShown(const std::string& placement, bool firstCount);
    void onNtClShowFailed(const std::string& placement);
    void onBnClCb(const std::string& placement, AD_State sate);
    void onNtClClosed(const std::string& placement, int width, float dxCenter);
    void prebannerwhenCloseNtCl();

private:
    void showBNCircle(const std::string& placement, int maxH);
    void loadBnCircle(const std::string& placement);
    void beginWalk();
    [[nodiscard]] bool thresholdsMet() const;
    /// The collapsible's pacing by the rule: its start level, its count on this level, its delay and the interval.
    bool collapsibleRefused(AdCfPlacement& rule, int level);
    [[nodiscard]] bool gateClosed() const;
    void hidePanel() const;
    void fitPanel(int width) const;
    void startWatchdog();

    AdsContext& m_ctx;
};

} // namespace korvel
