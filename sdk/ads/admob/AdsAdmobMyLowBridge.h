#pragma once
// The second AdMob interstitial channel's way to its own plugin object and back, with the first bridge's mechanics.

#include "platform/core/Handle.h"
#include "sdk/ads/admob/AdmobChannel.h"

#include <string>

namespace korvel {

class AdsAdmobMyLowBridge final : public AdmobBridgeBase {
public:
    static inline Handle<AdsAdmobMyLowBridge> Instance;

    AdsAdmobMyLowBridge();

    static AdmobChannel& channel();
    static BridgeEvent& event(AdmobOutcome outcome) { return channel().event(AdmobKind::Full, outcome); }

    static void setLog(bool isLog);
    static void Initialize();
    /// Whether the load reached a plugin.
    static bool loadFull(const std::string& placement, const std::string& adsId);
    static bool showFull(const std::string& placement, int timeDelay);
    static void clearCurrFull(const std::string& placement);

protected:
    void becomeInstance() override { Instance = this; }
};

} // namespace korvel
