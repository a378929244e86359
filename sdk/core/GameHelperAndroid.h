#pragma once
// The one place that calls the Java utility plugin. Each operation is one blocking call through the Java interop on
// the main thread; exceptions of the Java side reach the caller.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class GameHelperAndroid {
public:
    static constexpr std::string_view kGameUtil = "korvel.plugin.util.GameUtil";
    static constexpr std::string_view kTimeUtil = "korvel.plugin.util.TimeUtil";

    static int isVn();
    static std::string getDetectedCountryCode();
    static std::string getCountryCode(bool isRequestPermission);
    static std::string getLanguageCode();
    static void getAdsIdentify();
    static bool isContainDeviceTest(const std::string& deviceId);
    /// Always false; no Java call is made.
    static bool checkPackageAppIsPresent(const std::string& pkg);
    static void Vibrate(int amply, int lenght);
    /// orien is accepted and not passed on.
    static void configAppOpenAd(int timeBg, int orien);
    static void loadAppOpenAd(const std::string& adUnitId);
    static bool isAppOpenAdLoaded();
    static bool showAppOpenAd();
    static void appReview();
    static void showCMP(bool istest);
    static void fixbugBanner();
    static int getFreeMem();
    static void setupEnviromentNotify(const std::string& nameAc, const std::string& nameIcon);
    static void setupLocalNotifyNotify(const std::string& dataNoti);
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
    static void cancelNoti(const std::string& ids);
    static void switchFlash(bool isOn);
    static void ScreenInfo();
    static std::int64_t CurrentTimeMilisReal();
    static void sendFlagCheckMaxAdsErr();
    static void cfCheckAdErr(bool isCheck);

    /// Hands a text (and a link, when given) to the platform's share sheet.
    static void Share(const std::string& body, const std::string& subject, const std::string& url,
                      const std::vector<std::string>& filePaths, const std::string& mimeType, bool chooser,
                      const std::string& chooserText);

    /// The skip code sent with configAppOpenAd.
    [[nodiscard]] static int appOpenSkipCode();
};

} // namespace korvel
