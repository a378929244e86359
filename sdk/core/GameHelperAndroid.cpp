/*
 * Forwards calls to the plugin's Java classes and releases the Java references the calls needed.
 * The small templates at the top create an object of the class, add the host activity where the
 * method wants it, and return the converted result; most functions below are one such call with a
 * fixed method name. Errors thrown by a call pass through to the caller after the references are
 * released. Share works differently and builds an Android intent directly.
 */
#include "sdk/core/GameHelperAndroid.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {
namespace {

constexpr int kSkipAlways = 97; // the character 'a'

/// A Java reference that is released when it goes, also when the call that used it threw.
struct Released {
    // Takes over the reference: the caller must not release it as well.
    explicit Released(JavaObject reference) : object(std::move(reference)) {}
    // Copying is forbidden because two copies would release the same reference twice.
    Released(const Released&) = delete;
    Released& operator=(const Released&) = delete;
    ~Released() { object.release(); }
    JavaObject object;
};

/// One call on a fresh object of the class.
template <class R = void, class... A>
R callUtil(std::string_view className, std::string_view method, A&&... args) {
    // The object lives until the result has been produced, and its destructor then releases it. A
    // new one is made per call, so no Java reference is kept between calls.
    const Released util{JavaClass(className).newObject()};
    return util.object.callStatic<R>(method, std::forward<A>(args)...);
}

/// The same, with the host activity as the first argument.
template <class R = void, class... A>
R callClassWithActivity(std::string_view className, std::string_view method, A&&... args) {
    // Declared before the nested call, so the activity reference stays valid until the plugin
    // method has returned.
    const Released activity{JavaRuntime::currentActivity()};
    return callUtil<R>(className, method, activity.object, std::forward<A>(args)...);
}

// Shortcut for the common case, the kGameUtil class. The method name and the argument order must
// match the Java side, as the C++ compiler cannot check either.
template <class R = void, class... A>
R callWithActivity(std::string_view method, A&&... args) {
    return callClassWithActivity<R>(GameHelperAndroid::kGameUtil, method, std::forward<A>(args)...);
}

} // namespace

int GameHelperAndroid::isVn() {
    return callWithActivity<int>("isVn");
}

std::string GameHelperAndroid::getDetectedCountryCode() {
    return callWithActivity<std::string>("getDetectedCountryCode");
}

std::string GameHelperAndroid::getCountryCode(bool isRequestPermission) {
    return callWithActivity<std::string>("getCountryCode", isRequestPermission);
}

std::string GameHelperAndroid::getLanguageCode() {
    return callWithActivity<std::string>("getLanguageCode");
}

void GameHelperAndroid::getAdsIdentify() {
    callWithActivity("getAdsIdentify");
}

bool GameHelperAndroid::isContainDeviceTest(const std::string& deviceId) {
    return callUtil<bool>(kGameUtil, "isContainDeviceId", deviceId);
}

bool GameHelperAndroid::checkPackageAppIsPresent(const std::string&) {
    return false;
}

void GameHelperAndroid::Vibrate(int amply, int lenght) {
    callWithActivity("vibrate", amply, lenght);
}

// Starts from the analytics setting, or 0 without analytics, and lets AdsHelper override it with
// kSkipAlways.
int GameHelperAndroid::appOpenSkipCode() {
    const auto* analytics = FIRhelper::Instance.tryGet();
    int code = analytics ? analytics->isAdSkip : 0;
    // The unsigned cast makes the test true for 0 and 1 only, as a negative value becomes very
    // large. With isAdSkip at 5, isApplyLogicSkip 0 gives 97, while 2 or -1 leaves 5.
    if (code != kSkipAlways)
        if (const auto* ads = AdsHelper::Instance.tryGet(); ads && static_cast<unsigned>(ads->isApplyLogicSkip()) <= 1)
            code = kSkipAlways;
    return code;
}

// The second argument is ignored; the skip code is worked out afresh on each call, so a changed
// setting takes effect the next time this is called.
void GameHelperAndroid::configAppOpenAd(int timeBg, int) {
    callUtil(kGameUtil, "configAppOpenAd", timeBg, appOpenSkipCode());
}

void GameHelperAndroid::loadAppOpenAd(const std::string& adUnitId) {
    callUtil(kGameUtil, "loadAppOpenAd", adUnitId);
}

bool GameHelperAndroid::isAppOpenAdLoaded() {
    return callUtil<bool>(kGameUtil, "isAppOpenAdLoaded");
}

bool GameHelperAndroid::showAppOpenAd() {
    return callUtil<bool>(kGameUtil, "showAppOpenAd");
}

void GameHelperAndroid::appReview() {
    callWithActivity("appReview");
}

// The player's answer does not come back from this call; it arrives later as messages to
// GameAdsHelperBridge.
void GameHelperAndroid::showCMP(bool istest) {
    callWithActivity("ShowconsentCMP", istest);
}

void GameHelperAndroid::fixbugBanner() {
    callUtil(kGameUtil, "fixBannerBug");
}

int GameHelperAndroid::getFreeMem() {
    return callWithActivity<int>("getFreeMem");
}

void GameHelperAndroid::setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon) {
    callWithActivity("setupEnviromentNotify", nameAc, nameIcon);
}

void GameHelperAndroid::setupLocalNotifyNotify(const std::string& dataNoti) {
    callWithActivity("setupPushNotify", dataNoti);
}

int GameHelperAndroid::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
    // The plugin takes the seconds last.
    return callWithActivity<int>("pushNoti", title, msg, timeFireInseconds);
}

void GameHelperAndroid::cancelNoti(const std::string& ids) {
    callWithActivity("cancelNoti", ids);
}

void GameHelperAndroid::switchFlash(bool isOn) {
    callWithActivity("switchFlash", isOn);
}

void GameHelperAndroid::ScreenInfo() {
    callWithActivity("ScreenInfo");
}

// The one call here that goes to kTimeUtil, hence the helper that takes a class name.
std::int64_t GameHelperAndroid::CurrentTimeMilisReal() {
    return callClassWithActivity<std::int64_t>(kTimeUtil, "getTimeLocal");
}

void GameHelperAndroid::sendFlagCheckMaxAdsErr() {
    callUtil(kGameUtil, "cbCheckAdErr");
}

void GameHelperAndroid::cfCheckAdErr(bool isCheck) {
    callUtil(kGameUtil, "cfCheckAdErr", isCheck);
}

// Builds a send intent with subject and text, adds a stream if a url is given, and starts it from
// the current activity.
void GameHelperAndroid::Share(const std::string& body, const std::string& subject, const std::string& url,
                              const std::vector<std::string>&, const std::string& mimeType, bool chooser,
                              const std::string& chooserText) {
    Log::info("korvelsdk ShareAndroid 1");
    const JavaClass intentClass("android.content.Intent");
    JavaObject intent = intentClass.newObject();
    // The action and extra names are read from the Intent class itself, so they need not be
    // repeated here as strings.
    intent.call("setAction", intentClass.getStatic<std::string>("ACTION_SEND"));
    intent.call("setType", mimeType);
    intent.call("putExtra", intentClass.getStatic<std::string>("EXTRA_SUBJECT"), subject);
    intent.call("putExtra", intentClass.getStatic<std::string>("EXTRA_TEXT"), body);
    Log::info("korvelsdk ShareAndroid 2");
    if (!url.empty()) {
        // EXTRA_STREAM has to carry a Uri object, not a string, so the url is parsed first. An
        // empty url leaves the extra out and shares text only.
        const JavaObject uri = JavaClass("android.net.Uri").callStatic<JavaObject>("parse", url);
        intent.call("putExtra", intentClass.getStatic<std::string>("EXTRA_STREAM"), uri);
    }
    Log::info("korvelsdk ShareAndroid 3");
    // With chooser set, the intent is wrapped in the system's app picker titled chooserText;
    // otherwise Android resolves the plain intent and may use the player's default app.
    const JavaObject target =
        chooser ? intentClass.callStatic<JavaObject>("createChooser", intent, chooserText) : intent;
    JavaRuntime::currentActivity().call("startActivity", target);
    Log::info("korvelsdk ShareAndroid 4");
}

} // namespace korvel
