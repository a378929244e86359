#include "sdk/ads/networks/NetworkSceneObjects.h"

#include "platform/core/ProcessState.h"
#include "platform/core/Text.h"
#include "platform/io/Settings.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/AdsSceneObject.h"
#include "sdk/ads/networks/facebook/AdsAFbMy.h"
#include "sdk/ads/networks/facebook/AdsFbMyBridge.h"
#include "sdk/ads/networks/levelplay/AdsIron.h"
#include "sdk/ads/networks/max/AdsMaxMy.h"
#include "sdk/ads/networks/max/AdsMaxMyBridge.h"
#include "sdk/ads/networks/mynetwork/AdsMyNetwork.h"
#include "sdk/ads/networks/mynetwork/AdsMyTargetBridge.h"
#include "sdk/ads/networks/refusing/AdsMax.h"

#include <algorithm>

namespace korvel {

NetworkSettings NetworkSettings::from(const Settings& settings) {
    NetworkSettings out;
    const auto names = split(settings.getString("adNetworks"), ',', SplitMode::DropEmpty);
    const auto has = [&](std::string_view name) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return trim(n) == name; });
    };
    out.levelPlay = has("levelplay");
    out.facebook = has("facebook");
    out.max = has("max");
    out.myTarget = has("mytarget");
    out.yandex = has("yandex");
    out.maxDisabled = has("maxdisabled");
    out.topon = has("topon");
    out.levelPlayAppKey = settings.getString("levelPlayAppKey");
    out.levelPlayBannerIds = settings.getString("levelPlayBannerIds");
    out.levelPlayFullIds = settings.getString("levelPlayFullIds");
    out.levelPlayGiftIds = settings.getString("levelPlayGiftIds");
    out.facebookNativeFullIds = settings.getString("facebookNativeFullIds");
    out.maxOpenAdIds = settings.getString("maxOpenAdIds");
    out.maxNativeFullIds = settings.getString("maxNativeFullIds");
    out.maxTestDevice = settings.getString("maxTestDevice");
    out.toponAppKey = settings.getString("toponAppKey");
    out.toponSplashId = settings.getString("toponSplashId");
    return out;
}

void addNetworkAdapters(Handle<Object> parent, AdsHelper& helper, const NetworkSettings& settings) {
    ProcessState::atTeardown(&resetNetworks);
    const auto adapter = [&]<class T>(const char* name, int adsType) -> T& {
        return addAdapter<T>(parent, helper, name, adsType);
    };
    if (settings.levelPlay) {
        auto& iron = adapter.operator()<AdsIron>("adsIron", AdsHelper::kIron);
        iron.android_app_id = settings.levelPlayAppKey;
        iron.android_bn_id = settings.levelPlayBannerIds;
        iron.android_full_id = settings.levelPlayFullIds;
        iron.android_gift_id = settings.levelPlayGiftIds;
        helper.adsIron = &iron;
    }
    if (settings.facebook) {
        Object::create("AdsFbMyBridge", parent)->add<AdsFbMyBridge>();
        auto& fb = adapter.operator()<AdsAFbMy>("adsFb", AdsHelper::kFb);
        fb.android_native_full_id = settings.facebookNativeFullIds;
        helper.adsFb = &fb;
    }
    if (settings.max) {
        Object::create("AdsMaxMyBridge", parent)->add<AdsMaxMyBridge>();
        auto& max = adapter.operator()<AdsMaxMy>("adsApplovinMaxMy", AdsHelper::kApplovinMaxMy);
        max.android_native_id = settings.maxOpenAdIds;
        max.android_native_full_id = settings.maxNativeFullIds;
        max.testDevices = settings.maxTestDevice;
        helper.adsApplovinMaxMy = &max;
    }
    if (settings.myTarget) {
        Object::create("AdsMyTargetBridge", parent)->add<AdsMyTargetBridge>();
        helper.adsMyTarget = &adapter.operator()<AdsMyTarget>("adsMyTarget", AdsHelper::kMyTarget);
    }
    if (settings.yandex) {
        Object::create("AdsMyYandexBridge", parent)->add<AdsMyYandexBridge>();
        helper.adsMyYandex = &adapter.operator()<AdsMyYandex>("adsMyYandex", AdsHelper::kMyYandex);
    }
    if (settings.maxDisabled)
        helper.adsApplovinMax = &adapter.operator()<AdsMax>("adsApplovinMax", AdsHelper::kApplovinMax);
    if (settings.topon) {
        auto& topon = adapter.operator()<AdsToponMe>("adsToponMe", AdsHelper::kToponMe);
        topon.appkey = settings.toponAppKey;
        topon.splashAdId = settings.toponSplashId;
        helper.adsToponMe = &topon;
    }
}

void resetNetworks() {
    AdsFbMyBridge::channel().reset();
    AdsMaxMyBridge::channel().reset();
    AdsMyTargetBridge::channel().reset();
    AdsMyYandexBridge::channel().reset();
    AdsFbMyBridge::Instance = nullptr;
    AdsMaxMyBridge::Instance = nullptr;
    AdsMyTargetBridge::Instance = nullptr;
    AdsMyYandexBridge::Instance = nullptr;
    AdsAFbMy::isdoinit = true;
    AdsMaxMy::isdoinit = true;
    AdsIron::resetProcess();
}

} // namespace korvel
