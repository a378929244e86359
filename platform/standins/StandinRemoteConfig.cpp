/*
 * Answers each step of a remote-configuration start from a fixed table, with m_failAt choosing the
 * step that goes wrong. Outcomes and state are settled during the call, while the callback is
 * posted to the dispatcher for its owner. Values become readable through getString once activate
 * has copied m_values into m_active.
 */
#include "platform/standins/StandinRemoteConfig.h"

namespace korvel {

StandinRemoteConfig::StandinRemoteConfig(Dispatcher& dispatcher, std::map<std::string, std::string> values,
                                         FailAt failAt)
    : m_dispatcher(dispatcher), m_values(std::move(values)), m_failAt(failAt) {}

StandinRemoteConfig::FailAt StandinRemoteConfig::failAtFromName(std::string_view name) {
    if (name == "dependencies") return FailAt::Dependencies;
    if (name == "fetch") return FailAt::Fetch;
    if (name == "fetchStatus") return FailAt::FetchStatus;
    if (name == "activation") return FailAt::Activation;
    return FailAt::Nothing;
}

void StandinRemoteConfig::checkDependencies(Owner owner, std::function<void(bool, std::string)> done) {
    const bool available = m_failAt != FailAt::Dependencies;
    m_dispatcher.post(
        owner, [done = std::move(done), available] { done(available, available ? "Available" : "UnavailableOther"); });
}

void StandinRemoteConfig::fetch(double, Owner owner, std::function<void(bool)> done) {
    ++m_fetches;
    const bool completed = m_failAt != FailAt::Fetch;
    // FetchStatus reports completed = true with status Failure, so a caller has to check both.
    // Fetch reports false and leaves the status Pending.
    m_status = m_failAt == FailAt::FetchStatus ? FetchStatus::Failure
               : completed                     ? FetchStatus::Success
                                               : FetchStatus::Pending;
    m_dispatcher.post(owner, [done = std::move(done), completed] { done(completed); });
}

void StandinRemoteConfig::activate(Owner owner, std::function<void(bool)> done) {
    // A failed activation still leaves the values of the last good one, as the service does.
    const bool changed = m_failAt != FailAt::Activation && m_active != m_values;
    // Copies the table as it stands now, not as it was at the fetch. A second activation with an
    // unchanged table reports false.
    if (m_failAt != FailAt::Activation) m_active = m_values;
    m_dispatcher.post(owner, [done = std::move(done), changed] { done(changed); });
}

std::string StandinRemoteConfig::getString(std::string_view key) const {
    const auto found = m_active.find(std::string(key));
    // An unknown key, or any key before the first activation, reads as an empty string.
    return found == m_active.end() ? std::string() : found->second;
}

} // namespace korvel
