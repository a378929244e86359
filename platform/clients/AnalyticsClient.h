#pragma once
// The analytics service and the engine's own analytics, as the SDK reaches them. Sending never fails toward the
// caller; the services' own limits on names and values apply on their side.

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

/// One event parameter, typed as the service takes it.
struct AnalyticsParam {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
    bool operator==(const AnalyticsParam&) const = default;
};

using AnalyticsParams = std::vector<AnalyticsParam>;

/// The analytics service. May be called from any thread.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    virtual void logEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void setUserProperty(const std::string& name, const std::string& value) = 0;
    /// The service's own predefined login event.
    virtual void logLogin() = 0;

    static AnalyticsClient* current();
    static void install(AnalyticsClient* client);
};

/// The engine's analytics: a custom event that mirrors every analytics event. Any thread.
class EngineAnalytics {
public:
    virtual ~EngineAnalytics() = default;
    virtual void customEvent(const std::string& name, const AnalyticsParams& params) = 0;

    static EngineAnalytics* current();
    static void install(EngineAnalytics* sink);
};

} // namespace korvel
