#pragma once
// A legacy proxy for a native ad of the makers' utility plugin. Nothing creates one; it is kept for builds that
// still show that ad.

#include "platform/java/JavaObject.h"
#include "sdk/ads/networks/dormant/LegacyNativeProxy.h"

#include <string_view>

namespace korvel {

class MyAdsFb final : public LegacyNativeProxy<MyAdsFb> {
public:
    static constexpr std::string_view MyAdsFbName = "korvel.plugin.util.MyAdsFb";
    static constexpr std::string_view IFMyAdsFbName = "korvel.plugin.util.IFMyAdsFb";

    MyAdsFb();
    ~MyAdsFb() override;

    void showNative(const std::string& nativeId, float x, float y, float w, float h);
    void hideNative();

private:
    JavaObject myAdsFb;
};

} // namespace korvel
