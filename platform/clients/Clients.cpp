/*
 * Keeps the current instance of each service client, plus the last reported network reachability,
 * in file-local globals behind static accessors. Slots start null and install only swaps a
 * pointer, so callers must check current() and the installer must keep the object alive while it
 * can be reached.
 */
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/AttributionClient.h"
#include "platform/clients/MessagingClient.h"
#include "platform/clients/RemoteConfigClient.h"

#include <atomic>

namespace korvel {
namespace {

// Analytics is reached from plugin threads too, so its slots are atomic; the app installs before the first frame.
std::atomic<AnalyticsClient*> g_analytics{nullptr};
std::atomic<EngineAnalytics*> g_engineAnalytics{nullptr};
// These three are plain pointers, unlike the atomics above, so calling install on one thread while
// another calls current() would be a data race.
RemoteConfigClient* g_remoteConfig = nullptr;
MessagingClient* g_messaging = nullptr;
AttributionClient* g_attribution = nullptr;

} // namespace

std::string_view fetchStatusName(FetchStatus status) {
    switch (status) {
    case FetchStatus::Success: return "Success";
    case FetchStatus::Failure: return "Failure";
    case FetchStatus::Pending: return "Pending";
    }
    // Reached only by a value outside the enum, which is then reported as a failure.
    return "Failure";
}

RemoteConfigClient* RemoteConfigClient::current() {
    return g_remoteConfig;
}
void RemoteConfigClient::install(RemoteConfigClient* client) {
    g_remoteConfig = client;
}
AnalyticsClient* AnalyticsClient::current() {
    return g_analytics.load();
}
void AnalyticsClient::install(AnalyticsClient* client) {
    g_analytics.store(client);
}
EngineAnalytics* EngineAnalytics::current() {
    return g_engineAnalytics.load();
}
void EngineAnalytics::install(EngineAnalytics* sink) {
    g_engineAnalytics.store(sink);
}
MessagingClient* MessagingClient::current() {
    return g_messaging;
}
void MessagingClient::install(MessagingClient* client) {
    g_messaging = client;
}
AttributionClient* AttributionClient::current() {
    return g_attribution;
}
void AttributionClient::install(AttributionClient* client) {
    g_attribution = client;
}

} // namespace korvel

#include "platform/clients/Reachability.h"

namespace korvel {
namespace {
// Atomic because set and current may run on different threads; a reader gets one whole value,
// either the old or the new.
std::atomic<NetworkReachability> g_reachability{NetworkReachability::ViaLocalAreaNetwork};
} // namespace

NetworkReachability Reachability::current() {
    return g_reachability.load();
}
void Reachability::set(NetworkReachability reachability) {
    g_reachability.store(reachability);
}

} // namespace korvel
