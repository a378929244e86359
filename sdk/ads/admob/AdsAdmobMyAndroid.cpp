/*
 * Carries ad commands from C++ into one Java plugin object and brings that object's listener calls
 * back as channel reports. The constructor hands the plugin the host activity and this proxy;
 * after that a command is a single call on adsAdmobMy, with the Java method given as a string.
 * Going the other way, invoke finds the method name in kListener, reads the ad kind from the first
 * argument and passes on an AdmobReport built by reportOf. Method names, argument order and types
 * have to agree with the Java class, since the compiler can't check them.
 */
#include "sdk/ads/admob/AdsAdmobMyAndroid.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"

#include <array>
#include <cstdint>

namespace korvel {

namespace {

/// A listener method, the outcome it reports, and where its arguments stand after the code.
struct ListenerRow {
    std::string_view method;
    AdmobOutcome outcome;
    // Tells reportOf how to read the arguments from position 3 on. Positions 0 to 2 mean the same
    // in every form: kind code, placement, ads id.
    enum class Args { Plain, LoadFail, ShowFail, Paid } args;
};

// Searched by invoke with an exact, case-sensitive match, so a name changed here stops matching
// the call it stood for. When a row is added the 9 must grow with it, or the build fails.
constexpr std::array<ListenerRow, 9> kListener = {{
    {"onLoaded", AdmobOutcome::Loaded, ListenerRow::Args::Plain},
    {"onLoadFail", AdmobOutcome::LoadFail, ListenerRow::Args::LoadFail},
    {"onShowFail", AdmobOutcome::FailedToShow, ListenerRow::Args::ShowFail},
    {"onShowed", AdmobOutcome::Showed, ListenerRow::Args::Plain},
    {"onImpresstion", AdmobOutcome::Impression, ListenerRow::Args::Plain},
    {"onClick", AdmobOutcome::Click, ListenerRow::Args::Plain},
    {"onDismissed", AdmobOutcome::Dismissed, ListenerRow::Args::Plain},
    {"onRewarded", AdmobOutcome::Reward, ListenerRow::Args::Plain},
    {"onPaidEvent", AdmobOutcome::Paid, ListenerRow::Args::Paid},
}};

// Gives an empty string both for a position past the end and for an argument with no string value,
// so a short listener call still yields a report. With three arguments, text(args, 3) is empty
// because 3 < 3 is false.
std::string text(const JavaArgs& args, std::size_t index) {
    return index < args.size() ? args.at(index).toString().value_or("") : std::string();
}

// Fills the fields the form carries and leaves the others at their defaults. In a ShowFail call
// the fourth argument lands in adnet and the fifth in err. The code at position 0 is left out
// because invoke has already used it.
AdmobReport reportOf(ListenerRow::Args form, const JavaArgs& args) {
    AdmobReport report{.placement = text(args, 1), .adsId = text(args, 2)};
    switch (form) {
    case ListenerRow::Args::Plain: report.adnet = text(args, 3); break;
    // A load failure has its error at position 3, where the other forms carry adnet, so adnet
    // stays at its default.
    case ListenerRow::Args::LoadFail: report.err = text(args, 3); break;
    case ListenerRow::Args::ShowFail:
        report.adnet = text(args, 3);
        report.err = text(args, 4);
        break;
    case ListenerRow::Args::Paid:
        report.adnet = text(args, 3);
        // The size is checked before the read, as text does for strings; a call with five
        // arguments fills this field but leaves valueMicros at 0.
        report.precisionType = args.size() > 4 ? args.get<int>(4) : 0;
        report.currencyCode = text(args, 5);
        // Read as 64 bits. AdMob counts revenue in millionths of the currency unit, so 2500 means
        // 0.0025, and a 32-bit int would overflow just above 2147 units.
        report.valueMicros = args.size() > 6 ? args.get<std::int64_t>(6) : 0;
        break;
    }
    return report;
}

} // namespace

// The base takes the name of the Java interface this proxy answers for. The base and m_channel are
// both set before the body runs, so a listener call that comes while the plugin is still being
// built already has its channel.
AdsAdmobMyAndroid::AdsAdmobMyAndroid(AdmobChannel& channel)
    : JavaProxy(std::string(IFAdsAdmobMyName)), m_channel(channel) {
    JavaObject activity = JavaClass(JavaRuntime::kPlayerClass).getStatic<JavaObject>(JavaRuntime::kActivityField);
    adsAdmobMy = JavaClass(AdsAdmobMyName).newObject(activity, static_cast<const JavaProxy&>(*this));
    activity.release();
}

AdsAdmobMyAndroid::~AdsAdmobMyAndroid() {
    // Done in the body because the members and the JavaProxy base are destroyed only after it.
    disconnect();
}

// A listed call that fails one of the checks ends with an empty JavaValue and no report. The work
// is done on the calling thread; nothing here moves it to another.
JavaValue AdsAdmobMyAndroid::invoke(std::string_view method, const JavaArgs& args) {
    // Accepted and dropped. The name is not in kListener, so without this line it would go on to
    // JavaProxy::invoke.
    if (method == "onDesTroyAd") return {};
    for (const auto& row : kListener) {
        if (row.method != method) continue;
        if (args.empty()) return {};
        const auto kind = admobKindOfCode(args.get<int>(0));
        // The order matters: kind has to hold a value before it is dereferenced. Then a subclass
        // may refuse the kind through routesKind, and admobRoutes has to accept this outcome for
        // this kind.
        if (!kind || !routesKind(*kind) || !admobRoutes(*kind, row.outcome)) return {};
        m_channel.report(*kind, row.outcome, reportOf(row.args, args));
        return {};
    }
    return JavaProxy::invoke(method, args);
}

void AdsAdmobMyAndroid::setTestDevices(const std::string& testDevices) {
    adsAdmobMy.call("setTestDevices", testDevices);
}
void AdsAdmobMyAndroid::Initialize() {
    adsAdmobMy.call("Initialize");
}
void AdsAdmobMyAndroid::targetingAdContent(bool isChild, bool isUnderAgeConsent, int rating) {
    adsAdmobMy.call("targetingAdContent", isChild, isUnderAgeConsent, rating);
}
void AdsAdmobMyAndroid::setLog(bool isLog) {
    adsAdmobMy.call("setLog", isLog);
}
void AdsAdmobMyAndroid::loadOpenAd(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadOpenAd", placement, adsId);
}
// timeDelay belongs to the interface signature but does not reach Java: a delay of 5 and a delay
// of 0 make the same call.
bool AdsAdmobMyAndroid::showOpenAd(const std::string& placement, int /*timeDelay*/) {
    return adsAdmobMy.call<bool>("showOpenAd", placement);
}
bool AdsAdmobMyAndroid::showBanner(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                                   float dxCenter) {
    return adsAdmobMy.call<bool>("showBanner", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyAndroid::loadBanner(const std::string& placement, const std::string& adsId, bool iPad) {
    adsAdmobMy.call("loadBanner", placement, adsId, iPad);
}
void AdsAdmobMyAndroid::hideBanner() {
    adsAdmobMy.call("hideBanner");
}
void AdsAdmobMyAndroid::destroyBanner() {
    adsAdmobMy.call("destroyBanner");
}
bool AdsAdmobMyAndroid::showBannerCl(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                                     float dxCenter) {
    return adsAdmobMy.call<bool>("showBannerCl", placement, pos, width, maxH, orien, iPad, dxCenter);
}
void AdsAdmobMyAndroid::loadBannerCl(const std::string& placement, const std::string& adsId, bool iPad) {
    adsAdmobMy.call("loadBannerCl", placement, adsId, iPad);
}
void AdsAdmobMyAndroid::hideBannerCl() {
    adsAdmobMy.call("hideBannerCl");
}
void AdsAdmobMyAndroid::destroyBannerCl() {
    adsAdmobMy.call("destroyBannerCl");
}
// The width is a float here but an int in showBanner. JNI tells methods apart by argument types as
// well as by name, so the type is part of the contract with Java.
bool AdsAdmobMyAndroid::showBannerRect(const std::string& placement, int pos, float width, int maxH, float dxCenter,
                                       float dyVertical) {
    return adsAdmobMy.call<bool>("showBannerRect", placement, pos, width, maxH, dxCenter, dyVertical);
}
void AdsAdmobMyAndroid::loadBannerRect(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadBannerRect", placement, adsId);
}
void AdsAdmobMyAndroid::hideBannerRect() {
    adsAdmobMy.call("hideBannerRect");
}
void AdsAdmobMyAndroid::destroyBannerRect() {
    adsAdmobMy.call("destroyBannerRect");
}
bool AdsAdmobMyAndroid::showBnNt(const std::string& placement, int pos, int width, int maxH, int orien, bool iPad,
                                 float dxCenter, float dyVertical, int trefresh) {
    return adsAdmobMy.call<bool>("showBnNt", placement, pos, width, maxH, orien, iPad, dxCenter, dyVertical, trefresh);
}
void AdsAdmobMyAndroid::loadBnNt(const std::string& placement, const std::string& adsId, bool iPad) {
    adsAdmobMy.call("loadBnNt", placement, adsId, iPad);
}
void AdsAdmobMyAndroid::hideBnNt() {
    adsAdmobMy.call("hideBnNt");
}
void AdsAdmobMyAndroid::destroyBnNt() {
    adsAdmobMy.call("destroyBnNt");
}
void AdsAdmobMyAndroid::loadNativeCl(const std::string& placement, const std::string& adsId, int orient) {
    adsAdmobMy.call("loadNativeCl", placement, adsId, orient);
}
bool AdsAdmobMyAndroid::showNativeCl(const std::string& placement, int pos, int width, float dxCenter,
                                     bool isHideBtClose, bool isLouWhenick) {
    return adsAdmobMy.call<bool>("showNativeCl", placement, pos, width, dxCenter, isHideBtClose, isLouWhenick);
}
void AdsAdmobMyAndroid::hideNativeCl() {
    adsAdmobMy.call("hideNativeCl");
}
bool AdsAdmobMyAndroid::showRectNt(const std::string& placement, int pos, int orient, float width, float height,
                                   float dx, float dy) {
    return adsAdmobMy.call<bool>("showRectNt", placement, pos, orient, width, height, dx, dy);
}
void AdsAdmobMyAndroid::loadRectNt(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadRectNt", placement, adsId);
}
void AdsAdmobMyAndroid::hideRectNt() {
    adsAdmobMy.call("hideRectNt");
}
void AdsAdmobMyAndroid::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The last value crosses as a boolean, the first five as ints: a v6 of 1 or 7 gives true, 0 or
    // -1 gives false.
    adsAdmobMy.call("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
void AdsAdmobMyAndroid::setCfNtdayClick(const std::string& cfdayclick) {
    // The Java name has no Click at the end, unlike the C++ one.
    adsAdmobMy.call("setCfNtday", cfdayclick);
}
void AdsAdmobMyAndroid::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    adsAdmobMy.call("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
}
void AdsAdmobMyAndroid::setCfNtCl(int v1, int v2, int v3, int v4) {
    adsAdmobMy.call("setCfNtCl", v1, v2, v3, v4);
}
void AdsAdmobMyAndroid::setCfNtClFbExcluse(int rows, int columns, const std::string& areaExcluse, int levelFlick) {
    // This string ends in a lower-case cl, and Java method names are case-sensitive. The call for
    // full ads, setCfNtFullFbExcluse, sends no levelFlick.
    adsAdmobMy.call("setCfAreaExcluseFlicAscl", rows, columns, areaExcluse, levelFlick);
}
void AdsAdmobMyAndroid::setTypeBnnt(bool isShowMedia) {
    adsAdmobMy.call("setTypeBnnt", isShowMedia);
}
// orient is not sent on, whereas loadNativeCl does pass its own to Java.
void AdsAdmobMyAndroid::loadNativeFull(const std::string& placement, const std::string& adsId, int /*orient*/) {
    adsAdmobMy.call("loadNativeFull", placement, adsId);
}
// isAutoCloseWhenClick is not sent, so both of its values make the same four-argument call.
bool AdsAdmobMyAndroid::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                       bool /*isAutoCloseWhenClick*/) {
    return adsAdmobMy.call<bool>("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
}
void AdsAdmobMyAndroid::loadNativeIcFull(const std::string& placement, const std::string& adsId, int /*orient*/) {
    adsAdmobMy.call("loadNativeIcFull", placement, adsId);
}
bool AdsAdmobMyAndroid::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose, int timeDelay,
                                         bool /*isAutoCloseWhenClick*/) {
    return adsAdmobMy.call<bool>("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
}
void AdsAdmobMyAndroid::clearCurrFull(const std::string& placement) {
    adsAdmobMy.call("clearCurrFull", placement);
}
void AdsAdmobMyAndroid::loadFull(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadFull", placement, adsId);
}
// Unlike showOpenAd, this does send timeDelay to Java.
bool AdsAdmobMyAndroid::showFull(const std::string& placement, int timeDelay) {
    return adsAdmobMy.call<bool>("showFull", placement, timeDelay);
}
void AdsAdmobMyAndroid::loadFullRwInter(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadFullRwInter", placement, adsId);
}
bool AdsAdmobMyAndroid::showFullRwInter(const std::string& placement, int timeDelay) {
    return adsAdmobMy.call<bool>("showFullRwInter", placement, timeDelay);
}
void AdsAdmobMyAndroid::loadFullRwRw(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadFullRwRw", placement, adsId);
}
bool AdsAdmobMyAndroid::showFullRwRw(const std::string& placement, int timeDelay) {
    return adsAdmobMy.call<bool>("showFullRwRw", placement, timeDelay);
}
void AdsAdmobMyAndroid::clearCurrGift(const std::string& placement) {
    adsAdmobMy.call("clearCurrGift", placement);
}
void AdsAdmobMyAndroid::loadGift(const std::string& placement, const std::string& adsId) {
    adsAdmobMy.call("loadGift", placement, adsId);
}
bool AdsAdmobMyAndroid::showGift(const std::string& placement) {
    return adsAdmobMy.call<bool>("showGift", placement);
}

} // namespace korvel
