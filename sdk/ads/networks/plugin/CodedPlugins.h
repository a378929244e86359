#pragma once
// The plugins whose listener leads every report with an ad-type code (Facebook's native full-screen plugin and
// MAX's): their Java names, the codes of their kinds, and one listener table whose columns are what each plugin's
// reports carry.

#include "sdk/ads/networks/plugin/NetworkProxy.h"

#include <span>

namespace korvel {

/// The kinds of each plugin, as its bridge numbers its events.
enum class FbKind : std::size_t { NtFull, NtIcFull };
inline constexpr std::size_t kFbKinds = 2;
enum class MaxKind : std::size_t { OpenAd, NtFull };
inline constexpr std::size_t kMaxKinds = 2;

/// The names the plugins go by on the Java side.
struct AdsFbMyAndroid {
    static constexpr std::string_view adsFbMyName = "korvel.plugin.myads.adsfb.AdsFbMy";
    static constexpr std::string_view IFadsFbMyName = "korvel.plugin.myads.adsfb.IFAdsFbMy";
};
struct AdsMaxMyAndroid {
    static constexpr std::string_view AdsMaxMyName = "korvel.plugin.myads.adsmax.AdsMaxMy";
    static constexpr std::string_view IFAdsMaxMyName = "korvel.plugin.myads.adsmax.IFAdsMaxMy";
};

/// One such plugin: the classes its proxy stands between and the routes of its listener.
struct CodedPluginRow {
    PluginIdentity identity;
    std::span<const ReportRoute> routes;
};
extern const CodedPluginRow kFbPlugin;  // code 3 native full-screen, 30 icon full-screen
extern const CodedPluginRow kMaxPlugin; // code 7 app-open, 3 native full-screen

/// The system's end of one of these plugins.
template <const CodedPluginRow& Row>
class CodedPluginProxy final : public NetworkProxy {
public:
    explicit CodedPluginProxy(const Channel& channel) : NetworkProxy(Row.identity, Row.routes, channel) {}
};

/// The command targets of the two bridges.
using AdsFbMyIF = NetworkProxy;
using AdsMaxMyIF = NetworkProxy;

} // namespace korvel
