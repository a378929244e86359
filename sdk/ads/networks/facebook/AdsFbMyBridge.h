#pragma once
// The Facebook adapter's only way to the Facebook plugin and back: named commands to the registered bridge's proxy,
// and class-wide events raised on the main thread, clicks at once on the plugin's thread.

#include "sdk/ads/networks/plugin/CodedPlugins.h"
#include "sdk/ads/networks/plugin/NetworkBridge.h"

#include <optional>
#include <string>

namespace korvel {

class AdsFbMyBridge final : public NetworkBridge<AdsFbMyBridge, CodedPluginProxy<kFbPlugin>, kFbKinds> {
public:
    AdsFbMyBridge() : NetworkBridge("AdsFbMyBridge") {}

    // The finish-show events are never raised.
    static inline BridgeEvent& onNativeFullLoaded = event(FbKind::NtFull, PluginOutcome::Loaded);
    static inline BridgeEvent& onNativeFullLoadFail = event(FbKind::NtFull, PluginOutcome::LoadFail);
    static inline BridgeEvent& onNativeFullFailedToShow = event(FbKind::NtFull, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onNativeFullShowed = event(FbKind::NtFull, PluginOutcome::Showed);
    static inline BridgeEvent& onNativeFullClick = event(FbKind::NtFull, PluginOutcome::Click);
    static inline BridgeEvent& onNativeFullImpresstion = event(FbKind::NtFull, PluginOutcome::Impression);
    static inline BridgeEvent& onNativeFullDismissed = event(FbKind::NtFull, PluginOutcome::Dismissed);
    static inline BridgeEvent& onNativeFullFinishShow = event(FbKind::NtFull, PluginOutcome::FinishShow);
    static inline BridgeEvent& onNativeFullPaid = event(FbKind::NtFull, PluginOutcome::Paid);
    static inline BridgeEvent& onNativeIcFullLoaded = event(FbKind::NtIcFull, PluginOutcome::Loaded);
    static inline BridgeEvent& onNativeIcFullLoadFail = event(FbKind::NtIcFull, PluginOutcome::LoadFail);
    static inline BridgeEvent& onNativeIcFullFailedToShow = event(FbKind::NtIcFull, PluginOutcome::FailedToShow);
    static inline BridgeEvent& onNativeIcFullShowed = event(FbKind::NtIcFull, PluginOutcome::Showed);
    static inline BridgeEvent& onNativeIcFullClick = event(FbKind::NtIcFull, PluginOutcome::Click);
    static inline BridgeEvent& onNativeIcFullImpresstion = event(FbKind::NtIcFull, PluginOutcome::Impression);
    static inline BridgeEvent& onNativeIcFullDismissed = event(FbKind::NtIcFull, PluginOutcome::Dismissed);
    static inline BridgeEvent& onNativeIcFullFinishShow = event(FbKind::NtIcFull, PluginOutcome::FinishShow);
    static inline BridgeEvent& onNativeIcFullPaid = event(FbKind::NtIcFull, PluginOutcome::Paid);

    static void Initialize();
    static void setLog(bool isLog);
    static void setCfNtFull(int v1, int v2, int v3, int v4, int v5, int v6);
    static void setCfNtFullFbExcluse(int rows, int columns, const std::string& areaExcluse);
    static void setTestDevices(const std::string& testDevices);
    /// Whether the load reached a plugin; the orientation stays on this side.
    static bool loadNativeFull(const std::string& placement, const std::string& adsId, int orient);
    static bool loadNativeIcFull(const std::string& placement, const std::string& adsId, int orient);
    /// The plugin's answer, none without a plugin; the auto-close flag stays on this side.
    static std::optional<bool> showNativeFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                              int timeDelay, bool isAutoCloseWhenClick);
    static std::optional<bool> showNativeIcFull(const std::string& placement, bool isNham, int timeShowBtClose,
                                                int timeDelay, bool isAutoCloseWhenClick);
};

} // namespace korvel
