/*
 * Turns each static call into one named command on the bridge's channel. Loads return what send
 * reports, while shows go through ask and hand back its optional answer.
 */
#include "sdk/ads/networks/max/AdsMaxMyBridge.h"

namespace korvel {

void AdsMaxMyBridge::Initialize() {
    channel().send("Initialize");
}
void AdsMaxMyBridge::setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6) {
    // The sixth value goes out as a flag: 1 becomes true, 0 or a negative number false.
    channel().send("setCfNtFull", v1, v2, v3, v4, v5, v6 > 0);
}
void AdsMaxMyBridge::setTestDevices(const std::string& testDevices) {
    channel().send("setTestDevices", testDevices);
}
bool AdsMaxMyBridge::loadOpenAd(const std::string& placement, const std::string& adsId) {
    return channel().send("loadOpenAd", placement, adsId);
}
std::optional<bool> AdsMaxMyBridge::showOpenAd(const std::string& placement) {
    return channel().ask("showOpenAd", placement);
}
bool AdsMaxMyBridge::loadNativeFull(const std::string& placement, const std::string& adsId, int /*orient*/) {
    return channel().send("loadNativeFull", placement, adsId);
}
// The auto-close choice is accepted for the caller's sake but does not go out with the command.
std::optional<bool> AdsMaxMyBridge::showNativeFull(const std::string& placement, int timeClose, int timeDelay,
                                                   bool /*isAutoCloseWhenClick*/) {
    return channel().ask("showNativeFull", placement, timeClose, timeDelay);
}

} // namespace korvel
