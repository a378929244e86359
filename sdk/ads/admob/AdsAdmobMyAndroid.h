/*
 * Declares one object with two roles, joined by the two base classes. Through AdsAdmobMyIF it
 * takes commands from callers that know only the interface, and through JavaProxy it receives the
 * plugin's listener calls in invoke. A show command answers at once with a bool, while a load
 * command returns nothing and its outcome comes later as a report. A subclass can narrow which
 * reports go through by overriding routesKind, and it shares the plugin object for calls of its
 * own.
 */
#pragma once
// The system's end of the AdMob Java plugin: owns one plugin object, turns each command into its Java call, and as
// the plugin's listener routes each report by its ad-type code to the channel's bridge.

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "sdk/ads/admob/AdmobChannel.h"
#include "sdk/ads/admob/AdsAdmobMyIF.h"

#include <string_view>

namespace korvel {

class AdsAdmobMyAndroid : public AdsAdmobMyIF, public JavaProxy {
public:
    // Names the Java class the constructor instantiates. The string is looked up at run time, so
    // it has to follow any move or rename of that class.
    static constexpr std::string_view AdsAdmobMyName = "korvel.plugin.myads.adsmob.AdsAdmobMy";
    // Names the Java listener interface, which the constructor passes to JavaProxy; it is not the
    // class that gets instantiated.
    static constexpr std::string_view IFAdsAdmobMyName = "korvel.plugin.myads.adsmob.IFAdsAdmobMy";

    /// Creates the plugin object with the host activity and this proxy; a failure propagates.
    explicit AdsAdmobMyAndroid(AdmobChannel& channel);
    ~AdsAdmobMyAndroid() override;

    /// Plugin threads. Routes a listener call; unknown methods and codes are dropped.
    JavaValue invoke(std::string_view method, const JavaArgs& args) override;

    // Not marked override, unlike the commands below, so call it on this class and not through
    // AdsAdmobMyIF.
    void setTestDevices(const std::string& testDevices);

    void Initialize() override;
    void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) override;
    void setLog(bool isLog) override;
    void loadOpenAd(const std::string& placement, const std::string& adsId) override;
    // The bool is Java's own answer, as in the other show commands. The Android implementation
    // does not pass timeDelay on.
    bool showOpenAd(const std::string& placement, int timeDelay) override;
    bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                    float dxCenter) override;
    void loadBanner(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBanner() override;
    void destroyBanner() override;
    bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                      float dxCenter) override;
    void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBannerCl() override;
    void destroyBannerCl() override;
    bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                        float dyVertical) override;
    void loadBannerRect(const std::string& placement, const std::string& adsId) override;
    void hideBannerRect() override;
    void destroyBannerRect() override;
    bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad, float dxCenter,
                  float dyVertical, int trefresh) override;
    void loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) override;
    void hideBnNt() override;
    void destroyBnNt() override;
    void loadNativeCl(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                      bool isLouWhenick) override;
    void hideNativeCl() override;
    bool showRectNt(const std::string& placement, int pos, int orient, float width, float height, float dx,
                    float dy) override;
    void loadRectNt(const std::string& placement, const std::string& adsId) override;
    void hideRectNt() override;
    // v6 works as a flag: above zero is true, zero or less is false.
    void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) override;
    void setCfNtdayClick(const std::string& cfdayclick) override;
    void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) override;
    void setCfNtCl(int v1, int v2, int v3, int v4) override;
    void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick) override;
    void setTypeBnnt(bool isShowMedia) override;
    void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) override;
    // isAutoCloseWhenClick has no effect on Android, here or in showNativeIcFull, because the Java
    // calls leave it out.
    bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                        bool isAutoCloseWhenClick) override;
    void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) override;
    bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                          bool isAutoCloseWhenClick) override;
    void clearCurrFull(const std::string& placement) override;
    void loadFull(const std::string& placement, const std::string& adsId) override;
    bool showFull(const std::string& placement, int timeDelay) override;
    void loadFullRwInter(const std::string& placement, const std::string& adsId) override;
    bool showFullRwInter(const std::string& placement, int timeDelay) override;
    void loadFullRwRw(const std::string& placement, const std::string& adsId) override;
    bool showFullRwRw(const std::string& placement, int timeDelay) override;
    void clearCurrGift(const std::string& placement) override;
    void loadGift(const std::string& placement, const std::string& adsId) override;
    bool showGift(const std::string& placement) override;

protected:
    /// Whether this proxy passes reports of that kind on; the second channel takes only interstitials.
    [[nodiscard]] virtual bool routesKind(AdmobKind /*kind*/) const { return true; }

    // Empty until the constructor body fills it, and then the target of every command. It is
    // protected so that a subclass can make further calls on the same plugin object.
    JavaObject adsAdmobMy;

private:
    // Borrowed, not owned: the channel has to outlive this object, since invoke reports to it for
    // as long as Java may call in.
    AdmobChannel& m_channel;
};

} // namespace korvel
