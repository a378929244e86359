/*
 * Passes the second interstitial channel's commands to the plugin target that its own AdmobChannel
 * holds. Each command looks the target up afresh. Without a target, the plain commands do nothing,
 * and the load and the show answer false.
 */
#include "sdk/ads/admob/AdsAdmobMyLowBridge.h"

#include "sdk/ads/admob/AdsAdmobMyLowAndroid.h"

namespace korvel {

AdsAdmobMyLowBridge::AdsAdmobMyLowBridge()
    : AdmobBridgeBase(channel(), "AdsAdmobMyLowBridge",
                      [](auto&) { return std::make_shared<AdsAdmobMyLowAndroid>(channel()); }) {}

// Built on first use, so the constructor and the static commands share one channel whichever runs
// first.
AdmobChannel& AdsAdmobMyLowBridge::channel() {
    static AdmobChannel instance;
    return instance;
}

void AdsAdmobMyLowBridge::setLog(bool isLog) {
    if (auto target = channel().target()) target->setLog(isLog);
}

void AdsAdmobMyLowBridge::Initialize() {
    if (auto target = channel().target()) target->Initialize();
}

bool AdsAdmobMyLowBridge::loadFull(const std::string& placement, const std::string& adsId) {
    auto target = channel().target();
    if (!target) return false;
    target->loadFull(placement, adsId);
    return true;
}

bool AdsAdmobMyLowBridge::showFull(const std::string& placement, int timeDelay) {
    auto target = channel().target();
    return target && target->showFull(placement, timeDelay);
}

void AdsAdmobMyLowBridge::clearCurrFull(const std::string& placement) {
    if (auto target = channel().target()) target->clearCurrFull(placement);
}

} // namespace korvel
