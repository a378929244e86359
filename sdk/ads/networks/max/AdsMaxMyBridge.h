#pragma once
// The MAX adapter's only way to the MAX plugin and back: named commands to the registered bridge's proxy, and
// class-wide events raised on the main thread, clicks at once on the plugin's thread.

#include "sdk/ads/networks/plugin/CodedPlugins.h"
#include "sdk/ads/networks/plugin/NetworkBridge.h"

#include <optional>
#include <string>

namespace korvel {

class AdsMaxMyBridge final : public NetworkBridge<AdsMaxMyBridge, CodedPluginProxy<kMaxPlugin>, kMaxKinds> {
public:
    AdsMaxMyBridge() : NetworkBridge("AdsMaxMyBridge") {}

    static inline BridgeEvent& onOpenAdLoaded = event(MaxKind::OpenAd, PluginOutcome::Loaded);
    static inline BridgeEvent& onOpenAdLoadFail = event(MaxKind::OpenAd, PluginOutcome::LoadFail);
    static inline BridgeEvent& onOpenAdFailedToShow = event(MaxKind::OpenAd, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onOpenAdShowed = event(MaxKind::OpenAd, PluginOutcome::Showed);
    static inline BridgeEvent& onOpenAdClick = event(MaxKind::OpenAd, PluginOutcome::Click);
    static inline BridgeEvent& onOpenAdImpresstion = event(MaxKind::OpenAd, PluginOutcome::Impression);
    static inline BridgeEvent& onOpenAdDismissed = event(MaxKind::OpenAd, PluginOutcome::Dismissed);
    static inline BridgeEvent& onOpenAdPaid = event(MaxKind::OpenAd, PluginOutcome::Paid);
    static inline BridgeEvent& onNativeFullLoaded = event(MaxKind::NtFull, PluginOutcome::Loaded);
    static inline BridgeEvent& onNativeFullLoadFail = event(MaxKind::NtFull, PluginOutcome::LoadFail);
    static inline BridgeEvent& onNativeFullFailedToShow = event(MaxKind::NtFull, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onNativeFullShowed = event(MaxKind::NtFull, PluginOutcome::Showed);
    static inline BridgeEvent& onNativeFullClick = event(MaxKind::NtFull, PluginOutcome::Click);
    static inline BridgeEvent& onNativeFullImpresstion = event(MaxKind::NtFull, PluginOutcome::Impression);
    static inline BridgeEvent& onNativeFullDismissed = event(MaxKind::NtFull, PluginOutcome::Dismissed);
    // Never raised.
    static inline BridgeEvent& onNativeFullFinishShow = event(MaxKind::NtFull, PluginOutcome::FinishShow);
    static inline BridgeEvent& onNativeFullPaid = event(MaxKind::NtFull, PluginOutcome::Paid);

    static void Initialize();
    static void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    static void setTestDevices(const std::string& testDevices);
    /// Whether the load reached a plugin.
    static bool loadOpenAd(const std::string& placement, const std::string& adsId);
    /// The plugin's answer, none without a plugin; no delay reaches the plugin.
    static std::optional<bool> showOpenAd(const std::string& placement);
    static bool loadNativeFull(const std::string& placement, const std::string& adsId, int orient);
    static std::optional<bool> showNativeFull(const std::string& placement, int timeClose, int timeDelay,
                                              bool isAutoCloseWhenClick);
};

} // namespace korvel
