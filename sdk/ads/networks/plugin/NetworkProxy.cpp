/*
 * Connects a Java plugin to the native event channel. The constructor creates the plugin object
 * with the player's activity and this proxy as its listener; from then on Java calls arrive in
 * invoke. There the first route that fits the method, and the ad-type code if it has one, decides
 * the event, and the route's letters say how the arguments fill the report.
 */
#include "sdk/ads/networks/plugin/NetworkProxy.h"

#include "platform/java/JavaClass.h"
#include "platform/java/JavaRuntime.h"

#include <cstdint>

namespace korvel {

namespace {

// A value without a string becomes empty text, so report fields need no null check.
std::string text(const JavaValue& value) {
    return value.toString().value_or("");
}

// Letter number i describes argument first + i. With "pin" and first at 1, arguments 1, 2 and 3
// become placement, ad-unit id and network. Arguments missing at the end leave their fields at the
// defaults.
PluginReport reportOf(std::string_view fields, const JavaArgs& args, std::size_t first) {
    PluginReport report;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::size_t at = first + i;
        if (at >= args.size()) break;
        const JavaValue& value = args.at(at);
        switch (fields[i]) {
        case 'p': report.placement = text(value); break;
        case 'i': report.adsId = text(value); break;
        case 'n': report.adnet = text(value); break;
        case 'e': report.err = text(value); break;
        case 't': report.precisionType = args.get<int>(at); break;
        case 'c': report.currencyCode = text(value); break;
        case 'm': report.valueMicros = args.get<std::int64_t>(at); break;
        case 'v': report.value = args.get<double>(at); break;
        case 'f': report.format = text(value); break;
        case 'a': report.adPlacement = text(value); break;
        case 'q': report.netPlacement = text(value); break;
        default: break;
        }
    }
    return report;
}

} // namespace

NetworkProxy::NetworkProxy(PluginIdentity identity, std::span<const ReportRoute> routes, const Channel& channel)
    : JavaProxy(std::string(identity.listener)), m_routes(routes), m_channel(channel) {
    JavaObject activity = JavaClass(JavaRuntime::kPlayerClass).getStatic<JavaObject>(JavaRuntime::kActivityField);
    try {
        // Routes and channel are already set here, so a call made while the plugin is being
        // created can be routed.
        m_plugin = JavaClass(identity.pluginClass).newObject(activity, static_cast<const JavaProxy&>(*this));
    } catch (...) {
        // The activity reference is released by hand on both paths, as a throwing constructor call
        // would otherwise skip it.
        activity.release();
        throw;
    }
    activity.release();
}

NetworkProxy::~NetworkProxy() {
    // Done here because the base destructor runs only after this class's members are gone, and
    // invoke needs them.
    disconnect();
}

JavaValue NetworkProxy::invoke(std::string_view method, const JavaArgs& args) {
    bool known = false;
    for (const auto& route : m_routes) {
        if (route.method != method) continue;
        // Remembered so that a known method with an unlisted code is ignored and does not go on to
        // the base class.
        known = true;
        const bool coded = route.code != kNoCode;
        // The empty check must come first, since the code is read from argument 0. A call with
        // code 30 passes over the route for 3 and stops at the one for 30.
        if (coded && (args.empty() || args.get<int>(0) != route.code)) continue;
        m_channel.report(index(route.kind, route.outcome), route.direct, reportOf(route.fields, args, coded ? 1 : 0));
        return {};
    }
    // A listener method that passes nothing on (rewards of full-screen kinds, destroyed ads) still exists.
    if (known || method == "onRewarded" || method == "onDesTroyAd") return {};
    return JavaProxy::invoke(method, args);
}

} // namespace korvel
