#pragma once
// The utility plugin's legacy AdMob native proxy, kept beside the live adapter of the same short name. It makes no
// Java object and its commands do nothing; only its listener events remain. Nothing creates one.

#include "sdk/ads/networks/dormant/LegacyNativeProxy.h"

#include <string>
#include <string_view>

namespace korvel::android {

class AdsAdmobMy final : public LegacyNativeProxy<AdsAdmobMy> {
public:
    static constexpr std::string_view AdsAdmobMyName = "korvel.plugin.util.AdsAdmobMy";
    static constexpr std::string_view IFAdsAdmobMyName = "korvel.plugin.util.IFAdsAdmobMy";

    AdsAdmobMy() : LegacyNativeProxy(IFAdsAdmobMyName) {}
    ~AdsAdmobMy() override { disconnect(); }

    void showNative(const std::string& /*nativeId*/, float /*x*/, float /*y*/, float /*w*/, float /*h*/) {}
    void hideNative() {}
};

} // namespace korvel::android
