/*
 * Keeps the device's country, language and advertising id, and gives game code one place to reach
 * platform services, mostly by forwarding to GameHelperAndroid. onCreate loads stored values and
 * asks for the language; onStart then sets up ads by region and requests what is still unknown.
 * Late answers arrive as messages, replace the fields and are saved for the next start. The
 * first-open ad is chosen here too, and its callbacks remove the overlay and let time run again.
 */
#include "sdk/core/GameHelper.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Time.h"
#include "platform/io/Links.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/networks/AdsFbEcpmDF.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/GameHelperAndroid.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/ui/lang/MutilLanguage.h"

#include <fmt/core.h>

#include <array>

namespace korvel {
namespace {

constexpr std::string_view kOwnPackage = "com.velmora.doruzivudar3a";
constexpr const char* kSplashPlacement = "full_splash";

PlayerPrefsBase& prefs() {
    return PlayerPrefsBase::Instance();
}

// Neither an empty code nor the "default" placeholder counts as known; onStart then detects the
// country again.
bool isRealCountry(const std::string& code) {
    return !code.empty() && code != GameHelper::CountryDefault;
}

/// The end of a first-open ad, or a failure to show it: the overlay goes and time runs again.
void firstOpenAdEnded() {
    auto* sdk = SDKManager::Instance.tryGet();
    // Without a manager there is no overlay, pause callback or follow-up to handle, but time must
    // still run.
    if (!sdk) {
        Time::setTimeScale(1);
        return;
    }
    sdk->hideFirstAdsOverlay();
    sdk->flagTimeScale = 0;
    Time::setTimeScale(1);
    if (sdk->CBPauseGame) sdk->CBPauseGame(false);
    sdk->afterFirstOpenAd();
}

// With mediated set, the second pair of failure and close states also ends the ad; otherwise those
// two are ignored. AD_SHOW only removes the overlay, since the ad itself now covers the screen.
AdCallBack firstOpenCallback(bool mediated) {
    return [mediated](AD_State state) {
        const bool ended = state == AD_State::AD_SHOW_FAIL || state == AD_State::AD_CLOSE ||
                           (mediated && (state == AD_State::AD_SHOW_FAIL2 || state == AD_State::AD_CLOSE2));
        if (ended) {
            firstOpenAdEnded();
        } else if (state == AD_State::AD_SHOW) {
            if (auto* sdk = SDKManager::Instance.tryGet()) sdk->hideFirstAdsOverlay();
        }
    };
}

} // namespace

Handle<GameHelper> GameHelper::Instance;

// Binds the plugin's answers, then lets the first component load its state. A later duplicate
// returns before touching Instance or the stored values.
void GameHelper::onCreate() {
    onMessage("HandleGetCountryCode", [this](const std::string& text) { HandleGetCountryCode(text); });
    onMessage("HandleGetAdsIdentify", [this](const std::string& text) { HandleGetAdsIdentify(text); });
    if (Instance) return;
    Instance = this;
    deviceid = SdkPlatform::exists() ? SdkPlatform::current().device.uniqueIdentifier : std::string();
    countryCode = prefs().getString("mem_countryCode", "");
    languageCode = prefs().getString("mem_languageCode", "default");
    AdsIdentify = prefs().getString("key_ads_identify", "");
    isAlowShowAppOpenAd = true;
    // An id starting with seven zeros is treated as missing. Clearing it makes onStart ask the
    // plugin again, because its length is then below 2.
    if (AdsIdentify.starts_with("0000000"))
        AdsIdentify.clear();
    else
        Log::info("korvelsdk: GameHelper AdsIdentify=" + AdsIdentify);
    // The device's current language replaces the stored one read above.
    languageCode = toLower(GameHelperAndroid::getLanguageCode());
    Log::info("korvelsdk: GameHelper getLanguageCode=" + languageCode);
    prefs().setString("mem_languageCode", languageCode);
    // The fallback comes after saving, so an empty answer is stored as empty while the running
    // game uses "default".
    if (languageCode.empty()) languageCode = CountryDefault;
    FIRhelper::checkGroupTier(countryCode);
    MutilLanguage::Instance().initRes();
}

// A duplicate component stops at the first check, so the region setup and plugin requests are made
// for Instance alone.
void GameHelper::onStart() {
    if (Instance.tryGet() != this) return;
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->configWithRegion(false);
    if (isRealCountry(countryCode)) {
        if (auto* ads = AdsHelper::Instance.tryGet()) ads->setFbntFullECPMdefault(AdsFbEcpmDF::getDefault(countryCode));
        FIRhelper::checkGroupTier(countryCode);
        Log::info("korvelsdk: GameHelper Start countryCode=" + countryCode);
    } else {
        detectCountry();
    }
    if (AdsIdentify.size() < 2) getAdsIdentify();
}

// Asks the plugin for the country and settles the mem_dt_iam flag. The code found here is kept in
// memory only; HandleGetCountryCode is what saves one.
void GameHelper::detectCountry() {
    countryCode = toLower(GameHelperAndroid::getDetectedCountryCode());
    Log::info("korvelsdk: GameHelper getCountryCode countryCode=" + countryCode);
    // Gives 3 when nothing is stored, which leads to the plugin check below unless the country is
    // "vn".
    int flag = getFlagVn();
    if (countryCode == "vn") {
        flag = 1;
        prefs().setInt("mem_dt_iam", 1);
        // No separator before the country: the analytics dashboards key on this name.
        FIRhelper::logEvent(fmt::format("check_isvna1{}_{}", countryCode, 1));
    }
    // A flag of 1, stored earlier or just set, skips the plugin. Otherwise its answer is stored
    // and logged: country "us" with answer 0 gives the event check_isvna2us_0.
    if (flag != 1) {
        flag = GameHelperAndroid::isVn();
        prefs().setInt("mem_dt_iam", flag);
        FIRhelper::logEvent(fmt::format("check_isvna2{}_{}", countryCode, flag));
    }
    Log::info(fmt::format("korvelsdk: GameHelper getCountryCode iam={}", flag));
}

// Saves the plugin's late answer in lower case and refreshes what depends on the country.
void GameHelper::HandleGetCountryCode(const std::string& description) {
    const std::string old = countryCode;
    countryCode = toLower(description);
    Log::info("korvelsdk: GameHelper HandleGetCountryCode countryCode=" + countryCode);
    prefs().setString("mem_countryCode", countryCode);
    if (auto* analytics = FIRhelper::Instance.tryGet()) analytics->checkcounty();
    auto* ads = AdsHelper::Instance.tryGet();
    // The region setup is repeated only when the code really changed. The old value is compared
    // after lowering, so "US" over a stored "us" is no change.
    if (ads && old != countryCode) ads->configWithRegion(false);
    if (ads) ads->setFbntFullECPMdefault(AdsFbEcpmDF::getDefault(countryCode));
    FIRhelper::checkGroupTier(countryCode);
}

void GameHelper::HandleGetAdsIdentify(const std::string& description) {
    AdsIdentify = description;
    Log::info("korvelsdk: GameHelper HandleGetAdsIdentify AdsIdentify=" + AdsIdentify);
    prefs().setString("key_ads_identify", AdsIdentify);
}

int GameHelper::getFlagVn() {
    return prefs().getInt("mem_dt_iam", 3);
}

void GameHelper::getAdsIdentify() {
    Log::info("korvelsdk: GameHelper call getAdsIdentify");
    GameHelperAndroid::getAdsIdentify();
}

void GameHelper::gotoStore(const std::string& idapp) {
    Links::current().openUrl(fmt::format("market://details?id={}", idapp));
}

void GameHelper::gotoLink(const std::string& url) {
    Links::current().openUrl(url);
}

std::string GameHelper::getlinkStore() const {
    return fmt::format("market://details?id={}", kOwnPackage);
}

std::string GameHelper::getlinkHttpStore() const {
    return fmt::format("https://play.google.com/store/apps/details?id={}", kOwnPackage);
}

void GameHelper::openFanpage(const std::string& pageid) {
    Links::current().openUrl("https://www.facebook.com/" + pageid);
}

bool GameHelper::checkPackageAppIsPresent(const std::string& package) const {
    return GameHelperAndroid::checkPackageAppIsPresent(package);
}

void GameHelper::ChangeSettingVibrate(bool value) {
    prefs().setInt(KeyConfigVibrate, value ? 1 : 0);
}

// The table follows the numeric order of Type_vibreate, so a new or moved enum value needs its row
// in the same place.
std::pair<int, int> GameHelper::vibration(Type_vibreate type) {
    static constexpr std::array<std::pair<int, int>, 8> kPatterns = {{
        {100, 200}, // Vib_Max
        {-1, 70},   // Vib_Error
        {-1, 60},   // Vib_Success
        {-1, 50},   // Vib_Waring
        {70, 40},   // Vib_Light
        {85, 55},   // Vib_Medium
        {100, 70},  // Vib_Heavy
        {60, 35},   // Vib_Min, and anything else
    }};
    // The unsigned cast turns a negative value into a very large one, so a single comparison
    // catches both ends: 8 and -1 both take the last row, {60, 35}.
    const auto index = static_cast<unsigned>(type);
    return kPatterns[index < kPatterns.size() ? index : kPatterns.size() - 1];
}

void GameHelper::Vibrate(Type_vibreate type) {
    // The setting defaults to 1, so vibration is on until ChangeSettingVibrate stores 0.
    if (prefs().getInt(KeyConfigVibrate, 1) == 0) return;
    const auto [amplitude, millis] = vibration(type);
    try {
        GameHelperAndroid::Vibrate(amplitude, millis);
    } catch (const std::exception&) {
        // A phone that cannot vibrate plays on without it.
    }
}

void GameHelper::rate() {
    appReview();
}

// True means only that the call to the plugin did not throw, not that the player saw or finished a
// review.
bool GameHelper::appReview() {
    try {
        GameHelperAndroid::appReview();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Opens the consent form at most once per run, and not at all once mem_show_CMP is stored. When it
// is skipped, listeners still get an answer through engineOnNotShowCMP.
bool GameHelper::showCMP() {
    if (isShowCMP || prefs().getInt("mem_show_CMP", 0) > 0) {
        GameAdsHelperBridge::engineOnNotShowCMP();
        return false;
    }
    isShowCMP = true;
    GameHelperAndroid::showCMP(false);
    return true;
}

bool GameHelper::isRequestIDFA() {
    Log::info(
        fmt::format("korvelsdk: GameHelper requestIDFA lvshowrequest={}", prefs().getInt("lv_show_request_idfa", 0)));
    return false;
}

void GameHelper::requestIDFA() {
    prefs().setInt("lv_show_request_idfa", -1);
}

// Tries up to three sources in turn and returns whether one showed. flagShow 1 tries the lower
// AdMob interstitial and then the app-open ad, 2 puts the mediated interstitial between them, 3
// and above start with the mediated one, and 0 or less goes straight to the app-open ad.
bool GameHelper::showAppOpenAdFirst(int flagShow, bool allow2) {
    Log::info(
        fmt::format("korvelsdk: ads open GameHelper showAppOpenAdFirst isAlowShowAppOpenAd={} flagShow={} low2={}",
                    boolText(isAlowShowAppOpenAd), flagShow, boolText(allow2)));
    auto* ads = AdsHelper::Instance.tryGet();
    if (!isAlowShowAppOpenAd || !ads || ads->isShowOpenAds(true) <= 0) {
        // Any refusal here also clears the veto, so it blocks one attempt and not the next.
        isAlowShowAppOpenAd = true;
        return false;
    }
    bool shown = false;
    if (flagShow == 1 || flagShow == 2)
        if (auto* lower = ads->adsAdmobMyLower().tryGet())
            shown = lower->showFull(kSplashPlacement, 0, false, firstOpenCallback(false));
    // Whatever showed in the step above is the first-open ad; nothing goes on top of it.
    if (shown) return true;
    // The fourth argument is flagShow less 3: 2 passes -1, 3 passes 0 and 4 passes 1.
    if (flagShow > 1 && ads->showFull(kSplashPlacement, GameRes::GetLevel(Level_type::Common), 0, flagShow - 3, 0,
                                      false, false, false, firstOpenCallback(true), false, allow2))
        return true;
    // Must be set before the plugin shows its ad, since GameAdsHelperBridge reads currPlacement
    // when it reports that ad's events.
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->currPlacement = kSplashPlacement;
    const bool opened = GameHelperAndroid::showAppOpenAd();
    // The plugin's ad covers the screen itself; the blocking overlay must not stay behind it.
    if (opened)
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->hideFirstAdsOverlay();
    return opened;
}

void GameHelper::configAppOpenAd(int timegb) {
    GameHelperAndroid::configAppOpenAd(timegb, 0);
}

// Without an AdsHelper the plugin is called with an empty ad unit id.
void GameHelper::loadAppOpenAd() {
    const auto* ads = AdsHelper::Instance.tryGet();
    GameHelperAndroid::loadAppOpenAd(ads ? ads->OpenAdIdAndroid() : std::string());
}

bool GameHelper::isAppOpenAdLoaded() {
    return GameHelperAndroid::isAppOpenAdLoaded();
}

bool GameHelper::showAppOpenAd() {
    return GameHelperAndroid::showAppOpenAd();
}

std::int64_t GameHelper::CurrentTimeMilisReal() {
    return GameHelperAndroid::CurrentTimeMilisReal();
}

void GameHelper::cfCheckAdErr(bool isCheck) {
    GameHelperAndroid::cfCheckAdErr(isCheck);
}

// Gives 0 when no platform exists, so callers that divide by the width must check it.
float GameHelper::getScreenWidth() {
    return SdkPlatform::exists() ? static_cast<float>(SdkPlatform::current().device.screenWidth) : 0.0f;
}

bool GameHelper::isContainDeviceTest(const std::string& deviceId) {
    return GameHelperAndroid::isContainDeviceTest(deviceId);
}

int GameHelper::getFreeMem() {
    return GameHelperAndroid::getFreeMem();
}

void GameHelper::switchFlash(bool isOn) {
    GameHelperAndroid::switchFlash(isOn);
}

int GameHelper::pushNotify(int timeFireInseconds, const std::string& title, const std::string& msg) {
    Log::info(fmt::format("korvelsdk: GameHelper pushNotify when={}, title={}, msg={}", timeFireInseconds, title, msg));
    return GameHelperAndroid::pushNotify(timeFireInseconds, title, msg);
}

void GameHelper::cancelNoti(const std::string& ids) {
    Log::info("korvelsdk: GameHelper cancelNoti idsNoti=" + ids);
    GameHelperAndroid::cancelNoti(ids);
}

} // namespace korvel
