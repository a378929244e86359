#pragma once
// The live AdMob adapter (mediation key 0): fourteen placement tables built from the ads configuration and built-in
// entries, one floor waterfall and one show routine for the banner kinds, the full-screen kinds on the shared
// full-screen channel, and one reporter of the plugin's answers, all driven by the kind table.

#include "platform/core/Routine.h"
#include "sdk/ads/admob/AdmobKindTable.h"
#include "sdk/ads/admob/AdmobReport.h"
#include "sdk/ads/admob/AdsAdmob.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/plugin/FullScreenChannel.h"
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace korvel {

class AdsAdmobMy : public AdsBase {
public:
    /// The tables have not been built in this process.
    static inline bool isdoinit = true;

    // Adapter state read by the banner kinds.
    float bnDxCenter = 0, bnClDxCenter = 0, bnRectDxCenter = 0, bnRectDyVertical = 0;
    bool isShowHighPriorityBanner = false;
    bool isBannerHigh = false;
    bool isGiftHigh = false;
    bool isShowingCollapse = false;
    int statusShowCl = 0;
    int StatusClViewShow = 0;
    int flagChangecl2Nm = -1;
    float tShowBannerNm = -1, tShowBannerCl = -1, tShowBannerRect = -1, tChangeCl2Nm = -1;
    bool isFullRewardCom = false;
    std::string adnetLoaded;
    // The new-ids flags, one per kind with a remote list: the first failure after a table change restarts at
    // floor 0. All are set when the adapter is made.
    bool openadisnew = true, bnnmisnew = true, bnntisnew = true, bnntclisnew = true, bnclisnew = true;
    bool bnrectisnew = true, rectntisnew = true, nativefullisnew = true, nativeicfullisnew = true;
    bool fullisnew = true, fullRwInterisnew = true, fullRwRwisnew = true, giftisnew = true;

    /// A kind's new-ids flag: the first failure after a table change restarts at floor 0.
    [[nodiscard]] bool isNewIds(AdKind kind) const {
        const auto flag = newIdsFlag(kind);
        return flag && this->*flag;
    }

    AdsAdmobMy();

    [[nodiscard]] std::string getname() const override { return "adsmobMy"; }
    void AdsAwake() override { isEnable(true); }
    void InitAds() override;
    // The table builders by kind, as the set-up runs them.
    void initOpenAd() { buildTable(admobKindRow(AdKind::OpenAd)); }
    void initBannerNm() { buildTable(admobKindRow(AdKind::Banner)); }
    void initBnNt() { buildTable(admobKindRow(AdKind::BnNt)); }
    void initNativeCl() { buildTable(admobKindRow(AdKind::NativeCl)); }
    void initBannerCl() { buildTable(admobKindRow(AdKind::Collapse)); }
    void initBannerRect() { buildTable(admobKindRow(AdKind::Rect)); }
    void initRectNt() { buildTable(admobKindRow(AdKind::RectNt)); }
    void initNative() { buildTable(admobKindRow(AdKind::Native)); }
    void initNativeFull() { buildTable(admobKindRow(AdKind::NtFull)); }
    void initNativeIcFull() { buildTable(admobKindRow(AdKind::NtIcFull)); }
    void initFull() override { buildTable(admobKindRow(AdKind::Full)); }
    void initFullRwInter() { buildTable(admobKindRow(AdKind::FullRwInter)); }
    void initFullRwRw() { buildTable(admobKindRow(AdKind::FullRwRw)); }
    void initGift() override { buildTable(admobKindRow(AdKind::Gift)); }
    /// Kept for the native full-screen counters; nothing calls it.
    void reCountNtFull() {}
    /// The native ads of a screen slot: this network serves none.
    [[nodiscard]] static AdsNativeMemAdmob* getNativeMem(const std::string& /*placement*/) { return nullptr; }

    /// After a remote fetch: flags the kinds whose remote lists name new placements or ids, and rebuilds them.
    void checkFloorInitRemote() override;

    // Settings forwarded to the plugin.
    static void targetTing(const std::optional<std::string>& cfdata);
    static void setCfNtFull(const std::optional<std::string>& scfntfullClick);
    static void setCfNtdayClick(const std::string& cfdayclick);
    static void setCfNtFullFbExcluse(const std::optional<std::string>& scf);
    static void setCfNtCl(const std::optional<std::string>& scfntclClick);
    static void setCfNtClFbExcluse(const std::optional<std::string>& scf);
    static void setTypeBnnt(int flagShowBnntMedia);

    // App-open.
    void loadOpenAd(const std::string& placement, AdCallBack cb) override { load(AdKind::OpenAd, placement, cb); }
    void tryLoadOpenAd(AdPlacementFull& adpl) override { tryLoad(AdKind::OpenAd, adpl); }
    bool showOpenAd(const std::string& placement, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) override;
    // Banner kinds.
    void loadBanner(const std::string& placement, AdCallBack cb) override { load(AdKind::Banner, placement, cb); }
    void tryLoadBanner(AdPlacementBanner& adpl) override { tryLoad(AdKind::Banner, adpl); }
    bool showBanner(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter,
                    bool highP) override;
    void hideBanner() override { hideKind(AdKind::Banner, false); }
    void destroyBanner() override { hideKind(AdKind::Banner, true); }
    void loadCollapseBanner(const std::string& placement, AdCallBack cb) override {
        load(AdKind::Collapse, placement, cb);
    }
    void tryLoadCollapseBanner(AdPlacementBanner& adpl) override { tryLoad(AdKind::Collapse, adpl); }
    bool showCollapseBanner(const std::string& placement, int pos, int width, int maxH, float dxCenter,
                            AdCallBack cb) override;
    void hideCollapseBanner() override { hideKind(AdKind::Collapse, false); }
    void destroyCollapseBanner() override { hideKind(AdKind::Collapse, true); }
    void loadRectBanner(const std::string& placement, AdCallBack cb) override { load(AdKind::Rect, placement, cb); }
    void tryLoadRectBanner(AdPlacementBanner& adpl) override { tryLoad(AdKind::Rect, adpl); }
    bool showRectBanner(const std::string& placement, int pos, float width, int maxH, float dxCenter, float dyVertical,
                        AdCallBack cb) override;
    void hideRectBanner() override { hideKind(AdKind::Rect, false); }
    void destroyRectBanner() override { hideKind(AdKind::Rect, true); }
    void loadBnNt(const std::string& placement, AdCallBack cb) override { load(AdKind::BnNt, placement, cb); }
    void tryLoadBnNt(AdPlacementNative& adpl) override { tryLoad(AdKind::BnNt, adpl); }
    bool showBnNt(const std::string& placement, int pos, int width, int maxH, AdCallBack cb, float dxCenter) override;
    void hideBnNt() override { hideKind(AdKind::BnNt, false); }
    void destroyBnNt() override { hideKind(AdKind::BnNt, true); }
    void loadRectNt(const std::string& placement, AdCallBack cb) override { load(AdKind::RectNt, placement, cb); }
    void tryLoadRectNt(AdPlacementNative& adpl) override { tryLoad(AdKind::RectNt, adpl); }
    bool showRectNt(const std::string& placement, int pos, int orien, float width, float height, float dx, float dy,
                    AdCallBack cb) override;
    void hideRectNt() override { hideKind(AdKind::RectNt, false); }
    void loadNtCl(const std::string& placement, AdCallBack cb) override { load(AdKind::NativeCl, placement, cb); }
    void tryLoadNtCl(AdPlacementNative& adpl, AdCallBack /*cb*/) override { tryLoad(AdKind::NativeCl, adpl); }
    bool showNtCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                  AdCallBack cb) override;
    void hideNtCl() override { hideKind(AdKind::NativeCl, false); }
    // The native in a screen slot is not served by this network.
    bool showNative(const std::string&, AdsNativeObject*, bool, AdCallBack cb) override;
    // Full-screen kinds.
    void loadNativeFull(const std::string& placement, AdCallBack cb) override { load(AdKind::NtFull, placement, cb); }
    void tryLoadNativeFull(AdPlacementFull& adpl) override { tryLoad(AdKind::NtFull, adpl); }
    bool showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose, bool isShow2,
                        int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    void loadNativeIcFull(const std::string& placement, AdCallBack cb) override {
        load(AdKind::NtIcFull, placement, cb);
    }
    void tryLoadNativeIcFull(AdPlacementFull& adpl) override { tryLoad(AdKind::NtIcFull, adpl); }
    bool showNativeIcFull(const std::string& placement, float timeDelay, int timeNtDl, bool isHideBtClose, bool isShow2,
                          int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) override;
    void loadFull(const std::string& placement, AdCallBack cb) override { load(AdKind::Full, placement, cb); }
    void tryLoadFull(AdPlacementFull& adpl) override { tryLoad(AdKind::Full, adpl); }
    bool showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void clearCurrFull(const std::string& placement) override { fullScreen(AdKind::Full).clearLoaded(placement); }
    void loadFullRwInter(const std::string& placement, AdCallBack cb) override {
        load(AdKind::FullRwInter, placement, cb);
    }
    void tryLoadFullRwInter(AdPlacementFull& adpl) override { tryLoad(AdKind::FullRwInter, adpl); }
    bool showFullRwInter(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void loadFullRwRw(const std::string& placement, AdCallBack cb) override { load(AdKind::FullRwRw, placement, cb); }
    void tryLoadFullRwRw(AdPlacementFull& adpl) override { tryLoad(AdKind::FullRwRw, adpl); }
    bool showFullRwRw(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) override;
    void loadGift(const std::string& placement, AdCallBack cb) override { load(AdKind::Gift, placement, cb); }
    void tryloadGift(AdPlacementFull& adpl) override { tryLoad(AdKind::Gift, adpl); }
    bool showGift(const std::string& placement, float timeDelay, AdCallBack cb) override;
    void clearCurrGift(const std::string& placement) override { fullScreen(AdKind::Gift).clearLoaded(placement); }
    // Loaded queries: 2 means loaded from the high-priority head.
    [[nodiscard]] int getFullLoaded(const std::string& placement) override {
        return fullScreen(AdKind::Full).loaded(placement);
    }
    [[nodiscard]] int getGiftLoaded(const std::string& placement) override {
        return fullScreen(AdKind::Gift).loaded(placement);
    }

    /// Reload routines of a banner record: marks it loading at once, loads again from the top floor 0.1 s later.
    Routine waitLoadNextBanner(AdPlacementBanner& adpl) { return waitLoadNext(AdKind::Banner, adpl); }
    Routine waitLoadNextBannerCl(AdPlacementBanner& adpl) { return waitLoadNext(AdKind::Collapse, adpl); }
    Routine waitLoadNextBannerRect(AdPlacementBanner& adpl) { return waitLoadNext(AdKind::Rect, adpl); }

protected:
    void onStart() override;
    void onDestroy() override;
    /// The banner kinds' reload timers, on scaled game time.
    void onUpdate() override;

private:
    /// The arguments of one full-screen show that some kinds use.
    struct FullShow {
        float timeDelay = 0;
        bool isShow2 = false;
        bool isDelay = false;
        int timeNtDl = 0, timeClose = 0;
        bool isHideBtClose = false, isAutoCloseWhenClick = false;
    };
    /// The arguments of one banner-kind show.
    struct BannerShow {
        int pos = 0;
        float width = 0;
        int maxH = 0;
        float dxCenter = 0, dyVertical = 0;
        float height = 0;
        int orien = 0;
        bool highP = false;
    };

    // Tables.
    void buildTable(const AdmobKindRow& row);
    void addFull2Copy(const AdmobKindRow& row, bool entriesNamedIt);
    void addMoreCopies();
    [[nodiscard]] AdPlacementBase* record(AdKind kind, std::string_view name, bool is4Show) const;
    [[nodiscard]] AdPlacementBase* filed(AdKind kind, std::string_view name) const;
    void forEachRecord(AdKind kind, const std::function<void(AdPlacementBase&)>& f) const;
    [[nodiscard]] std::string remoteList(const AdmobKindRow& row) const;

    // The floor waterfall of the banner kinds; the full-screen kinds hand theirs to their channel.
    void load(AdKind kind, const std::string& placement, AdCallBack cb);
    void tryLoad(AdKind kind, AdPlacementBase& adpl);
    bool sendLoad(AdKind kind, const std::string& placement, const std::string& adsId);
    [[nodiscard]] FullScreenChannel& fullScreen(AdKind kind) const;
    [[nodiscard]] PlacementTable<AdPlacementFull>& fullTable(AdKind kind);
    void endLoad(AdPlacementBase& adpl, AD_State state);
    void onLoaded(const AdmobKindRow& row, const AdmobReport& report);
    void onLoadFail(const AdmobKindRow& row, const AdmobReport& report);
    void bannerWalkEnd(const AdmobKindRow& row, AdPlacementBase& adpl, bool lastFloor);

    // Shows.
    bool showFullScreen(AdKind kind, const std::string& placement, const FullShow& args, AdCallBack cb);
    [[nodiscard]] static std::optional<bool> sendFullShow(AdKind kind, const std::string& name, const FullShow& args);
    bool showBannerKind(AdKind kind, const std::string& placement, const BannerShow& args, AdCallBack cb);
    bool sendBannerShow(AdKind kind, const std::string& placement, const BannerShow& args);
    void hideKind(AdKind kind, bool destroy);

    // Banner reloads.
    Routine waitLoadNext(AdKind kind, AdPlacementBanner& adpl);
    [[nodiscard]] float& reloadTimer(AdKind kind);
    /// Advances a running timer while its record is on screen; true when it reached `limit` (it is then stopped).
    bool advanceTimer(float& timer, int limit, const AdPlacementBanner* adpl, bool needsRealShow);
    void switchCollapseToBanner(const std::string& placement, const AdPlacementBanner& adpl);

    // Reports.
    void subscribe();
    void onReport(AdKind kind, AdmobOutcome outcome, const AdmobReport& report);
    void onClick(const AdmobKindRow& row, const AdmobReport& report);
    void onPaid(const AdmobKindRow& row, const AdmobReport& report);
    void onImpression(const AdmobKindRow& row, const AdmobReport& report);
    [[nodiscard]] std::string reportPlacement(const AdmobKindRow& row, const AdmobReport& report) const;
    void markTestAd(AdmobReport& report);

    /// The flag of a kind, or none for the in-screen native.
    static bool AdsAdmobMy::*newIdsFlag(AdKind kind);
    /// The flag of a kind; the in-screen native has none and gets a spare that nothing reads.
    bool& newIds(AdKind kind) {
        const auto flag = newIdsFlag(kind);
        return flag ? this->*flag : m_noNewIds;
    }

    bool m_noNewIds = false;
    /// The channels of the full-screen kinds, by kind; none for the banner kinds.
    std::array<std::unique_ptr<FullScreenChannel>, kAdmobKindRows.size()> m_fullScreen;
    NetworkSubscriptions m_subscriptions;
};

} // namespace korvel
