#pragma once
// The system's end of the Facebook native full-screen plugin: its class names and how its listener's reports, led
// by the ad-type code 3 (native full-screen) or 30 (icon full-screen), reach the bridge's events.

#include "sdk/ads/networks/plugin/NetworkProxy.h"

namespace korvel {

/// The two kinds of the plugin, as the bridge numbers its events.
enum class FbKind : std::size_t { NtFull, NtIcFull };
inline constexpr std::size_t kFbKinds = 2;

class AdsFbMyAndroid final : public NetworkProxy {
public:
    static constexpr std::string_view adsFbMyName = "korvel.plugin.myads.adsfb.AdsFbMy";
    static constexpr std::string_view IFadsFbMyName = "korvel.plugin.myads.adsfb.IFAdsFbMy";

    explicit AdsFbMyAndroid(const Channel& channel);
};

/// The command target of the Facebook bridge.
using AdsFbMyIF = NetworkProxy;

} // namespace korvel
