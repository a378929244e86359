#pragma once
// A legacy proxy for a native ad of the makers' utility plugin. Nothing creates one; it is kept for builds that
// still show that ad.

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"

#include <functional>
#include <string_view>

namespace korvel {

class MyAdsFb final : public JavaProxy {
public:
    static constexpr std::string_view MyAdsFbName = "korvel.plugin.util.MyAdsFb";
    static constexpr std::string_view IFMyAdsFbName = "korvel.plugin.util.IFMyAdsFb";

    /// Handlers get the proxy that raised them; they run on the plugin's thread.
    std::function<void(MyAdsFb&)> HandleOnNativeLoaded;
    std::function<void(MyAdsFb&)> HandleOnNativeLoadFail;

    MyAdsFb();
    ~MyAdsFb() override;

    void showNative(const std::string& nativeId, float x, float y, float w, float h);
    void hideNative();

    JavaValue invoke(std::string_view method, const JavaArgs& args) override;

private:
    JavaObject myAdsFb;
};

} // namespace korvel
