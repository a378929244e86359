/*
 * Turns four plugin messages into class-wide events, and lets the Android target raise the same
 * events while a bridge instance is registered.
 */
#include "sdk/ads/networks/dormant/MyAdsOpenBridge.h"

#include "platform/core/Text.h"
#include "platform/scene/Object.h"

namespace korvel {

void MyAdsOpenBridge::onCreate() {
    // The first component keeps the role; a later one returns before it renames its object or
    // registers message handlers.
    if (Instance) return;
    Instance = this;
    object().setName("MyAdsOpenBridge");
    // The plugin's messages carry a description that nothing reads.
    onMessage("iOSCBLoaded", [](const std::string&) { CBLoaded(); });
    onMessage("iOSCBLoadFail", [](const std::string& err) { CBLoadFail(err); });
    onMessage("iOSCBOpen", [](const std::string&) { CBOpen(); });
    onMessage("iOSCBClose", [](const std::string&) { CBClose(); });
}

void MyAdsOpenBridge::load(const std::string& path, bool /*isCache*/) {
    // Four characters such as "abcd" raise the failure at once, while five such as "abcde" pass
    // and raise nothing here.
    if (charCount(path) <= 4) CBLoadFail("Path not correct");
}

void MyAdsOpenAndroid::onLoaded() const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBLoaded();
}
void MyAdsOpenAndroid::onLoadFail(const std::string& err) const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBLoadFail(err);
}
void MyAdsOpenAndroid::onStart() const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBOpen();
}
void MyAdsOpenAndroid::onClose() const {
    if (MyAdsOpenBridge::Instance) MyAdsOpenBridge::CBClose();
}

} // namespace korvel
