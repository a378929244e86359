/*
 * Forwards ad commands to whichever AdsAdmobMyIF target is registered on the shared channel, so
 * callers never touch the platform class. Commands that need an answer from the target go through
 * withTarget, the others through send. With no target registered, load and show commands answer
 * false, and settings and hide commands do nothing. The constructor gives the base class a factory
 * that makes the Android target on that same channel, so its reports return by the channel the
 * commands start from.
 */
#include "sdk/ads/admob/AdsAdmobMyBridge.h"

#include "sdk/ads/admob/AdsAdmobMyAndroid.h"
#include "sdk/core/SdkUtil.h"

namespace korvel {

namespace {

/// Runs a command on the registered target; without one, answers `none`.
template <class F, class R = std::invoke_result_t<F, AdsAdmobMyIF&>>
R withTarget(F&& command, R none = R()) {
    // The target is fetched once and kept in a local, so the check and the command work on the
    // same one.
    const auto target = AdsAdmobMyBridge::channel().target();
    if (!target) return none;
    return command(*target);
}

// True means a target was there to take the command, not that the command succeeded. For a load,
// the real outcome arrives later as a Loaded or LoadFail report.
template <class F>
bool send(F&& command) {
    const auto target = AdsAdmobMyBridge::channel().target();
    if (!target) return false;
    command(*target);
    return true;
}

} // namespace

// channel() can be called here, before the base is built, because it uses no member of this
// object. The lambda ignores its argument and always makes the Android target, held by a shared
// pointer.
AdsAdmobMyBridge::AdsAdmobMyBridge()
    : AdmobBridgeBase(channel(), "AdsAdmobMyBridge",
                      [](auto&) { return std::make_shared<AdsAdmobMyAndroid>(channel()); }) {}

// A function-local static is built on first use, and C++ makes that safe across threads. It
// therefore exists whenever a bridge or a command first asks for it, whatever the order in which
// other statics start up.
AdmobChannel& AdsAdmobMyBridge::channel() {
    static AdmobChannel instance;
    return instance;
}

// The result of send is ignored here and in the setters below. A setting made while no target is
// registered is lost, not queued, so settings have to come after registration.
void AdsAdmobMyBridge::setLog(bool isLog) {
    send([&](AdsAdmobMyIF& t) { t.setLog(isLog); });
}
void AdsAdmobMyBridge::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    send([&](AdsAdmobMyIF& t) { t.targetingAdContent(isChild, isUnderAgeConsent, rating); });
}
void AdsAdmobMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    send([&](AdsAdmobMyIF& t) { t.setCfNtFull(v1, v2, v3, v4, v5, v6); });
}
void AdsAdmobMyBridge::setCfNtdayClick(const std::string& cfdayclick) {
    send([&](AdsAdmobMyIF& t) { t.setCfNtdayClick(cfdayclick); });
}
void AdsAdmobMyBridge::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    send([&](AdsAdmobMyIF& t) { t.setCfNtFullFbExcluse(rows, columns, areaExcluse); });
}
void AdsAdmobMyBridge::setCfNtCl(int v1, int v2, int v3, int v4) {
    send([&](AdsAdmobMyIF& t) { t.setCfNtCl(v1, v2, v3, v4); });
}
void AdsAdmobMyBridge::setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick) {
    send([&](AdsAdmobMyIF& t) { t.setCfNtClFbExcluse(rows, columns, areaExcluse, levelFlick); });
}
void AdsAdmobMyBridge::setTypeBnnt(bool isShowMedia) {
    send([&](AdsAdmobMyIF& t) { t.setTypeBnnt(isShowMedia); });
}
// Reports delivery only: false tells the caller that no target took the request, so no report will
// follow from it.
bool AdsAdmobMyBridge::loadOpenAd(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadOpenAd(placement, adsId); });
}
bool AdsAdmobMyBridge::showOpenAd(const std::string& placement) {
    // The bridge offers no delay parameter and always passes 0.
    return withTarget([&](AdsAdmobMyIF& t) { return t.showOpenAd(placement, 0); }, false);
}
// The tablet flag is asked for at the moment of the call, so callers don't supply it. The Cl and
// BnNt loads do the same, while the Rect and native loads have no such flag.
bool AdsAdmobMyBridge::loadBanner(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadBanner(placement, adsId, SdkUtil::isiPad()); });
}
bool AdsAdmobMyBridge::loadBannerCl(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadBannerCl(placement, adsId, SdkUtil::isiPad()); });
}
bool AdsAdmobMyBridge::loadBannerRect(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadBannerRect(placement, adsId); });
}
bool AdsAdmobMyBridge::loadBnNt(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadBnNt(placement, adsId, SdkUtil::isiPad()); });
}
bool AdsAdmobMyBridge::loadNativeCl(const std::string& placement, const std::string& adsId, int orient) {
    return send([&](AdsAdmobMyIF& t) { t.loadNativeCl(placement, adsId, orient); });
}
bool AdsAdmobMyBridge::loadRectNt(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadRectNt(placement, adsId); });
}
// False can mean two things, that no target is registered or that the target itself answered
// false; the caller can't tell them apart.
bool AdsAdmobMyBridge::showBanner(const std::string& placement, int pos, int width, int maxH, int orien,
                                  float dxCenter) {
    return withTarget(
        [&](AdsAdmobMyIF& t) { return t.showBanner(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter); },
        false);
}
bool AdsAdmobMyBridge::showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien,
                                    float dxCenter) {
    return withTarget(
        [&](AdsAdmobMyIF& t) {
            return t.showBannerCl(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter);
        },
        false);
}
bool AdsAdmobMyBridge::showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                      float dyVertical) {
    return withTarget(
        [&](AdsAdmobMyIF& t) { return t.showBannerRect(placement, pos, width, maxH, dxCenter, dyVertical); }, false);
}
// The target also takes a vertical offset, dyVertical, which this signature leaves out; it is
// fixed at 0.0f and sits between dxCenter and trefresh.
bool AdsAdmobMyBridge::showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, float dxCenter,
                                int trefresh) {
    return withTarget(
        [&](AdsAdmobMyIF& t) {
            return t.showBnNt(placement, pos, width, maxH, orien, SdkUtil::isiPad(), dxCenter, 0.0f, trefresh);
        },
        false);
}
bool AdsAdmobMyBridge::showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                                    bool isHideBtClose, bool isLouWhenick) {
    return withTarget(
        [&](AdsAdmobMyIF& t) { return t.showNativeCl(placement, pos, width, dxCenter, isHideBtClose, isLouWhenick); },
        false);
}
bool AdsAdmobMyBridge::showRectNt(const std::string& placement, int pos, int orient, float width, float height,
                                  float dx, float dy) {
    return withTarget([&](AdsAdmobMyIF& t) { return t.showRectNt(placement, pos, orient, width, height, dx, dy); },
                      false);
}
// Hiding without a target is silently skipped, as it is in the other hide commands.
void AdsAdmobMyBridge::hideBanner() {
    send([](AdsAdmobMyIF& t) { t.hideBanner(); });
}
void AdsAdmobMyBridge::hideBannerCl() {
    send([](AdsAdmobMyIF& t) { t.hideBannerCl(); });
}
// Needs the same target as the load did. Of the target's destroy commands, this is the one
// forwarded here.
void AdsAdmobMyBridge::destroyBannerCl() {
    send([](AdsAdmobMyIF& t) { t.destroyBannerCl(); });
}
void AdsAdmobMyBridge::hideBannerRect() {
    send([](AdsAdmobMyIF& t) { t.hideBannerRect(); });
}
void AdsAdmobMyBridge::hideBnNt() {
    send([](AdsAdmobMyIF& t) { t.hideBnNt(); });
}
void AdsAdmobMyBridge::hideNativeCl() {
    send([](AdsAdmobMyIF& t) { t.hideNativeCl(); });
}
void AdsAdmobMyBridge::hideRectNt() {
    send([](AdsAdmobMyIF& t) { t.hideRectNt(); });
}
// orient is handed to the target, but AdsAdmobMyAndroid does not send it to Java.
bool AdsAdmobMyBridge::loadNativeFull(const std::string& placement, const std::string& adsId, int orient) {
    return send([&](AdsAdmobMyIF& t) { t.loadNativeFull(placement, adsId, orient); });
}
bool AdsAdmobMyBridge::loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient) {
    return send([&](AdsAdmobMyIF& t) { t.loadNativeIcFull(placement, adsId, orient); });
}
// All five values reach the target; the Android one drops isAutoCloseWhenClick before its Java
// call.
bool AdsAdmobMyBridge::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                      bool isAutoCloseWhenClick) {
    return withTarget(
        [&](AdsAdmobMyIF& t) {
            return t.showNativeFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick);
        },
        false);
}
bool AdsAdmobMyBridge::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                        bool isAutoCloseWhenClick) {
    return withTarget(
        [&](AdsAdmobMyIF& t) {
            return t.showNativeIcFull(placement, isNham, timeShowBtClose, timeDelay, isAutoCloseWhenClick);
        },
        false);
}
bool AdsAdmobMyBridge::loadFull(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadFull(placement, adsId); });
}
bool AdsAdmobMyBridge::loadFullRwInter(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadFullRwInter(placement, adsId); });
}
bool AdsAdmobMyBridge::loadFullRwRw(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadFullRwRw(placement, adsId); });
}
bool AdsAdmobMyBridge::loadGift(const std::string& placement, const std::string& adsId) {
    return send([&](AdsAdmobMyIF& t) { t.loadGift(placement, adsId); });
}
// The delay is fixed at 0, as in the two showFullRw commands below. Unlike showOpenAd, the Android
// target does send this 0 to Java.
bool AdsAdmobMyBridge::showFull(const std::string& placement) {
    return withTarget([&](AdsAdmobMyIF& t) { return t.showFull(placement, 0); }, false);
}
bool AdsAdmobMyBridge::showFullRwInter(const std::string& placement) {
    return withTarget([&](AdsAdmobMyIF& t) { return t.showFullRwInter(placement, 0); }, false);
}
bool AdsAdmobMyBridge::showFullRwRw(const std::string& placement) {
    return withTarget([&](AdsAdmobMyIF& t) { return t.showFullRwRw(placement, 0); }, false);
}
// The target's showGift has no delay parameter, so no 0 is filled in here.
bool AdsAdmobMyBridge::showGift(const std::string& placement) {
    return withTarget([&](AdsAdmobMyIF& t) { return t.showGift(placement); }, false);
}
// Returns nothing, so a caller can't learn whether a target was there to clear the placement.
void AdsAdmobMyBridge::clearCurrFull(const std::string& placement) {
    send([&](AdsAdmobMyIF& t) { t.clearCurrFull(placement); });
}
void AdsAdmobMyBridge::clearCurrGift(const std::string& placement) {
    send([&](AdsAdmobMyIF& t) { t.clearCurrGift(placement); });
}

// Compiled whole here, though nothing calls them, so that a broken forward shows at build time.
template struct AdmobNamedReports<AdsAdmobMyBridge>;

} // namespace korvel
