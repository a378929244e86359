#pragma once
// Plays the remote-configuration service: serves a fixed table of values, and can be told to fail at any step.

#include "platform/clients/RemoteConfigClient.h"
#include "platform/core/Dispatcher.h"

#include <map>
#include <string>

namespace korvel {

class StandinRemoteConfig final : public RemoteConfigClient {
public:
    enum class FailAt { Nothing, Dependencies, Fetch, FetchStatus, Activation };

    StandinRemoteConfig(Dispatcher& dispatcher, std::map<std::string, std::string> values,
                        FailAt failAt = FailAt::Nothing);

    /// "", "dependencies", "fetch", "fetchStatus" or "activation"; anything else fails nothing.
    [[nodiscard]] static FailAt failAtFromName(std::string_view name);

    void checkDependencies(Owner owner, std::function<void(bool, std::string)> done) override;
    void fetch(double cacheExpirationSeconds, Owner owner, std::function<void(bool)> done) override;
    [[nodiscard]] FetchStatus lastFetchStatus() const override { return m_status; }
    void activate(Owner owner, std::function<void(bool)> done) override;
    [[nodiscard]] std::string getString(std::string_view key) const override;

    void setValues(std::map<std::string, std::string> values) { m_values = std::move(values); }
    void setFailAt(FailAt failAt) { m_failAt = failAt; }
    [[nodiscard]] int fetchCount() const { return m_fetches; }

private:
    Dispatcher& m_dispatcher;
    std::map<std::string, std::string> m_values;
    std::map<std::string, std::string> m_active;
    FailAt m_failAt;
    FetchStatus m_status = FetchStatus::Pending;
    int m_fetches = 0;
};

} // namespace korvel
