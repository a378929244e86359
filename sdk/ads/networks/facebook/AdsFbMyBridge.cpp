/*
 * Turns each typed call into a named command on the bridge's channel. Settings and loads are sent,
 * while shows are asked because their caller needs the plugin's answer. The command names and the
 * order of the arguments must match the plugin's methods.
 */
#include "sdk/ads/networks/facebook/AdsFbMyBridge.h"

namespace korvel {

void AdsFbMyBridge::Initialize() {
    channel().send("Initialize");
}
void AdsFbMyBridge::setLog(bool isLog) {
    channel().send("setLog", isLog);
}
void AdsFbMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The sixth number travels as a flag: 2 becomes true, 0 and negative values become false.
    channel().send("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
void AdsFbMyBridge::setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse) {
    // The plugin's method has a different name from this one.
    channel().send("setCfAreaExcluseFlicAsFull", rows, columns, areaExcluse);
}
void AdsFbMyBridge::setTestDevices(const std::string& testDevices) {
    channel().send("setTestDevices", testDevices);
}
bool AdsFbMyBridge::loadNativeFull(const std::string& placement, const std::string& adsId, int /*orient*/) {
    // True says only that the command went out; the ad itself is reported later by a Loaded or
    // LoadFail event.
    return channel().send("loadNativeFull", placement, adsId);
}
bool AdsFbMyBridge::loadNativeIcFull(const std::string& placement, const std::string& adsId, int /*orient*/) {
    return channel().send("loadNativeIcFull", placement, adsId);
}
std::optional<bool> AdsFbMyBridge::showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                                  int timeDelay, bool /*isAutoCloseWhenClick*/) {
    // An empty result differs from false, which is a refusal by the plugin itself.
    return channel().ask("showNativeFull", placement, isNham, timeShowBtClose, timeDelay);
}
std::optional<bool> AdsFbMyBridge::showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                                    int timeDelay, bool /*isAutoCloseWhenClick*/) {
    return channel().ask("showNativeIcFull", placement, isNham, timeShowBtClose, timeDelay);
}

} // namespace korvel
