#pragma once
// What plays the outside services on a desktop: the remote-configuration, analytics, messaging and attribution
// clients, and the game server, event log, time and reachability answers for every address the settings leave
// empty. Installs the clients while it lives.

#include "platform/io/Http.h"
#include "platform/standins/InProcessHttpClient.h"
#include "platform/standins/StandinAnalytics.h"
#include "platform/standins/StandinAttribution.h"
#include "platform/standins/StandinEventLog.h"
#include "platform/standins/StandinGameServer.h"
#include "platform/standins/StandinMessaging.h"
#include "platform/standins/StandinRemoteConfig.h"

namespace korvel {
class Clock;
class Engine;
class Settings;
} // namespace korvel

namespace velmora {

class ServicesStandins {
public:
    ServicesStandins(korvel::Engine& engine, const korvel::Settings& settings, korvel::HttpClient& outside);
    ~ServicesStandins();
    ServicesStandins(const ServicesStandins&) = delete;
    ServicesStandins& operator=(const ServicesStandins&) = delete;

    /// The client the SDK sends through.
    korvel::HttpClient& http() { return m_http; }
    korvel::StandinRemoteConfig& remoteConfig() { return m_remoteConfig; }
    korvel::StandinAnalytics& analytics() { return m_analytics; }
    korvel::StandinMessaging& messaging() { return m_messaging; }
    korvel::StandinAttribution& attribution() { return m_attribution; }
    korvel::StandinGameServer& gameServer() { return m_gameServer; }
    korvel::StandinEventLog& eventLog() { return m_eventLog; }

private:
    korvel::InProcessHttpClient m_http;
    korvel::StandinRemoteConfig m_remoteConfig;
    korvel::StandinAnalytics m_analytics;
    korvel::StandinMessaging m_messaging;
    korvel::StandinAttribution m_attribution;
    korvel::StandinGameServer m_gameServer;
    korvel::StandinEventLog m_eventLog;
};

} // namespace velmora
