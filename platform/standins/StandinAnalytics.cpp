/*
 * Gathers four kinds of call into one list, in the order they arrive, each entry tagged with its
 * kind. Every access to the list holds m_mutex.
 */
#include "platform/standins/StandinAnalytics.h"

namespace korvel {

void StandinAnalytics::logEvent(const std::string& name, const AnalyticsParams& params) {
    add({.kind = SentAnalytics::Kind::Event, .name = name, .params = params});
}

void StandinAnalytics::setUserProperty(const std::string& name, const std::string& value) {
    add({.kind = SentAnalytics::Kind::UserProperty, .name = name, .value = value});
}

void StandinAnalytics::logLogin() {
    add({.kind = SentAnalytics::Kind::Login, .name = "login"});
}

void StandinAnalytics::customEvent(const std::string& name, const AnalyticsParams& params) {
    add({.kind = SentAnalytics::Kind::Custom, .name = name, .params = params});
}

// Returns a copy made under the lock, so the caller can read it while other threads add entries.
std::vector<SentAnalytics> StandinAnalytics::sent() const {
    std::lock_guard lock(m_mutex);
    return m_sent;
}

// Custom entries are skipped: logLogin() followed by customEvent("x", {}) gives just "login".
std::vector<std::string> StandinAnalytics::serviceNames() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const auto& entry : m_sent)
        if (entry.kind != SentAnalytics::Kind::Custom) names.push_back(entry.name);
    return names;
}

void StandinAnalytics::clear() {
    std::lock_guard lock(m_mutex);
    m_sent.clear();
}

void StandinAnalytics::add(SentAnalytics entry) {
    std::lock_guard lock(m_mutex);
    m_sent.push_back(std::move(entry));
}

} // namespace korvel
