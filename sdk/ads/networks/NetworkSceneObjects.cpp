/*
 * Reads which ad networks are switched on, builds their scene objects and plugs them into the ads
 * helper. NetworkSettings::from() turns the settings into flags and texts through two tables, and
 * addNetworkAdapters() then creates an adapter for each flag that is set. Networks with a bridge
 * get its object first. resetNetworks() is registered for process teardown and clears the
 * class-wide state that outlives those objects.
 */
#include "sdk/ads/networks/NetworkSceneObjects.h"

#include "platform/core/FieldTable.h"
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

namespace {
using N = NetworkSettings;
// The word in "adNetworks" that turns each network on.
const KeyField<N, bool> kNetworkWords[] = {
    {"levelplay", &N::levelPlay}, {"facebook", &N::facebook},       {"max", &N::max},     {"mytarget", &N::myTarget},
    {"yandex", &N::yandex},       {"maxdisabled", &N::maxDisabled}, {"topon", &N::topon},
};
// The keys are the names looked up in the settings; a new text setting needs a row here as well as
// its member.
const KeyField<N, std::string> kNetworkTexts[] = {
    {"levelPlayAppKey", &N::levelPlayAppKey},
    {"levelPlayBannerIds", &N::levelPlayBannerIds},
    {"levelPlayFullIds", &N::levelPlayFullIds},
    {"levelPlayGiftIds", &N::levelPlayGiftIds},
    {"facebookNativeFullIds", &N::facebookNativeFullIds},
    {"maxOpenAdIds", &N::maxOpenAdIds},
    {"maxNativeFullIds", &N::maxNativeFullIds},
    {"maxTestDevice", &N::maxTestDevice},
    {"toponAppKey", &N::toponAppKey},
    {"toponSplashId", &N::toponSplashId},
};
} // namespace

// Words are matched after trimming, in any order, and case matters. "levelplay, max,,foo" turns on
// levelPlay and max: the empty piece is dropped, and "foo" matches no row and is ignored.
NetworkSettings NetworkSettings::from(const Settings& settings) {
    NetworkSettings out;
    const auto names = split(settings.getString("adNetworks"), ',', SplitMode::DropEmpty);
    readFields(out, kNetworkWords, [&](const auto& field) {
        return std::any_of(names.begin(), names.end(), [&](const std::string& n) { return trim(n) == field.key; });
    });
    readFields(out, kNetworkTexts, [&](const auto& field) { return settings.getString(field.key); });
    return out;
}

// Each network is independent, so several can be on at once; "max" and "maxdisabled" fill
// different slots. Where an adapter takes ids, they are written before setAdapter() places it in
// its slot.
void addNetworkAdapters(Handle<Object> parent, AdsHelper& helper, const NetworkSettings& settings) {
    // Registered before anything is created, and even when no network is on.
    ProcessState::atTeardown(&resetNetworks);
    // T appears only in the return type and cannot be deduced from the arguments, hence the
    // explicit operator()<T> in the calls below.
    const auto adapter = [&]<class T>(const char* name, int adsType) -> T& {
        return addAdapter<T>(parent, helper, name, adsType);
    };
    using Slot = AdsHelper::AdapterSlot;
    if (settings.levelPlay) {
        auto& iron = adapter.operator()<AdsIron>("adsIron", AdsHelper::kIron);
        iron.android_app_id = settings.levelPlayAppKey;
        iron.android_bn_id = settings.levelPlayBannerIds;
        iron.android_full_id = settings.levelPlayFullIds;
        iron.android_gift_id = settings.levelPlayGiftIds;
        helper.setAdapter(Slot::Iron, &iron);
    }
    if (settings.facebook) {
        // The bridge object is created before the adapter, so it already exists when the adapter
        // is added; the other bridged networks keep the same order.
        Object::create("AdsFbMyBridge", parent)->add<AdsFbMyBridge>();
        auto& fb = adapter.operator()<AdsAFbMy>("adsFb", AdsHelper::kFb);
        fb.android_native_full_id = settings.facebookNativeFullIds;
        helper.setAdapter(Slot::Fb, &fb);
    }
    if (settings.max) {
        Object::create("AdsMaxMyBridge", parent)->add<AdsMaxMyBridge>();
        auto& max = adapter.operator()<AdsMaxMy>("adsApplovinMaxMy", AdsHelper::kApplovinMaxMy);
        max.android_native_id = settings.maxOpenAdIds;
        max.android_native_full_id = settings.maxNativeFullIds;
        max.testDevices = settings.maxTestDevice;
        helper.setAdapter(Slot::ApplovinMaxMy, &max);
    }
    if (settings.myTarget) {
        Object::create("AdsMyTargetBridge", parent)->add<AdsMyTargetBridge>();
        helper.setAdapter(Slot::MyTarget, &adapter.operator()<AdsMyTarget>("adsMyTarget", AdsHelper::kMyTarget));
    }
    if (settings.yandex) {
        Object::create("AdsMyYandexBridge", parent)->add<AdsMyYandexBridge>();
        helper.setAdapter(Slot::MyYandex, &adapter.operator()<AdsMyYandex>("adsMyYandex", AdsHelper::kMyYandex));
    }
    if (settings.maxDisabled)
        helper.setAdapter(Slot::ApplovinMax, &adapter.operator()<AdsMax>("adsApplovinMax", AdsHelper::kApplovinMax));
    if (settings.topon) {
        auto& topon = adapter.operator()<AdsToponMe>("adsToponMe", AdsHelper::kToponMe);
        topon.appkey = settings.toponAppKey;
        topon.splashAdId = settings.toponSplashId;
        helper.setAdapter(Slot::ToponMe, &topon);
    }
}

// Channels, Instance pointers and isdoinit flags belong to the classes, not to scene objects, so
// destroying the scene does not clear them. Without this, a later start in the same process would
// begin with the previous run's state. A new bridge needs both its channel and its Instance reset
// here.
void resetNetworks() {
    AdsFbMyBridge::channel().reset();
    AdsMaxMyBridge::channel().reset();
    AdsMyTargetBridge::channel().reset();
    AdsMyYandexBridge::channel().reset();
    AdsFbMyBridge::Instance = nullptr;
    AdsMaxMyBridge::Instance = nullptr;
    AdsMyTargetBridge::Instance = nullptr;
    AdsMyYandexBridge::Instance = nullptr;
    // Back to true, so that a value left by the previous run does not carry over.
    AdsAFbMy::isdoinit = true;
    AdsMaxMy::isdoinit = true;
    AdsIron::resetProcess();
}

} // namespace korvel
