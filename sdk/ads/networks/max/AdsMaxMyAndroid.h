#pragma once
// The system's end of the MAX plugin: its class names and how its listener's reports, led by the ad-type code 7
// (app-open) or 3 (native full-screen), reach the bridge's events.

#include "sdk/ads/networks/plugin/NetworkProxy.h"

namespace korvel {

/// The two kinds of the plugin, as the bridge numbers its events.
enum class MaxKind : std::size_t { OpenAd, NtFull };
inline constexpr std::size_t kMaxKinds = 2;

class AdsMaxMyAndroid final : public NetworkProxy {
public:
    static constexpr std::string_view AdsMaxMyName = "korvel.plugin.myads.adsmax.AdsMaxMy";
    static constexpr std::string_view IFAdsMaxMyName = "korvel.plugin.myads.adsmax.IFAdsMaxMy";

    explicit AdsMaxMyAndroid(const Channel& channel);
};

/// The command target of the MAX bridge.
using AdsMaxMyIF = NetworkProxy;

} // namespace korvel
