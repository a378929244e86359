/*
 * Crosses the listener's methods with the two ad-type codes at compile time and gives the
 * resulting routes to the proxy, so that onLoaded with code 30, for example, becomes the icon
 * kind's Loaded event.
 */
#include "sdk/ads/networks/facebook/AdsFbMyAndroid.h"

namespace korvel {

namespace {

// The last field is true for the click alone, the one report raised at once on the plugin's
// thread.
constexpr std::array<ListenerMethod, 8> kMethods = {{
    {"onLoaded", PluginOutcome::Loaded, "pi", false},
    {"onLoadFail", PluginOutcome::LoadFail, "pie", false},
    {"onShowFail", PluginOutcome::FailedToShow, "pie", false},
    {"onShowed", PluginOutcome::Showed, "pi", false},
    {"onImpresstion", PluginOutcome::Impression, "pi", false},
    {"onClick", PluginOutcome::Click, "pi", true},
    {"onDismissed", PluginOutcome::Dismissed, "pi", false},
    {"onPaidEvent", PluginOutcome::Paid, "pintcm", false},
}};

constexpr std::array<KindCode, 2> kCodes = {{
    {3, static_cast<std::size_t>(FbKind::NtFull)},
    {30, static_cast<std::size_t>(FbKind::NtIcFull)},
}};

constexpr auto kRoutes = codedRoutes(kMethods, kCodes);

} // namespace

AdsFbMyAndroid::AdsFbMyAndroid(const Channel& channel) : NetworkProxy({adsFbMyName, IFadsFbMyName}, kRoutes, channel) {}

} // namespace korvel
