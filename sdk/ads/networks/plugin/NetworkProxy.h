#pragma once
// The system's end of one network's Java ad plugin: owns the plugin object, passes commands to it by Java name, and
// as the plugin's listener routes each report through its table to the channel's events.

#include "platform/java/JavaObject.h"
#include "platform/java/JavaProxy.h"
#include "sdk/ads/core/plugin/PluginChannel.h"

#include <array>
#include <span>
#include <string_view>

namespace korvel {

/// A listener method that carries no ad-type code: the method alone names the kind.
inline constexpr int kNoCode = -1;

/// One report the listener passes on: a listener method (with the ad-type code that leads its arguments, if the
/// plugin sends one), the kind and outcome it raises, what its further arguments are, and whether it is raised at
/// once on the plugin's thread. Fields: p placement, i ad-unit id, n network, e error, t precision type,
/// c currency, m micro value, v revenue value, f format, a ad placement, q network placement.
struct ReportRoute {
    std::string_view method;
    int code;
    std::size_t kind;
    PluginOutcome outcome;
    std::string_view fields;
    bool direct;
};

/// A listener method of a plugin whose reports lead with an ad-type code, and a code with the kind it names.
struct ListenerMethod {
    std::string_view method;
    PluginOutcome outcome;
    std::string_view fields;
    bool direct;
};
struct KindCode {
    int code;
    std::size_t kind;
};

/// Every method for every code: the routes of a plugin that tells its kinds apart by code.
template <std::size_t M, std::size_t K>
constexpr std::array<ReportRoute, M * K> codedRoutes(const std::array<ListenerMethod, M>& methods,
                                                     const std::array<KindCode, K>& codes) {
    std::array<ReportRoute, M * K> routes{};
    std::size_t n = 0;
    for (const auto& code : codes)
        for (const auto& method : methods)
            routes[n++] = {method.method, code.code, code.kind, method.outcome, method.fields, method.direct};
    return routes;
}

/// The plugin class and listener interface a proxy stands between.
struct PluginIdentity {
    std::string_view pluginClass;
    std::string_view listener;
};

class NetworkProxy : public JavaProxy {
public:
    using Channel = PluginChannel<NetworkProxy>;

    /// Creates the plugin object with the host activity and this proxy; a failure propagates after the activity's
    /// reference is released.
    NetworkProxy(PluginIdentity identity, std::span<const ReportRoute> routes, const Channel& channel);
    ~NetworkProxy() override;

    /// Plugin threads. Routes a listener call; unknown methods and codes are dropped.
    JavaValue invoke(std::string_view method, const JavaArgs& args) override;

    /// Main thread. One Java call on the plugin object.
    JavaValue send(std::string_view method, const JavaArgs& args) const { return m_plugin.callWith(method, args); }

    /// The event index of a kind and outcome, as the channel numbers them.
    [[nodiscard]] static constexpr std::size_t index(std::size_t kind, PluginOutcome outcome) {
        return kind * kPluginOutcomes + static_cast<std::size_t>(outcome);
    }

private:
    std::span<const ReportRoute> m_routes;
    const Channel& m_channel;
    JavaObject m_plugin;
};

} // namespace korvel
