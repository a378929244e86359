#include "sdk/ads/networks/dormant/MyAdsFb.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"

namespace korvel {

MyAdsFb::MyAdsFb() : JavaProxy(std::string(IFMyAdsFbName)) {
    Log::info("korvelsdk: MyAdsFb 1");
    JavaObject activity = JavaRuntime::currentActivity();
    myAdsFb = JavaClass(MyAdsFbName).newObject(activity, static_cast<const JavaProxy&>(*this));
    Log::info("korvelsdk: MyAdsFb 2");
}

MyAdsFb::~MyAdsFb() {
    disconnect();
}

void MyAdsFb::showNative(const std::string& nativeId, float x, float y, float w, float h) {
    myAdsFb.call("showNative", nativeId, x, y, w, h);
}

void MyAdsFb::hideNative() {
    myAdsFb.call("hideNative");
}

JavaValue MyAdsFb::invoke(std::string_view method, const JavaArgs& args) {
    // The error text of a failed load is not passed on.
    if (method == "onNativeLoaded") {
        if (HandleOnNativeLoaded) HandleOnNativeLoaded(*this);
        return {};
    }
    if (method == "onNativeLoadFail") {
        if (HandleOnNativeLoadFail) HandleOnNativeLoadFail(*this);
        return {};
    }
    return JavaProxy::invoke(method, args);
}

} // namespace korvel
