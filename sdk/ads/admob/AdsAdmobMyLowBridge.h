#pragma once
// The second AdMob interstitial channel's way to its own plugin object and back, with the first bridge's mechanics.

#include "platform/core/Handle.h"
#include "sdk/ads/admob/AdmobBridgeBase.h"

#include <cstdint>
#include <string>

namespace korvel {

class AdsAdmobMyLowBridge final : public AdmobBridgeBase {
public:
    static inline Handle<AdsAdmobMyLowBridge> Instance;

    AdsAdmobMyLowBridge();

    static AdmobChannel& channel();
    static BridgeEvent& event(AdmobOutcome outcome) { return channel().event(AdmobKind::Full, outcome); }

    static inline BridgeEvent& onInterstitialLoaded = event(AdmobOutcome::Loaded);
    static inline BridgeEvent& onInterstitialLoadFail = event(AdmobOutcome::LoadFail);
    static inline BridgeEvent& onInterstitialFailedToShow = event(AdmobOutcome::FailedToShow);
    static inline BridgeEvent& onInterstitialShowed = event(AdmobOutcome::Showed);
    static inline BridgeEvent& onInterstitialClick = event(AdmobOutcome::Click);
    static inline BridgeEvent& onInterstitialImpresstion = event(AdmobOutcome::Impression);
    static inline BridgeEvent& onInterstitialDismissed = event(AdmobOutcome::Dismissed);
    static inline BridgeEvent& onInterstitialPaid = event(AdmobOutcome::Paid);

    static void onFullLoaded(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        channel().report(AdmobKind::Full, AdmobOutcome::Loaded, {placement, adsId, adnet, {}});
    }
    static void onFullLoadFail(const std::string& placement, const std::string& adsId, const std::string& err) {
        channel().report(AdmobKind::Full, AdmobOutcome::LoadFail, {placement, adsId, {}, err});
    }
    static void onFullFailedToShow(const std::string& placement, const std::string& adsId, const std::string& adnet,
                                   const std::string& err) {
        channel().report(AdmobKind::Full, AdmobOutcome::FailedToShow, {placement, adsId, adnet, err});
    }
    static void onFullShowed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        channel().report(AdmobKind::Full, AdmobOutcome::Showed, {placement, adsId, adnet, {}});
    }
    static void onFullClick(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        channel().report(AdmobKind::Full, AdmobOutcome::Click, {placement, adsId, adnet, {}});
    }
    static void onFullImpresstion(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        channel().report(AdmobKind::Full, AdmobOutcome::Impression, {placement, adsId, adnet, {}});
    }
    static void onFullDismissed(const std::string& placement, const std::string& adsId, const std::string& adnet) {
        channel().report(AdmobKind::Full, AdmobOutcome::Dismissed, {placement, adsId, adnet, {}});
    }
    static void onFullPaid(const std::string& placement, const std::string& adsId, const std::string& adNet,
                           int precisionType, const std::string& currencyCode, std::int64_t valueMicros) {
        channel().report(AdmobKind::Full, AdmobOutcome::Paid,
                         {placement, adsId, adNet, {}, precisionType, currencyCode, valueMicros});
    }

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
