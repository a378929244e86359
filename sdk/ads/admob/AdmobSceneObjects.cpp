/*
 * Creates the two bridge objects and the three adapters under one parent, then files each adapter
 * in its slot on the helper. The bridges' channels and Instance pointers and the adapters'
 * isdoinit flags are static, so they outlive the scene; the reset is registered before anything is
 * created.
 */
#include "sdk/ads/admob/AdmobSceneObjects.h"

#include "platform/core/ProcessState.h"
#include "sdk/ads/admob/AdsAdmob.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/admob/AdsAdmobMyLow.h"
#include "sdk/ads/admob/AdsAdmobMyLowBridge.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/AdsSceneObject.h"

namespace korvel {

void addAdmobAdapters(Handle<Object> parent, AdsHelper& helper) {
    ProcessState::atTeardown(&resetAdmobNetwork);
    Object::create("AdsAdmobMyBridge", parent)->add<AdsAdmobMyBridge>();
    Object::create("AdsAdmobMyLowBridge", parent)->add<AdsAdmobMyLowBridge>();
    // The main adapter builds its tables only as type 0.
    using Slot = AdsHelper::AdapterSlot;
    helper.setAdapter(Slot::AdmobMy, &addAdapter<AdsAdmobMy>(parent, helper, "adsAdmobMy", AdsHelper::kAdmobMy));
    helper.setAdapter(Slot::AdmobMyLower,
                      &addAdapter<AdsAdmobMyLow>(parent, helper, "adsAdmobMyLower", AdsHelper::kAdmobMyLower));
    helper.setAdapter(Slot::Admob, &addAdapter<AdsAdmob>(parent, helper, "adsAdmob", 0));
}

void resetAdmobNetwork() {
    AdsAdmobMyBridge::channel().reset();
    AdsAdmobMyLowBridge::channel().reset();
    AdsAdmobMyBridge::Instance = nullptr;
    AdsAdmobMyLowBridge::Instance = nullptr;
    // InitAds of AdsAdmobMy clears this flag after its first build. Without setting it back to
    // true, an adapter made after a restart would return early and keep empty tables.
    AdsAdmobMy::isdoinit = true;
    AdsAdmobMyLow::isdoinit = true;
}

} // namespace korvel
