#pragma once
// The AdMob adapter's only way to the AdMob plugin and back. Commands go to the registered bridge's proxy, read
// atomically, and answer as a refusal when there is none; reports come back as class-wide events, raised on the
// main thread through the action queue, clicks at once on the plugin's thread.

#include "platform/core/Handle.h"
#include "sdk/ads/admob/AdmobBridgeBase.h"

#include <string>

namespace korvel {

class AdsAdmobMyBridge final : public AdmobBridgeBase {
public:
    static inline Handle<AdsAdmobMyBridge> Instance;

    AdsAdmobMyBridge();

    static AdmobChannel& channel();
    /// The event of one kind and outcome, for subscribing.
    static BridgeEvent& event(AdmobKind kind, AdmobOutcome outcome) { return channel().event(kind, outcome); }

    // Commands, main thread. Loads answer whether they reached a plugin.
    static void setLog(bool isLog);
    static void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating);
    static void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    static void setCfNtdayClick(const std::string& cfdayclick);
    static void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse);
    static void setCfNtCl(int v1, int v2, int v3, int v4);
    static void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick);
    static void setTypeBnnt(bool isShowMedia);
    static bool loadOpenAd(const std::string& placement, const std::string& adsId);
    static bool showOpenAd(const std::string& placement);
    static bool loadBanner(const std::string& placement, const std::string& adsId);
    static bool loadBannerCl(const std::string& placement, const std::string& adsId);
    static bool loadBannerRect(const std::string& placement, const std::string& adsId);
    static bool loadBnNt(const std::string& placement, const std::string& adsId);
    static bool loadNativeCl(const std::string& placement, const std::string& adsId, int orient);
    static bool loadRectNt(const std::string& placement, const std::string& adsId);
    static bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    static bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter);
    static bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                               float dyVertical);
    static bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter,
                         int trefresh);
    static bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                             bool isLouWhenick);
    static bool showRectNt(const std::string& placement, int pos, int orient, float width, float height, float dx,
                           float dy);
    static void hideBanner();
    static void hideBannerCl();
    static void destroyBannerCl();
    static void hideBannerRect();
    static void hideBnNt();
    static void hideNativeCl();
    static void hideRectNt();
    static bool loadNativeFull(const std::string& placement, const std::string& adsId, int orient);
    static bool loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient);
    static bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                               bool isAutoCloseWhenClick);
    static bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                 bool isAutoCloseWhenClick);
    static bool loadFull(const std::string& placement, const std::string& adsId);
    static bool loadFullRwInter(const std::string& placement, const std::string& adsId);
    static bool loadFullRwRw(const std::string& placement, const std::string& adsId);
    static bool loadGift(const std::string& placement, const std::string& adsId);
    static bool showFull(const std::string& placement);
    static bool showFullRwInter(const std::string& placement);
    static bool showFullRwRw(const std::string& placement);
    static bool showGift(const std::string& placement);
    static void clearCurrFull(const std::string& placement);
    static void clearCurrGift(const std::string& placement);

protected:
    void becomeInstance() override { Instance = this; }
};

} // namespace korvel
