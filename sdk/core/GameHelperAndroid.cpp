#include "sdk/core/GameHelperAndroid.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {
namespace {

constexpr int kSkipAlways = 97; // the character 'a'

/// One call on a fresh object of the class, released afterwards, also when the call throws.
template <class R = void, class... A>
R callUtil(std::string_view className, std::string_view method, A&&... args) {
    const JavaClass javaClass(className);
    JavaObject object = javaClass.newObject();
    struct Release {
        JavaObject& object;
        ~Release() { object.release(); }
    } release{object};
    return object.callStatic<R>(method, std::forward<A>(args)...);
}

template <class R = void, class... A>
R callWithActivity(std::string_view method, A&&... args) {
    JavaObject activity = JavaRuntime::currentActivity();
    struct Release {
        JavaObject& object;
        ~Release() { object.release(); }
    } release{activity};
    return callUtil<R>(GameHelperAndroid::kGameUtil, method, activity, std::forward<A>(args)...);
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

int GameHelperAndroid::appOpenSkipCode() {
    const auto* analytics = FIRhelper::Instance.tryGet();
    int code = analytics ? analytics->isAdSkip : 0;
    if (code != kSkipAlways)
        if (const auto* ads = AdsHelper::Instance.tryGet(); ads && static_cast<unsigned>(ads->isApplyLogicSkip) <= 1)
            code = kSkipAlways;
    return code;
}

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

std::int64_t GameHelperAndroid::CurrentTimeMilisReal() {
    JavaObject activity = JavaRuntime::currentActivity();
    struct Release {
        JavaObject& object;
        ~Release() { object.release(); }
    } release{activity};
    return callUtil<std::int64_t>(kTimeUtil, "getTimeLocal", activity);
}

void GameHelperAndroid::sendFlagCheckMaxAdsErr() {
    callUtil(kGameUtil, "cbCheckAdErr");
}

void GameHelperAndroid::cfCheckAdErr(bool isCheck) {
    callUtil(kGameUtil, "cfCheckAdErr", isCheck);
}

} // namespace korvel
