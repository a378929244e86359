/*
 * Declares the abstract command set that an AdMob proxy has to fill in, from start-up and settings
 * to loading, showing, hiding and clearing each ad kind. It holds no state and offers no way to
 * read a result later. Loads return nothing, so their outcome has to come back by another route,
 * which for the adapter is the bridge's events. Every command is pure virtual, so a proxy that
 * leaves one out can't be instantiated, and adding one here means changing all proxies.
 */
#pragma once
// The commands the AdMob plugin takes, as both AdMob proxies implement them. Main thread; show commands answer
// whether the plugin started the show.

#include <string>

namespace korvel {

class AdsAdmobMyIF {
public:
    // Virtual so that a proxy can be deleted through a pointer to this interface.
    virtual ~AdsAdmobMyIF() = default;

    virtual void Initialize() = 0;
    virtual void targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) = 0;
    virtual void setLog(bool isLog) = 0;
    virtual void loadOpenAd(const std::string& placement, const std::string& adsId) = 0;
    // The delay is an int here, while the adapter's own delays may be floats, as in
    // AdsAdmobMyLow::showFull. AdsAdmobMyBridge::showOpenAd has no such parameter.
    virtual bool showOpenAd(const std::string& placement, int timeDelay) = 0;
    // The bool iPad sits between two numbers, and int, bool and float convert into each other
    // silently. An argument left out or shifted may therefore still compile in part, so count the
    // positions.
    virtual bool showBanner(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                            float dxCenter) = 0;
    virtual void loadBanner(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBanner() = 0;
    // Hide and destroy are separate commands for Banner, Collapse, Rect and BnNt. NativeCl and
    // RectNt have a hide only.
    virtual void destroyBanner() = 0;
    virtual bool showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                              float dxCenter) = 0;
    virtual void loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBannerCl() = 0;
    virtual void destroyBannerCl() = 0;
    virtual bool showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                float dyVertical) = 0;
    virtual void loadBannerRect(const std::string& placement, const std::string& adsId) = 0;
    virtual void hideBannerRect() = 0;
    virtual void destroyBannerRect() = 0;
    // The only banner show with both a vertical offset and a refresh value.
    virtual bool showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                          float dxCenter, float dyVertical, int trefresh) = 0;
    virtual void loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) = 0;
    virtual void hideBnNt() = 0;
    virtual void destroyBnNt() = 0;
    virtual void loadNativeCl(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeCl(const std::string& placement, int pos, int width, float dxCenter, bool isHideBtClose,
                              bool isLouWhenick) = 0;
    virtual void hideNativeCl() = 0;
    virtual bool showRectNt(const std::string& placement, int pos, int orient, float width, float height, float dx,
                            float dy) = 0;
    virtual void loadRectNt(const std::string& placement, const std::string& adsId) = 0;
    virtual void hideRectNt() = 0;
    virtual void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) = 0;
    virtual void setCfNtdayClick(const std::string& cfdayclick) = 0;
    virtual void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) = 0;
    virtual void setCfNtCl(int v1, int v2, int v3, int v4) = 0;
    virtual void setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick) = 0;
    virtual void setTypeBnnt(bool isShowMedia) = 0;
    virtual void loadNativeFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                bool isAutoCloseWhenClick) = 0;
    virtual void loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) = 0;
    virtual bool showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                  bool isAutoCloseWhenClick) = 0;
    virtual void clearCurrFull(const std::string& placement) = 0;
    virtual void loadFull(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFull(const std::string& placement, int timeDelay) = 0;
    virtual void loadFullRwInter(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFullRwInter(const std::string& placement, int timeDelay) = 0;
    virtual void loadFullRwRw(const std::string& placement, const std::string& adsId) = 0;
    virtual bool showFullRwRw(const std::string& placement, int timeDelay) = 0;
    virtual void clearCurrGift(const std::string& placement) = 0;
    virtual void loadGift(const std::string& placement, const std::string& adsId) = 0;
    // Unlike the shows of Full, FullRwInter and FullRwRw, this one takes no delay.
    virtual bool showGift(const std::string& placement) = 0;
};

} // namespace korvel
