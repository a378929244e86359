/*
 * Forwards show and hide requests to a Java object that is created with this proxy as its
 * listener, so load results come back through the handlers of the base class.
 */
#include "sdk/ads/networks/dormant/MyAdsFb.h"

#include "platform/core/Log.h"
#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"

namespace korvel {

MyAdsFb::MyAdsFb() : LegacyNativeProxy(IFMyAdsFbName) {
    Log::info("korvelsdk: MyAdsFb 1");
    JavaObject activity = JavaRuntime::currentActivity();
    myAdsFb = JavaClass(MyAdsFbName).newObject(activity, static_cast<const JavaProxy&>(*this));
    Log::info("korvelsdk: MyAdsFb 2");
}

MyAdsFb::~MyAdsFb() {
    // Disconnects while the handlers and the Java object still exist; members and bases are
    // destroyed after this body.
    disconnect();
}

void MyAdsFb::showNative(const std::string& nativeId, float x, float y, float w, float h) {
    myAdsFb.call("showNative", nativeId, x, y, w, h);
}

void MyAdsFb::hideNative() {
    myAdsFb.call("hideNative");
}

} // namespace korvel
