#pragma once
// The banner side of the mediation: plain banners over the banner rotation and fallback lists, AdMob's collapsible,
// rectangle and native banners, the native collapsible's hand-over back to the plain banner, and the watchdog that
// re-requests a first banner that keeps failing.

#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/Waterfall.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace korvel {

class AdsContext;

class BannerFlow {
public:
    static constexpr float kThresholdRetrySeconds = 5.0f;
    static constexpr float kWatchdogSeconds = 20.0f;

    explicit BannerFlow(AdsContext& context) : m_ctx(context) {}

    /// A plain banner was asked for and not hidden since.
    [[nodiscard]] bool isShowBanner() const { return m_isShowBanner; }
    /// The placements of the last plain, collapsible and rectangle banner requests.
    [[nodiscard]] const std::string& memPlacementBn() const { return m_memPlacementBn; }
    [[nodiscard]] const std::string& memPlacementCl() const { return m_memPlacementCl; }
    [[nodiscard]] const std::string& memPlacementRect() const { return m_memPlacementRect; }
    /// Where, in which orientation and how high at most the last plain banner was asked for.
    [[nodiscard]] AD_BANNER_POS bnPos() const { return m_bnPos; }
    [[nodiscard]] App_Open_ad_Orien bnOrien() const { return m_bnOrien; }
    [[nodiscard]] int bnMaxH() const { return m_bnMaxH; }
    /// The adapter id of the banner on screen, or -1.
    [[nodiscard]] int bnCurrShow() const { return m_bnCurrShow; }
    /// A banner request waits for the networks to be ready.
    [[nodiscard]] bool isWaitShowBanner() const { return m_isWaitShowBanner; }
    /// A banner load walk is running.
    [[nodiscard]] bool isBannerLoading() const { return m_isBannerLoading; }
    /// The banner asked for last is a collapsible one.
    [[nodiscard]] bool bnIsCl() const { return m_bnIsCl; }
    /// The rotation index of the banner walk.
    [[nodiscard]] int idxBNShowCircle() const { return m_idxBNShowCircle; }
    /// Native collapsibles on screen.
    [[nodiscard]] int ntclCountShowing() const { return m_ntclCountShowing; }
    /// AdMob's collapsible banner opened out (true) or folded back (false).
    void setCollapseExpanded(bool expanded) { isBannerClExpand = expanded; }
    /// The house banner's image and action, from its stored setting.
    void setHouseBanner(std::string image, std::string action) {
        imgBanner = std::move(image);
        actionBanner = std::move(action);
    }
    /// A controller that wakes waits for no banner and has no native collapsible on screen.
    void wake() {
        m_isWaitShowBanner = false;
        m_ntclCountShowing = 0;
    }
    /// A new run starts its load walk afresh and its show rotation at the first step.
    void restartWalks() {
        walk = {};
        m_idxBNShowCircle = 0;
    }
    /// A rebuilt rotation list shorter than the index sends the index back to the first step.
    void keepRotationWithin(std::size_t size) {
        if (m_idxBNShowCircle >= static_cast<int>(size)) m_idxBNShowCircle = 0;
    }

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

    /// Tests stage a long run's state through it.
    friend struct AdsStaging;

    AdsContext& m_ctx;

    bool m_isShowBanner = false;
    std::string m_memPlacementBn, m_memPlacementCl, m_memPlacementRect;
    AD_BANNER_POS m_bnPos = AD_BANNER_POS::BOTTOM, bnCollapsePos = AD_BANNER_POS::BOTTOM,
                  bnRectPos = AD_BANNER_POS::BOTTOM;
    App_Open_ad_Orien m_bnOrien = App_Open_ad_Orien::Orien_Portraid;
    int bnNmFlagCl = 0, bnWidth = 0, m_bnMaxH = -2, bnClWidth = 0, rectMaxH = -2;
    float bnDxCenter = 0, bnClDxCenter = 0, bnRectWidth = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;
    bool m_isWaitShowBanner = false, isWaitShowCollapseBanner = false, isWaitShowRectBanner = false;
    float bnIsWaitSessionAndStart = -1;
    bool m_bnIsCl = false;
    bool m_isBannerLoading = false;
    int m_bnCurrShow = -1;
    int m_idxBNShowCircle = 0;
    WalkCursor walk; // idxBNLoad, stepBNLoad, countBNLoad
    int statusLoadBanner = 0;
    bool isLoadBannerok = false;
    std::int64_t tbnLoadOk = 0, tbnLoadFail = 0;
    bool isCallReloadBanner = false;
    int deltaloverCountCl = 100;
    bool isBannerClExpand = false;
    // Native collapsible.
    int m_ntclCountShowing = 0;
    int statusShowBannerAfterCloseNtCl = 0;
    bool isPreBannerWhenCloseNtCl = false;
    /// Banners of the other networks go through AdMob's own first; nothing in this system turns it on.
    bool isShowBNAdsMob = false;
    /// The image and action of the house banner, from its stored setting.
    std::string imgBanner, actionBanner;
    // Kept with the banner's state; nothing reads or sets them.
    int typeBn = -1, typeBnShowing = -1;
    int stateMybanner = 0;
};

} // namespace korvel
