#pragma once
// The device and platform services: device id, country and language, the advertising id, store links, vibration,
// the in-app review, the consent form and the first-open ad. The plugin's late answers arrive as messages.

#include "platform/scene/Component.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

enum class Type_vibreate {
    Vib_Max = 0,
    Vib_Error = 1,
    Vib_Success = 2,
    Vib_Waring = 3,
    Vib_Light = 4,
    Vib_Medium = 5,
    Vib_Heavy = 6,
    Vib_Min = 7,
};

class GameHelper : public Component {
public:
    static constexpr std::string_view CountryDefault = "default";
    static constexpr std::string_view KeyConfigVibrate = "key_config_vibrate";
    /// The name of the scene object that the plugin addresses.
    static constexpr std::string_view kObjectName = "GameHelper";

    static Handle<GameHelper> Instance;
    static inline bool isShowCMP = false;

    std::string deviceid;
    std::string countryCode;
    std::string languageCode = "default";
    std::string AdsIdentify;
    bool isAlowShowAppOpenAd = true;

    // Messages from the plugin; a null text counts as empty.
    void HandleGetCountryCode(const std::string& description);
    void HandleGetAdsIdentify(const std::string& description);

    [[nodiscard]] static int getFlagVn();
    void getAdsIdentify();
    void gotoStore(const std::string& idapp);
    void gotoLink(const std::string& url);
    [[nodiscard]] std::string getlinkStore() const;
    [[nodiscard]] std::string getlinkHttpStore() const;
    void openFanpage(const std::string& pageid);
    [[nodiscard]] bool checkPackageAppIsPresent(const std::string& package) const;
    static void ChangeSettingVibrate(bool value);
    void Vibrate(Type_vibreate type);
    void rate();
    bool appReview();
    static bool showCMP();
    static bool isRequestIDFA();
    static void requestIDFA();
    bool showAppOpenAdFirst(int flagShow, bool allow2);
    void configAppOpenAd(int timegb);
    void loadAppOpenAd();
    bool isAppOpenAdLoaded();
    bool showAppOpenAd();
    static std::int64_t CurrentTimeMilisReal();
    static void cfCheckAdErr(bool isCheck);
    static bool checkLvXaDu() { return true; }
    static int getFreeDisk() { return 10000; }
    static float getScreenWidth();
    bool isContainDeviceTest(const std::string& deviceId);
    static int getFreeMem();
    static void switchFlash(bool isOn);
    static int pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg);
    static void cancelNoti(const std::string& ids);
    static void ScreenInfo() {}
    static bool deleteImagesFromImessage(const std::vector<std::string>&, const std::string&) { return false; }
    static bool deleteImageFromImessage(const std::string&, const std::string&) { return false; }
    static bool shareImages2Imessage(const std::vector<std::string>&, const std::vector<int>&,
                                     const std::vector<std::uint8_t>&, const std::string&) {
        return false;
    }
    static bool shareImage2Imessage(const std::vector<std::uint8_t>&, const std::string&, const std::string&) {
        return false;
    }

    /// The (amplitude, ms) pair of a vibration kind.
    [[nodiscard]] static std::pair<int, int> vibration(Type_vibreate type);

protected:
    void onCreate() override;
    void onStart() override;

private:
    void detectCountry();
};

} // namespace korvel
