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
    friend class AdsContext;

public:
    /// Adapter ids of the registry, in registering order.
    static constexpr int kAdmobMy = 0, kFb = 1, kIron = 3, kApplovinMax = 6, kMyTarget = 8, kMyYandex = 9,
                         kAdmobMyLower = 10, kApplovinMaxLow = 11, kToponMe = 12, kApplovinMaxMy = 60;
    static constexpr float kReadySeconds = 7.0f;
    static constexpr float kIdfaWaitSeconds = 10.0f;

    /// The controller in force. Only the controller writes it: it names itself when it wakes as the first one, and
    /// forgets itself when it goes.
    static Handle<AdsHelper> Instance;
    /// Names this controller before it wakes, as a harness that builds it outside a scene does.
    void makeCurrent() { Instance = this; }
    /// Locks the controller in force out: its later answers find no controller and do nothing.
    static void forgetCurrent() { Instance.reset(); }
    /// Full-screen ads shown on this install, kept in the store.
    [[nodiscard]] static int countTotalShowAds() { return m_countTotalShowAds; }
    /// Counts one more full-screen ad shown and answers the new total.
    static int addTotalShow() { return ++m_countTotalShowAds; }
    static Event<int>& CBShowFullGift();
    static Event<std::string, AD_State>& CB4BnCl();
    /// Banner-size reports (ad type, rectangle in pixels: x, y, width, height); nothing raises or hears it here.
    static Event<int, std::array<float, 4>>& CBGetHighBanner();

    /// The adapters the scene builders place on the controller before its wake-up registers them.
    enum class AdapterSlot {
        Admob,
        AdmobMy,
        AdmobMyLower,
        Fb,
        Iron,
        ApplovinMax,
        ApplovinMaxMy,
        ApplovinMaxLow,
        MyTarget,
        MyYandex,
        ToponMe,
    };
    void setAdapter(AdapterSlot slot, Handle<AdsBase> adapter) { this->*slotField(slot) = adapter; }
    [[nodiscard]] const Handle<AdsBase>& adsAdmob() const { return m_adsAdmob; }
    [[nodiscard]] const Handle<AdsBase>& adsAdmobMy() const { return m_adsAdmobMy; }
    [[nodiscard]] const Handle<AdsBase>& adsAdmobMyLower() const { return m_adsAdmobMyLower; }
    [[nodiscard]] const Handle<AdsBase>& adsFb() const { return m_adsFb; }
    [[nodiscard]] const Handle<AdsBase>& adsIron() const { return m_adsIron; }
    [[nodiscard]] const Handle<AdsBase>& adsApplovinMax() const { return m_adsApplovinMax; }
    [[nodiscard]] const Handle<AdsBase>& adsApplovinMaxMy() const { return m_adsApplovinMaxMy; }
    [[nodiscard]] const Handle<AdsBase>& adsApplovinMaxLow() const { return m_adsApplovinMaxLow; }
    [[nodiscard]] const Handle<AdsBase>& adsMyTarget() const { return m_adsMyTarget; }
    [[nodiscard]] const Handle<AdsBase>& adsMyYandex() const { return m_adsMyYandex; }
    [[nodiscard]] const Handle<AdsBase>& adsToponMe() const { return m_adsToponMe; }

    /// The scene's settings: preloads at start and after a close, the backdrop behind full-screen ads, the panel
    /// behind the banner and the overlay shown while an ad is awaited.
    void setIsFullLoadStart(bool on) { isFullLoadStart = on; }
    void setIsGiftLoadStart(bool on) { isGiftLoadStart = on; }
    void setIsFullLoadWhenClose(bool on) { m_isFullLoadWhenClose = on; }
    void setIsGiftLoadWhenClose(bool on) { m_isGiftLoadWhenClose = on; }
    [[nodiscard]] bool isFullLoadWhenClose() const { return m_isFullLoadWhenClose; }
    [[nodiscard]] bool isGiftLoadWhenClose() const { return m_isGiftLoadWhenClose; }
    void setBgFullGift(Handle<Object> backdrop) { m_bgFullGift = backdrop; }
    [[nodiscard]] const Handle<Object>& bgFullGift() const { return m_bgFullGift; }
    void setImgBgBanner(Handle<Object> panel) { ImgBgBanner = panel; }
    void setObWaitAd(Handle<Object> overlay) { m_obWaitAd = overlay; }
    [[nodiscard]] const Handle<Object>& obWaitAd() const { return m_obWaitAd; }
    /// The app-open ad unit of the platform's own app-open ad.
    [[nodiscard]] const std::string& OpenAdIdAndroid() const { return m_OpenAdIdAndroid; }

    /// The ads configuration in force.
    [[nodiscard]] const ObjectAdsCf& currConfig() const { return m_currConfig; }
    /// The same, for what sets it: the remote configuration and the adapters' built-in id lists.
    [[nodiscard]] ObjectAdsCf& editConfig() { return m_currConfig; }
    /// Campaign configurations waiting for attribution data, in the order the region parser filed them.
    [[nodiscard]] const std::optional<RegionWaitList>& dicRegionWait4Campain() const { return m_dicRegionWait4Campain; }
    /// The waiting list for the region parser to file into; with `create` one is made when missing, else null.
    [[nodiscard]] RegionWaitList* parkedRegions(bool create);
    /// Forgets the waiting list, as a new run starts without one.
    void dropParkedRegions() { m_dicRegionWait4Campain.reset(); }

    /// The networks were initialised, and count as ready.
    [[nodiscard]] bool isinitCall() const { return m_isinitCall; }
    [[nodiscard]] bool isInitSuc() const { return m_isInitSuc; }
    /// An interstitial has shown in this run.
    [[nodiscard]] bool isShowFulled() const { return m_isShowFulled; }
    /// The interstitial spacing in force, in ms.
    [[nodiscard]] int fullDeltalTimeCurr() const { return m_fullDeltalTimeCurr; }
    /// The close watch of the interstitial on screen: 1 shown, 2 the app was paused over it, 0 closed.
    [[nodiscard]] int statuschekAdsFullCloseErr() const { return m_statuschekAdsFullCloseErr; }
    /// Whether the AdMob native full-screen ad in use has a new unit id (1), for the load reports.
    void setIsNtfullNewId(int value) { isNtfullNewId = value; }
    /// Marks the test-ad report of this install as sent; true only the first time.
    [[nodiscard]] bool markTestAdLogged() {
        if (islogttttttt != 0) return false;
        islogttttttt = 1;
        return true;
    }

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

    [[nodiscard]] int levelCurr4Full() const { return m_full.levelCurr4Full(); }
    [[nodiscard]] int levelCurr4Gift() const { return m_gift.levelCurr4Gift(); }
    [[nodiscard]] bool isShowBanner() const { return m_banner.isShowBanner(); }
    /// The showing gate's count of ads on screen, its queued lowering and the start of the last full-screen show.
    [[nodiscard]] int count4AdShowing() const { return m_showing.count(); }
    [[nodiscard]] bool isWaitSetAdShowing() const { return m_showing.waitingRelease(); }
    [[nodiscard]] std::int64_t tShowAdsCheckContinue() const { return m_showing.lastStart(); }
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
    void parserConfigAdsPlacement(const std::string& text) { m_rules.parserConfigAdsPlacement(text); }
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

    /// The parts of the facade. Each keeps its own state; others reach it only through its operations.
    [[nodiscard]] PlacementRules& rules() { return m_rules; }
    [[nodiscard]] AdsLists& lists() { return m_lists; }
    [[nodiscard]] ShowingGate& showing() { return m_showing; }
    [[nodiscard]] InterstitialFlow& full() { return m_full; }
    [[nodiscard]] const InterstitialFlow& full() const { return m_full; }
    [[nodiscard]] SecondUnitFlow& full2() { return m_full2; }
    [[nodiscard]] RewardedFlow& gift() { return m_gift; }
    [[nodiscard]] const RewardedFlow& gift() const { return m_gift; }
    [[nodiscard]] BannerFlow& banner() { return m_banner; }
    [[nodiscard]] const BannerFlow& banner() const { return m_banner; }
    [[nodiscard]] NativeFlow& native() { return m_native; }
    [[nodiscard]] TrackingHub& hub() { return m_hub; }

    void onPause(bool paused) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

private:
    /// What the flows reach of the controller; declared before them, which hold it.
    AdsContext m_context{*this};
    PlacementRules m_rules;
    AdsLists m_lists{m_context};
    ShowingGate m_showing{m_context};
    InterstitialFlow m_full{m_context};
    SecondUnitFlow m_full2{m_context};
    RewardedFlow m_gift{m_context};
    BannerFlow m_banner{m_context};
    NativeFlow m_native{m_context};
    TrackingHub m_hub;

    void registerAdapters();
    void readStoredSettings();
    Routine stagedPreloads();
    /// Records the server's time on the SDK manager; `done` hears whether it could, only while this controller lives.
    void fetchOnlineTime(std::function<void(bool)> done);

    /// The adapters' fields of the scene, in AdapterSlot order.
    [[nodiscard]] static Handle<AdsBase> AdsHelper::*slotField(AdapterSlot slot);

    /// Tests stage a long run's state through it.
    friend struct AdsStaging;

    // Scene settings.
    Handle<AdsBase> m_adsAdmob, m_adsAdmobMy, m_adsAdmobMyLower, m_adsFb, m_adsIron, m_adsApplovinMax,
        m_adsApplovinMaxMy, m_adsApplovinMaxLow, m_adsMyTarget, m_adsMyYandex, m_adsToponMe;
    std::string m_OpenAdIdAndroid = "ca-app-pub-7160212873120048/1000000007";
    bool isFullLoadStart = false, isGiftLoadStart = false;
    bool m_isFullLoadWhenClose = false, m_isGiftLoadWhenClose = false;
    int LowPoint4LogVipAds = 15;
    int StepPoint4LogVipAds = 5;
    Handle<Object> ImgBgBanner;
    Handle<Object> m_bgFullGift;
    Handle<Object> m_obWaitAd;
    // Build metadata, read by nothing at run time.
    std::string AdmobAppID4Android, AdmobAppID4iOS, OpenAdIdiOS, iSCommentAndroidSupport;
    std::string gradleVersion = "4.0.1";
    std::string AdsVersion, AdsIdentifierVersion;

    // Registry and configuration.
    std::map<int, Handle<AdsBase>> listAds; // ordered by key, as the lists expect (0, 1, 3, 6, 8, ...)
    std::vector<int> listAdsOrder;          // registering order
    ObjectAdsCf m_currConfig;

    // Initialisation and gates.
    static inline int m_countTotalShowAds = 0;
    bool m_isinitCall = false;
    bool m_isInitSuc = false;
    bool isCheckLoadFullStart = false;
    bool m_isShowFulled = false;
    int specialTypeCurr = 0, specialStartCurr = 0, specialEndCurr = 0;
    int m_fullDeltalTimeCurr = 30000;
    bool isApplySpec = false;
    int islogttttttt = 0;
    int m_statuschekAdsFullCloseErr = 0;
    int isNtfullNewId = 0;
    std::optional<RegionWaitList> m_dicRegionWait4Campain;
    int cfStatusRemoveAdsInterval = 1;
    int countTryCheckRemoveInterval = 0;
    int StatusShowiso = 0;
    // Declared and used by nothing.
    Handle<AdsBase> adsAdmobLower;
    AdCallBack _cbBNLoad, _cbBNShow;
    int ad2MemStatusShow = 0;
    bool isPauseAudio = false;
    int stepShowMyAdOpen = 10000;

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
