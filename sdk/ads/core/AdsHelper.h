#pragma once
// The ad mediation object: every ad request goes through it, by placement name.

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/services/RegionWait.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace korvel {

class AdsHelper : public Component {
public:
    static Handle<AdsHelper> Instance;

    ObjectAdsCf currConfig;
    int count4AdShowing = 0;
    bool isShowFulled = false;
    std::string OpenAdIdAndroid = "ca-app-pub-3940256099942544/9257395921";
    Handle<AdsBase> adsAdmobMyLower;
    float FbntFullECPMdefault = 0.8f;
    int isApplyLogicSkip = 3;
    bool isQcThu = false;
    int isNewlogFirtOpen = 24;
    Handle<Object> obWaitAd;
    int statuschekAdsFullCloseErr = 0;
    int statuschekAdsGiftErr = 0;

    bool showFull(std::string placement, int level, int countLose, int typeShowImg, int typeShowOnPlaying,
                  bool isWaitAd, bool isHideBtClose, bool ischecknumover, AdCallBack cb, bool isCheckDeltaTime,
                  bool isAllowShow2);
    bool isFull4Show(std::string placement, bool isOpenAds, bool isAll);
    bool checkFullWillShow(std::string placement, bool isSplash, int level, bool isShowOnPlaying, bool ischecknumover);
    void loadFull4ThisTurn(std::string placement, bool isSplash, int level, int typeImg, bool ischecknumover,
                           AdCallBack cb);
    /// The placement's rule; with dfValue >= 0 one is made when missing, else null.
    AdCfPlacement* getCfAdsPlacement(const std::string& pl, int dfValue);
    void waitStatusAdsCloseErr();
    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose, bool isAllowShow2,
                 bool isautoClosentfullwhenClick);
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb);
    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse, int width,
                    int maxH, float dxCenter, int dfFlagShow, int lvShow);
    void hideBanner(int type, bool isOnlyBn);
    void hideBannerRect();
    void hideBannerCollapse(bool isDestroy);
    void hideRectNt();
    void loadNative(std::string placement, bool flag);
    void loadNativeCl4NextShow(std::string placement);
    /// 0 when open ads are not due; else 1 for a resume and the first-open mode for the first open.
    int isShowOpenAds(bool isShowFirst);
    void configWithRegion(bool iSFromFir);
    void checkChangeSpecialCon();
    void initAds();

    // The tracking hub.
    static void onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                         const std::string& mediation);
    static void onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                               const std::string& mediation, const std::string& adNetwork, bool loadResult);
    static void onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                              const std::string& adUnitId);
    static void onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                            const std::string& adNetwork, const std::string& adUnitId, bool isShow,
                            const std::string& resion);
    static void onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                          const std::string& adNetwork, const std::string& adUnitId);
    static void onAdImpresstion(const std::string& placement, const std::string& adUnitId, const std::string& adFormat,
                                const std::string& mediation, const std::string& adNetwork, float revalue,
                                std::int64_t originMicro);

    // Written by the remote configuration; the mediation acts on them.
    std::optional<RegionWaitList> dicRegionWait4Campain;
    int statusLogicIron = 0;
    int useNativeCollapse = 1;
    int isNtclCloseWhenClick = 0;
    /// Re-selects the configuration by the campaign that arrived; told whether it changed.
    void checkCampain(bool /*isChange*/) {}
    void parserConfigAdsPlacement(const std::string& /*text*/) {}
    /// The adapter registered under that key, or null when there is none.
    AdsBase* getAdapter(int /*key*/) { return nullptr; }

protected:
    /// The current configuration is the one the last run stored.
    void onCreate() override { currConfig.loadFromPlayerPrefs(); }

private:
    std::map<std::string, std::unique_ptr<AdCfPlacement>> m_placements;
};

} // namespace korvel
