/*
 * Builds, while compiling, the route tables by which a listener call of the Facebook or MAX plugin
 * is matched to an ad kind and outcome. One method table serves both plugins: routesOf picks the
 * column of argument letters for one of them and joins it with that plugin's ad-type codes. The
 * two exported rows pair the result with the Java class names, and a proxy built from a row reads
 * its routes through a span.
 */
#include "sdk/ads/networks/plugin/CodedPlugins.h"

namespace korvel {

namespace {

/// A listener method, and what its arguments after the code are in each plugin (see `ReportRoute`).
struct CodedMethod {
    std::string_view method;
    PluginOutcome outcome;
    std::string_view facebook, max;
    bool direct;
};

// MAX's showed report names the network before the ad-unit id, unlike the others.
constexpr std::array<CodedMethod, 8> kMethods = {{
    {"onLoaded", PluginOutcome::Loaded, "pi", "pin", false},
    {"onLoadFail", PluginOutcome::LoadFail, "pie", "pie", false},
    {"onShowFail", PluginOutcome::FailedToShow, "pie", "pine", false},
    {"onShowed", PluginOutcome::Showed, "pi", "pni", false},
    {"onImpresstion", PluginOutcome::Impression, "pi", "pin", false},
    {"onClick", PluginOutcome::Click, "pi", "pin", true},
    {"onDismissed", PluginOutcome::Dismissed, "pi", "pin", false},
    {"onPaidEvent", PluginOutcome::Paid, "pintcm", "pinfaqv", false},
}};

// The member pointer chooses the column, so a listener method added to kMethods reaches both
// plugins and needs its letters in both columns.
template <std::size_t K>
constexpr auto routesOf(std::string_view CodedMethod::*fields, const std::array<KindCode, K>& codes) {
    std::array<ListenerMethod, kMethods.size()> methods{};
    for (std::size_t i = 0; i < kMethods.size(); ++i)
        methods[i] = {kMethods[i].method, kMethods[i].outcome, kMethods[i].*fields, kMethods[i].direct};
    return codedRoutes(methods, codes);
}

// Codes are local to a plugin: 3 is event kind 0 here but kind 1 for MAX.
constexpr auto kFbRoutes = routesOf(&CodedMethod::facebook, std::array<KindCode, 2>{{
                                                                {3, static_cast<std::size_t>(FbKind::NtFull)},
                                                                {30, static_cast<std::size_t>(FbKind::NtIcFull)},
                                                            }});
constexpr auto kMaxRoutes = routesOf(&CodedMethod::max, std::array<KindCode, 2>{{
                                                            {7, static_cast<std::size_t>(MaxKind::OpenAd)},
                                                            {3, static_cast<std::size_t>(MaxKind::NtFull)},
                                                        }});

} // namespace

// The row's span does not own its routes, so the table behind it must stay a static object.
const CodedPluginRow kFbPlugin{{AdsFbMyAndroid::adsFbMyName, AdsFbMyAndroid::IFadsFbMyName}, kFbRoutes};
const CodedPluginRow kMaxPlugin{{AdsMaxMyAndroid::AdsMaxMyName, AdsMaxMyAndroid::IFAdsMaxMyName}, kMaxRoutes};

} // namespace korvel
