/*
 * Pairs the listener's eight callbacks with the two ad-type codes at compile time and gives the
 * resulting routes, with the plugin's class names, to the shared proxy, which does the rest.
 */
#include "sdk/ads/networks/max/AdsMaxMyAndroid.h"

namespace korvel {

namespace {

// The showed report names the network before the ad-unit id, unlike the others.
constexpr std::array<ListenerMethod, 8> kMethods = {{
    {"onLoaded", PluginOutcome::Loaded, "pin", false},
    {"onLoadFail", PluginOutcome::LoadFail, "pie", false},
    {"onShowFail", PluginOutcome::FailedToShow, "pine", false},
    {"onShowed", PluginOutcome::Showed, "pni", false},
    {"onImpresstion", PluginOutcome::Impression, "pin", false},
    {"onClick", PluginOutcome::Click, "pin", true},
    {"onDismissed", PluginOutcome::Dismissed, "pin", false},
    {"onPaidEvent", PluginOutcome::Paid, "pinfaqv", false},
}};

// Code 7 maps to event kind 0 and code 3 to kind 1; the enum value, not the position here, decides
// the kind.
constexpr std::array<KindCode, 2> kCodes = {{
    {7, static_cast<std::size_t>(MaxKind::OpenAd)},
    {3, static_cast<std::size_t>(MaxKind::NtFull)},
}};

constexpr auto kRoutes = codedRoutes(kMethods, kCodes);

} // namespace

AdsMaxMyAndroid::AdsMaxMyAndroid(const Channel& channel)
    : NetworkProxy({AdsMaxMyName, IFAdsMaxMyName}, kRoutes, channel) {}

} // namespace korvel
