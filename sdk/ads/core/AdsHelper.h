#pragma once
// The ad mediation object: every ad request of the game goes through it, by placement name. It is a facade: the
// registry and gates live here, the rules, lists and each kind's flow in the small classes it owns, and the flows
// reach the rest only through its context.

#include "platform/clients/Reachability.h"
#include "platform/core/Event.h"
#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "sdk/ads/core/AdTypes.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/AdsContext.h"
#include "sdk/ads/core/AdsLists.h"
#include "sdk/ads/core/BannerFlow.h"
#include "sdk/ads/core/InterstitialFlow.h"
#include "sdk/ads/core/NativeFlow.h"
#include "sdk/ads/core/PlacementRules.h"
#include "sdk/ads/core/RewardedFlow.h"
#include "sdk/ads/core/SecondUnitFlow.h"
#include "sdk/ads/core/ShowingGate.h"
#include "sdk/ads/core/TrackingHub.h"
#include "sdk/services/ObjectAdsCf.h"
#include "sdk/services/RegionWait.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace korvel {

class AdsHelper : public Component {
public:
    /// Adapter ids of the registry, in registering order.
    static constexpr int kAdmobMy = 0, kFb = 1, kIron = 3, kApplovinMax = 6, kMyTarget = 8, kMyYandex = 9,
                         kAdmobMyLower = 10, kApplovinMaxLow = 11, kToponMe = 12, kApplovinMaxMy = 60;
    static constexpr float kReadySeconds = 7.0f;
    static constexpr float kIdfaWaitSeconds = 10.0f;

    static Handle<AdsHelper> Instance;
    static inline int countTotalShowAds = 0;
    static Event<int>& CBShowFullGift();
    static Event<std::string, AD_State>& CB4BnCl();
    /// Banner-size reports (ad type, rectangle in pixels: x, y, width, height); nothing raises or hears it here.
    static Event<int, std::array<float, 4>>& CBGetHighBanner();

    // Scene settings.
    Handle<AdsBase> adsAdmob, adsAdmobMy, adsAdmobMyLower, adsFb, adsIron, adsApplovinMax, adsApplovinMaxMy,
        adsApplovinMaxLow, adsMyTarget, adsMyYandex, adsToponMe;
    std::string OpenAdIdAndroid = "ca-app-pub-7160212873120048/1000000007";
    bool isFullLoadStart = false, isGiftLoadStart = false;
    bool isFullLoadWhenClose = false, isGiftLoadWhenClose = false;
    int LowPoint4LogVipAds = 15;
    int StepPoint4LogVipAds = 5;
    Handle<Object> ImgBgBanner;
    Handle<Object> bgFullGift;
    Handle<Object> obWaitAd;
    // Build metadata, read by nothing at run time.
    std::string AdmobAppID4Android, AdmobAppID4iOS, OpenAdIdiOS, iSCommentAndroidSupport;
    std::string gradleVersion = "4.0.1";
    std::string AdsVersion, AdsIdentifierVersion;

    // Registry and configuration.
    std::map<int, Handle<AdsBase>> listAds; // ordered by key, as the lists expect (0, 1, 3, 6, 8, ...)
    std::vector<int> listAdsOrder;          // registering order
    ObjectAdsCf currConfig;

    // Initialisation and gates.
    bool isinitCall = false;
    bool isInitSuc = false;
    bool isCheckLoadFullStart = false;
    bool isShowFulled = false;
    int specialTypeCurr = 0, specialStartCurr = 0, specialEndCurr = 0;
    int fullDeltalTimeCurr = 30000;
    bool isApplySpec = false;
    int islogttttttt = 0;
    int statuschekAdsFullCloseErr = 0;
    int isNtfullNewId = 0;
    /// Campaign configurations waiting for attribution data, in the order the region parser filed them.
    std::optional<RegionWaitList> dicRegionWait4Campain;
    int cfStatusRemoveAdsInterval = 1;
    int countTryCheckRemoveInterval = 0;
    int StatusShowiso = 0;
    // Declared and used by nothing.
    Handle<AdsBase> adsAdmobLower;
    AdCallBack _cbBNLoad, _cbBNShow;
    int ad2MemStatusShow = 0;
    bool isPauseAudio = false;
    int stepShowMyAdOpen = 10000;

    /// The stored switches of the remote configuration: the first-open logic, the ironSource logic, the test-ad skip
    /// logic, the native collapsible (1 on) and whether a click closes the native collapsible. Each is read from the
    /// store at set-up and set again by the remote configuration.
    [[nodiscard]] int isNewlogFirtOpen() const { return m_isNewlogFirtOpen; }
    [[nodiscard]] int statusLogicIron() const { return m_statusLogicIron; }
    [[nodiscard]] int isApplyLogicSkip() const { return m_isApplyLogicSkip; }
    [[nodiscard]] int useNativeCollapse() const { return m_useNativeCollapse; }
    [[nodiscard]] int isNtclCloseWhenClick() const { return m_isNtclCloseWhenClick; }
    void setIsNewlogFirtOpen(int value) { m_isNewlogFirtOpen = value; }
    void setStatusLogicIron(int value) { m_statusLogicIron = value; }
    void setIsApplyLogicSkip(int value) { m_isApplyLogicSkip = value; }
    void setUseNativeCollapse(int value) { m_useNativeCollapse = value; }
    void setIsNtclCloseWhenClick(int value) { m_isNtclCloseWhenClick = value; }
    /// A test ad was served in this run; only a new run clears it.
    [[nodiscard]] bool isQcThu() const { return m_isQcThu; }
    void markTestAdServed() { m_isQcThu = true; }

    /// Interstitials and rewarded ads left for today; the day's roll-over and each show keep them in the store.
    [[nodiscard]] int countFullShowOfDay() const { return m_countFullShowOfDay; }
    [[nodiscard]] int countGiftShowOfDay() const { return m_countGiftShowOfDay; }
    /// Sets what is left for today for this run only; the store keeps its count until the next show or roll-over.
    void setCountFullShowOfDay(int left) { m_countFullShowOfDay = left; }
    void setCountGiftShowOfDay(int left) { m_countGiftShowOfDay = left; }
    /// The eCPM of the last native full-screen impression (micros) and the country's default eCPM, which the
    /// impression's estimated revenue falls back on.
    [[nodiscard]] int FbntFullECPMCurr() const { return m_FbntFullECPMCurr; }
    [[nodiscard]] float FbntFullECPMdefault() const { return m_FbntFullECPMdefault; }
    void setFbntFullECPMCurr(int micros) { m_FbntFullECPMCurr = micros; }
    /// Set when the country is known or changes.
    void setFbntFullECPMdefault(float ecpm) { m_FbntFullECPMdefault = ecpm; }

    [[nodiscard]] int levelCurr4Full() const { return full.levelCurr4Full; }
    [[nodiscard]] int levelCurr4Gift() const { return gift.levelCurr4Gift; }
    [[nodiscard]] bool isShowBanner() const { return banner.isShowBanner; }
    /// The showing gate's count of ads on screen, its queued lowering and the start of the last full-screen show.
    [[nodiscard]] int count4AdShowing() const { return showing.count(); }
    [[nodiscard]] bool isWaitSetAdShowing() const { return showing.waitingRelease(); }
    [[nodiscard]] std::int64_t tShowAdsCheckContinue() const { return showing.lastStart(); }
    /// The rewarded watch mark of the show in progress.
    [[nodiscard]] int statuschekAdsGiftErr() const { return m_context.fullScreen().statuschekAdsGiftErr; }

    // Interstitials.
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
    void waitCheckCbGiftErr();

    // Rewarded ads.
    int showGift(std::string placement, int lv, bool isShowWait, AdCallBack cb, bool isHideBtClose, bool isAllowShow2,
                 bool isautoClosentfullwhenClick);
    void loadGift4ThisTurn(std::string placement, int lv, AdCallBack cb);

    // Banners and natives.
    void showBanner(std::string placement, AD_BANNER_POS location, App_Open_ad_Orien orien, int flagCollapse, int width,
                    int maxH, float _dxCenter, int dfFlagShow, int lvShow);
    void hideBanner(int type, bool isOnlyBn);
    void hideBannerRect();
    void hideBannerCollapse(bool isDestroy);
    void hideRectNt();
    /// The flag is accepted and ignored.
    void loadNative(std::string placement, bool flag);
    void loadNativeCl4NextShow(std::string placement);
    void loadNative4NextShow(std::string placement);
    void hideNtCl();
    void loadRectNt(std::string placement);
    void showRectNt(std::string placement, int pos, int orien, float width, float height, float dx, float dy);
    /// A slot's request: it never brings a network native here, and hides the view when the rule says so.
    void showNative(std::string placement, AdsNativeObject* obAds, bool isRefresh, AdCallBack cb, int dfShow);
    /// Nothing to release: no network native is ever handed to a slot.
    void freeNative(AdsNativeObject* /*ad*/) {}
    void onBannerLoadOk(int adsType);
    void onBannerLoadFail(int adsType);
    void hideOtherBanner(int typeAdsShow);

    // Open ads and set-up.
    /// 0 when open ads are not due; else 1 for a resume and the first-open mode for the first open.
    int isShowOpenAds(bool isShowFirst);
    void configWithRegion(bool iSFromFir);
    void checkChangeSpecialCon();
    bool checkSpecialCon(bool isForceNew);
    void initAds();
    void wrapperInitAds();
    void onAdsInitSuc();
    void checkCampain(bool isCheck);
    void checkWaitCampain(RegionWaitList& dic);
    void parserConfigAdsPlacement(const std::string& text) { rules.parserConfigAdsPlacement(text); }
    /// The adapter registered under that key, or null when there is none.
    [[nodiscard]] AdsBase* getAdapter(int key) const;
    void initECPMFloorAdMobMy(bool iSFromFir);
    void initECPMFloorMytarget();
    void setEcpmNtFull4Fb(std::int64_t microValue);
    [[nodiscard]] float getFbNtFullEcpmAverage() const;
    void initMyBanner();

    // Gates and counters.
    [[nodiscard]] AdsBase* getAdsFromId(int type) const;
    void setIsAdsShowing(bool isshow);
    [[nodiscard]] bool isDisableAds(int flag) const;
    /// The ad-free windows; nothing in this system arms them.
    [[nodiscard]] bool isNoAdsTime() const;
    [[nodiscard]] bool isRemoveAdsInterval() const;
    void setStartTimeNoAds();
    /// Arms an ad-free interval from the server's time; `result` hears whether the time could be read.
    void removeAdsWithTimeInterval(int timeIntervalInHour, std::function<void(bool)> result);
    /// Reads the server's time for an armed interval, up to four times a minute apart.
    void checkRemoveAdsInterval();
    void checkTotalShowGiftFull();
    void subCountShowFull();
    void subCountShowGift();
    void checkLogVipAds();
    void showTransFullGift();
    void onCloseFullGift(bool /*isFull*/) {}
    void waitStatusAdsShowErr();
    /// Re-evaluates the special conditions and rebuilds every list; swallows errors.
    void reinit();
    void clearCurrAds(const std::string& placement);
    void checkUseAds() {}
    void checkResumeAudio() {}
    // Editor-run hooks; they do nothing on the device.
    void loadFullEditor() {}
    void showFullEditor() {}
    void loadGiftEditor() {}
    void showGiftEditor() {}
    void showRectEditor(AD_BANNER_POS, float, int, float, float) {}
    void hideRectEditor() {}
    [[nodiscard]] static float getBannerSize(int bannersize);
    void onGetBanner(int adType, std::array<float, 4> r);
    [[nodiscard]] bool isPrimary() const { return m_isPrimary; }
    /// Whether the device reports a network connection.
    [[nodiscard]] static bool hasNetwork() { return Reachability::current() != NetworkReachability::NotReachable; }
    /// The real-time clock of the ad intervals, in ms.
    [[nodiscard]] static std::int64_t nowReal();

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

    /// The controller behind a handle while it lives and is still the registered one; deferred work and network
    /// answers of a controller that is gone or locked out (its Instance cleared) do nothing.
    [[nodiscard]] static AdsHelper* stillCurrent(const Handle<AdsHelper>& handle) {
        auto* live = handle.tryGet();
        return live && Instance.tryGet() == live ? live : nullptr;
    }
    /// Runs `action` after a real-time delay, only while this controller lives.
    void later(float seconds, std::function<void(AdsHelper&)> action);

private:
    /// What the flows reach of the controller; declared before them, which hold it.
    AdsContext m_context{*this};

public:
    // The parts of the facade.
    PlacementRules rules;
    AdsLists lists{m_context};
    ShowingGate showing{m_context};
    InterstitialFlow full{m_context};
    SecondUnitFlow full2{m_context};
    RewardedFlow gift{m_context};
    BannerFlow banner{m_context};
    NativeFlow native{m_context};
    TrackingHub hub;

    void onPause(bool paused) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    void registerAdapters();
    void readStoredSettings();
    Routine stagedPreloads();
    /// Records the server's time on the SDK manager; `done` hears whether it could, only while this controller lives.
    void fetchOnlineTime(std::function<void(bool)> done);

    bool m_isPrimary = false;
    int m_countFullShowOfDay = 0, m_countGiftShowOfDay = 0;
    float m_FbntFullECPMdefault = 0.8f;
    int m_FbntFullECPMCurr = 0;
    float m_FbntFullECPMAverage = 0;
    int m_FbntFullECPMCountAverage = 0;
    int m_isNewlogFirtOpen = 24;
    int m_statusLogicIron = 0;
    int m_isApplyLogicSkip = 3;
    bool m_isQcThu = false;
    int m_useNativeCollapse = 1;
    int m_isNtclCloseWhenClick = 0;
};

} // namespace korvel
