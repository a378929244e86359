/*
 * Forwards the services' calls to singletons and platform objects, looking each one up again on
 * every call. Most calls fetch the instance with tryGet and either pass the value on or fall back
 * to an empty, null or fixed answer. No pointer is kept between calls, so an object may appear or
 * go away at any time, but a value pushed while its object is absent is not queued here. Device
 * calls that can throw are caught in place, so their failure does not end the caller's work.
 */
#include "sdk/services/ServiceLinks.h"

#include "platform/core/Encoding.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "platform/io/Services.h"
#include "platform/scene/Engine.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyLow.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/inscene/AdAudioHelper.h"
#include "sdk/ads/inscene/AdCanvasHelper.h"
#include "sdk/ads/inscene/DormantAdCanvas.h"
#include "sdk/ads/networks/facebook/AdsAFbMy.h"
#include "sdk/ads/networks/max/AdsMaxMy.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/GameRes.h"
#include "sdk/core/PlayerPrefsUtil.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

// The empty optional keeps "no manager" apart from a real day 0.
std::optional<int> ServiceLinks::activeDay() {
    if (auto* sdk = SDKManager::Instance.tryGet()) return sdk->activeDay();
    return std::nullopt;
}

int ServiceLinks::flagVn() {
    return GameHelper::getFlagVn();
}

bool ServiceLinks::gameHelperExists() {
    return GameHelper::Instance.valid();
}

// An empty text can mean either that the helper is absent or that its field is still empty;
// callers cannot tell the two apart. The same holds for the next three getters.
std::string ServiceLinks::countryCode() {
    auto* helper = GameHelper::Instance.tryGet();
    return helper ? helper->countryCode : std::string();
}

std::string ServiceLinks::deviceId() {
    auto* helper = GameHelper::Instance.tryGet();
    return helper ? helper->deviceid : std::string();
}

std::string ServiceLinks::advertisingId() {
    auto* helper = GameHelper::Instance.tryGet();
    return helper ? helper->AdsIdentify : std::string();
}

std::string ServiceLinks::languageCode() {
    auto* helper = GameHelper::Instance.tryGet();
    return helper ? helper->languageCode : std::string();
}

std::int64_t ServiceLinks::realTimeMillis() {
    // Without the plugin's answer the system clock stands in for its real time.
    try {
        const std::int64_t real = GameHelper::CurrentTimeMilisReal();
        // Zero or a negative time counts as no answer and falls through to the system clock, just
        // as an exception does.
        if (real > 0) return real;
    } catch (const std::exception&) {
    }
    return SdkUtil::CurrentTimeMilis();
}

std::int64_t ServiceLinks::unixMillis() {
    return SdkUtil::CurrentTimeMilis();
}

int ServiceLinks::utcOffsetSeconds(std::int64_t unixMillis) {
    // The platform clock is asked first and the engine's clock second. With neither, the offset is
    // 0, so local time equals UTC.
    if (SdkPlatform::exists() && SdkPlatform::current().clock)
        return SdkPlatform::current().clock->utcOffsetSeconds(unixMillis);
    if (Engine::exists()) return Engine::current().clock().utcOffsetSeconds(unixMillis);
    return 0;
}

int ServiceLinks::androidApiLevel() {
    // A level that cannot be read counts as 0: no run-time permissions to ask for.
    try {
        return SdkUtil::getAndroidBuildVersion();
    } catch (const std::exception&) {
        return 0;
    }
}

namespace {
// Returns a pointer into the manager so that the getter and the setter share one mapping from
// field to member. A new enumerator needs a case here, or it would read and write mediaSource.
std::string* attributionMember(SDKManager& sdk, AttributionField field) {
    switch (field) {
    case AttributionField::MediaSource: return &sdk.mediaSource;
    case AttributionField::MediaCampain: return &sdk.mediaCampain;
    case AttributionField::AfAdset: return &sdk.afAdset;
    case AttributionField::AfAd: return &sdk.afAd;
    case AttributionField::AfAdId: return &sdk.afAdId;
    }
    // Reached only by a value outside the listed cases; it keeps the result non-null, because both
    // callers dereference it without a test.
    return &sdk.mediaSource;
}
} // namespace

// The text is copied out, so it stays valid if the manager goes away. An empty optional means no
// manager, while an empty string is a field that holds no text.
std::optional<std::string> ServiceLinks::attribution(AttributionField field) {
    if (auto* sdk = SDKManager::Instance.tryGet()) return *attributionMember(*sdk, field);
    return std::nullopt;
}

void ServiceLinks::setAttribution(AttributionField field, const std::string& value) {
    if (auto* sdk = SDKManager::Instance.tryGet()) *attributionMember(*sdk, field) = value;
}

int ServiceLinks::levelCommon() {
    return GameRes::LevelCommon();
}

std::string ServiceLinks::playerId() {
    return PlayerPrefsUtil::PlayerId;
}

void ServiceLinks::updateTimeSplash(int seconds) {
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->updateTimeSplash(seconds);
}

void ServiceLinks::showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                              const std::string& title, const std::string& des) {
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->showUpdate(verup, status, gameid, link, title, des);
}

void ServiceLinks::cfCheckAdErr(bool on) {
    // Without the plugin the setting waits in its stored copy; the parse goes on.
    try {
        GameHelper::cfCheckAdErr(on);
    } catch (const std::exception& error) {
        Log::info(std::string("korvelsdk: fir cfCheckAdErr ex=") + error.what());
    }
}

void ServiceLinks::parserPromo(const std::string& remoteText) {
    if (auto* fir = FIRhelper::Instance.tryGet()) fir->parserPromo(remoteText);
}
void ServiceLinks::parserMoregame(const std::string& remoteText) {
    if (auto* fir = FIRhelper::Instance.tryGet()) fir->parserMoregame(remoteText);
}
void ServiceLinks::checkOvertimePromoClick() {
    if (auto* fir = FIRhelper::Instance.tryGet()) fir->checkOvertimePromoClick();
}

HttpClient* ServiceLinks::http() {
    return Services::current().http;
}

DataFolder* ServiceLinks::dataFolder() {
    return Services::current().dataFolder;
}

std::string ServiceLinks::cacheFileName(const std::string& url, int typeData) {
    // Base64 output can contain "/", which would split the file name into folders, so it is
    // replaced by "_".
    const auto encode = [](std::string_view text) { return replaceAll(base64Encode(text), "/", "_"); };
    const auto dot = url.rfind('.');
    if (dot != std::string::npos) {
        // The length includes the dot, so endings of two to four characters after it are kept. For
        // "a.png" the dot is at 1 and the ending is 4 long: only "a" is encoded and ".png" is put
        // back unchanged.
        const auto ending = url.size() - dot;
        if (ending >= 3 && ending <= 5) return encode(std::string_view(url).substr(0, dot)) + url.substr(dot);
    }
    // Without a dot, or with an ending outside 3 to 5, the whole address is encoded. An address
    // ending in ".png?v=2" has an ending of 8 and lands here. Only on this path does typeData
    // matter; a kept extension wins over it.
    return encode(url) + (typeData == 0 ? ".txt" : typeData == 1 ? ".jpg" : ".dat");
}

// Only requests the quit from the engine; without an engine the call does nothing.
void ServiceLinks::stopGame() {
    if (Engine::exists()) Engine::current().requestQuit();
}

bool ServiceLinks::adsExists() {
    return AdsHelper::Instance.valid();
}

void ServiceLinks::dropAds() {
    AdsHelper::forgetCurrent();
}

// The pointer leads into the controller's own configuration, so writes take effect there directly.
// Fetch it anew for each use rather than storing it, since it is only as good as the controller.
ObjectAdsCf* ServiceLinks::editConfig() {
    auto* ads = AdsHelper::Instance.tryGet();
    return ads ? &ads->editConfig() : nullptr;
}

std::vector<RegionWaitEntry>* ServiceLinks::regionWait(bool create) {
    auto* ads = AdsHelper::Instance.tryGet();
    return ads ? ads->parkedRegions(create) : nullptr;
}

std::optional<int> ServiceLinks::statusLogicIron() {
    auto* ads = AdsHelper::Instance.tryGet();
    return ads ? std::optional<int>(ads->statusLogicIron()) : std::nullopt;
}

void ServiceLinks::setStatusLogicIron(int value) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->setStatusLogicIron(value);
}

void ServiceLinks::setIsNewlogFirtOpen(int value) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->setIsNewlogFirtOpen(value);
}

void ServiceLinks::setUseNativeCollapse(int value) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->setUseNativeCollapse(value);
}

void ServiceLinks::setIsNtclCloseWhenClick(int value) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->setIsNtclCloseWhenClick(value);
}

void ServiceLinks::setIsApplyLogicSkip(int value) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->setIsApplyLogicSkip(value);
}

int ServiceLinks::isApplyLogicSkip() {
    auto* ads = AdsHelper::Instance.tryGet();
    // The answer without a controller is 3, not 0, so a caller that must know whether one exists
    // has to ask adsExists.
    return ads ? ads->isApplyLogicSkip() : 3;
}

void ServiceLinks::configWithRegion(bool isRemote) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->configWithRegion(isRemote);
}

void ServiceLinks::parserConfigAdsPlacement(const std::string& text) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->parserConfigAdsPlacement(text);
}

void ServiceLinks::checkCampain(bool changed) {
    if (auto* ads = AdsHelper::Instance.tryGet()) ads->checkCampain(changed);
}

// The enumerator's number is itself the registry key, so changing a value in AdapterKey changes
// which adapter is looked up here and in setAdId.
bool ServiceLinks::adapterRegistered(AdapterKey key) {
    auto* ads = AdsHelper::Instance.tryGet();
    return ads && ads->getAdapter(static_cast<int>(key));
}

bool ServiceLinks::setAdId(AdapterKey key, AdIdKind kind, const std::string& id) {
    auto* ads = AdsHelper::Instance.tryGet();
    auto* adapter = ads ? ads->getAdapter(static_cast<int>(key)) : nullptr;
    // A missing controller and an unregistered adapter both give false, which tells the caller
    // that the id was not delivered. True means an adapter was found.
    if (!adapter) return false;
    switch (kind) {
    case AdIdKind::Banner: adapter->setBannerId(id); break;
    case AdIdKind::Full: adapter->setFullId(id); break;
    case AdIdKind::Gift: adapter->setGiftId(id); break;
    }
    return true;
}

// The network adapters do not exist in this build yet; their settings reach them through the stored copies when
// they start.
void ServiceLinks::admobSetCfNtFull(const std::string&) {}
void ServiceLinks::admobSetCfNtdayClick(const std::string&) {}
// The setter is static, so it needs no adapter object; the test on the controller's adsAdmobMy
// decides whether the text is passed on at all.
void ServiceLinks::admobSetCfNtFullFbExcluse(const std::string& text) {
    auto* ads = AdsHelper::Instance.tryGet();
    if (ads && ads->adsAdmobMy()) AdsAdmobMy::setCfNtFullFbExcluse(text);
}
void ServiceLinks::admobSetCfNtClFbExcluse(const std::string&) {}
void ServiceLinks::admobSetTypeBnnt(int) {}
void ServiceLinks::admobSetCfNtCl(const std::string&) {}
void ServiceLinks::admobTargetTing(const std::string&) {}

namespace {
// Finds an adapter by its concrete type through one of the controller's getters, passed as a
// member pointer. The result is null for a missing controller, an empty handle or an adapter of
// another class, so callers need a single test.
template <class T>
T* adapterOf(const Handle<AdsBase>& (AdsHelper::*slot)() const) {
    auto* ads = AdsHelper::Instance.tryGet();
    // The parentheses around ads->*slot are required because the call operator binds more tightly.
    // A null from tryGet passes through dynamic_cast as null.
    return ads ? dynamic_cast<T*>((ads->*slot)().tryGet()) : nullptr;
}
} // namespace

void ServiceLinks::maxSetCfNtFull(const std::string& text) {
    if (auto* max = adapterOf<AdsMaxMy>(&AdsHelper::adsApplovinMaxMy)) max->setCfNtFull(text);
}
void ServiceLinks::fbSetCfNtFull(const std::string& text) {
    if (auto* fb = adapterOf<AdsAFbMy>(&AdsHelper::adsFb)) fb->setCfNtFull(text);
}
void ServiceLinks::fbSetCfNtFullFbExcluse(const std::string& text) {
    if (auto* fb = adapterOf<AdsAFbMy>(&AdsHelper::adsFb)) fb->setCfNtFullFbExcluse(text);
}
// This writes a static member of the adapter class, so the value is stored even while no such
// adapter exists, unlike the other Facebook setters here.
void ServiceLinks::fbSetPerPost(float value) {
    AdsAFbMy::FbPerPost = value;
}
void ServiceLinks::admobLowInitIdLow(const std::string& text) {
    if (auto* low = adapterOf<AdsAdmobMyLow>(&AdsHelper::adsAdmobMyLower)) low->initIdLow(text);
}

bool ServiceLinks::adCanvasExists() {
    return AdCanvasHelper::Instance.valid();
}
void ServiceLinks::adCanvasConfigDefault() {
    if (auto* manager = AdCanvasHelper::Instance.tryGet()) manager->configDefault();
}
void ServiceLinks::adCanvasInitList(const std::string& text) {
    if (auto* manager = AdCanvasHelper::Instance.tryGet()) manager->initListAdcanvas(text);
}
// Assigns the manager's field directly, so the value applies to whatever reads it next; with no
// manager it is dropped.
void ServiceLinks::adAudioSetCountShow(int value) {
    if (auto* manager = AdAudioHelper::Instance.tryGet()) manager->CfCountShowAudioMob = value;
}
void ServiceLinks::adAudioInitList(const std::string& text) {
    if (auto* manager = AdAudioHelper::Instance.tryGet()) manager->initListAdAu(text);
}
void ServiceLinks::googleInitListIds(const std::string& text) {
    if (auto* google = GoogleHelper::Instance.tryGet()) google->initListIds(text);
}

} // namespace korvel
