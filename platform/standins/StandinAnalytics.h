#pragma once
// Plays the analytics service and the engine's analytics: keeps what was sent, for tests and the log. Any thread.

#include "platform/clients/AnalyticsClient.h"

#include <mutex>
#include <string>
#include <vector>

namespace korvel {

struct SentAnalytics {
    enum class Kind { Event, UserProperty, Login, Custom };
    Kind kind = Kind::Event;
    std::string name;
    AnalyticsParams params;
    std::string value; ///< a user property's value
    bool operator==(const SentAnalytics&) const = default;
};

class StandinAnalytics final : public AnalyticsClient, public EngineAnalytics {
public:
    void logEvent(const std::string& name, const AnalyticsParams& params) override;
    void setUserProperty(const std::string& name, const std::string& value) override;
    void logLogin() override;
    void customEvent(const std::string& name, const AnalyticsParams& params) override;

    [[nodiscard]] std::vector<SentAnalytics> sent() const;
    /// The names of what reached the analytics service (not the engine's mirror), in order.
    [[nodiscard]] std::vector<std::string> serviceNames() const;
    void clear();

private:
    void add(SentAnalytics entry);
    mutable std::mutex m_mutex;
    std::vector<SentAnalytics> m_sent;
};

} // namespace korvel
