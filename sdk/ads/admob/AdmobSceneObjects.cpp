#include "sdk/ads/admob/AdmobSceneObjects.h"

#include "sdk/ads/admob/AdsAdmob.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/admob/AdsAdmobMyLow.h"
#include "sdk/ads/admob/AdsAdmobMyLowBridge.h"
#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

void addAdmobAdapters(Handle<Object> parent, AdsHelper& helper) {
    Object::create("AdsAdmobMyBridge", parent)->add<AdsAdmobMyBridge>();
    Object::create("AdsAdmobMyLowBridge", parent)->add<AdsAdmobMyLowBridge>();
    const auto adapter = [&]<class T>(const char* name, int adsType) -> T& {
        auto& added = Object::create(name, parent)->add<T>();
        added.advhelper = &helper;
        added.adsType = adsType;
        added.toTryLoad = 1;
        return added;
    };
    // The main adapter builds its tables only as type 0.
    helper.adsAdmobMy = &adapter.operator()<AdsAdmobMy>("adsAdmobMy", AdsHelper::kAdmobMy);
    helper.adsAdmobMyLower = &adapter.operator()<AdsAdmobMyLow>("adsAdmobMyLower", AdsHelper::kAdmobMyLower);
    helper.adsAdmob = &adapter.operator()<AdsAdmob>("adsAdmob", 0);
}

void resetAdmobNetwork() {
    AdsAdmobMyBridge::channel().reset();
    AdsAdmobMyLowBridge::channel().reset();
    AdsAdmobMyBridge::Instance = nullptr;
    AdsAdmobMyLowBridge::Instance = nullptr;
    AdsAdmobMy::isdoinit = true;
    AdsAdmobMyLow::isdoinit = true;
}

} // namespace korvel
