#include "app/ServicesStandins.h"

#include "app/SdlImageCodec.h"
#include "platform/clients/AnalyticsClient.h"
#include "platform/clients/AttributionClient.h"
#include "platform/clients/MessagingClient.h"
#include "platform/clients/RemoteConfigClient.h"
#include "platform/core/Json.h"
#include "platform/io/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/standins/HousePromotion.h"
#include "sdk/services/ServerAddresses.h"

namespace velmora {
namespace {

// Keeps only members whose value is text: {"a": "1", "b": 2} yields just "a". Text that does not
// parse, or is not an object, yields no values from the settings.
std::map<std::string, std::string> remoteValues(const korvel::Settings& settings) {
    std::map<std::string, std::string> values;
    const auto json = korvel::parseJson(settings.getJson("remoteConfig"));
    if (const auto* members = json ? json->asObject() : nullptr)
        for (const auto& member : *members)
            if (const auto* text = member.value.asString()) values[member.key] = *text;
    // The makers' own games are in the list unless the settings leave them out or bring a list of their own.
    const std::string houseKey(korvel::HousePromotion::kRemoteKey);
    // The key's presence decides, not its content, so a list given as empty text still replaces
    // the built-in one.
    if (settings.getBool("housePromotion") && !values.contains(houseKey))
        values[houseKey] = korvel::HousePromotion::catalogue();
    return values;
}

} // namespace

// Routes are added in the body, once every member exists, since two of the handlers reach the game
// server and event log, which are constructed after the HTTP client.
ServicesStandins::ServicesStandins(korvel::Engine& engine, const korvel::Settings& settings,
                                   korvel::HttpClient& outside)
    : m_http(engine.dispatcher(), &outside),
      m_remoteConfig(engine.dispatcher(), remoteValues(settings),
                     korvel::StandinRemoteConfig::failAtFromName(settings.getString("remoteConfigFailAt"))),
      m_attribution(engine.dispatcher(), settings.getString("attributionConversion")) {
    using korvel::ServerAddresses;
    // Only the addresses the settings leave empty are answered here; the others go out.
    if (settings.getString("gameServerUrl").empty())
        m_http.route(std::string(ServerAddresses::kGameServer),
                     [this](const korvel::ServerRequest& request) { return m_gameServer.handle(request); });
    if (settings.getString("eventLogUrl").empty())
        m_http.route(std::string(ServerAddresses::kEventLog),
                     [this](const korvel::ServerRequest& request) { return m_eventLog.handle(request); });
    if (settings.getString("timeUrl").empty()) {
        // The handler keeps the clock, not a time, so each request reads the engine's current
        // time, on a virtual clock too.
        korvel::Clock* clock = &engine.clock();
        m_http.route(std::string(ServerAddresses::kTime),
                     [clock](const korvel::ServerRequest&) { return korvel::timeReply(clock->unixMillis()); });
    }
    if (settings.getString("reachabilityUrl").empty())
        m_http.route(std::string(ServerAddresses::kReachability),
                     [](const korvel::ServerRequest&) { return korvel::ServerReply{.status = 200, .body = "ok"}; });
    // Unlike the routes above, this one depends on no setting. An unknown path and a failed
    // encoding both end in the 404.
    m_http.route(std::string(korvel::HousePromotion::kBase), [](const korvel::ServerRequest& request) {
        const auto picture = korvel::HousePromotion::picture(request.path);
        const auto png = picture ? SdlImageCodec().encodePng(*picture) : std::nullopt;
        if (!png) return korvel::ServerReply{.status = 404, .body = "no such picture"};
        return korvel::ServerReply{.status = 200, .body = *png, .headers = {{"Content-Type", "image/png"}}};
    });
    // These are the same four settings that chose the routes, so changing how one is read means
    // changing both places.
    ServerAddresses::configure(settings.getString("gameServerUrl"), settings.getString("eventLogUrl"),
                               settings.getString("timeUrl"), settings.getString("reachabilityUrl"));
    korvel::RemoteConfigClient::install(&m_remoteConfig);
    // One analytics object serves both interfaces, so both registrations have to be cleared in the
    // destructor.
    korvel::AnalyticsClient::install(&m_analytics);
    korvel::EngineAnalytics::install(&m_analytics);
    korvel::MessagingClient::install(&m_messaging);
    korvel::AttributionClient::install(&m_attribution);
}

ServicesStandins::~ServicesStandins() {
    // The destructor's body runs before the members are destroyed, so the registrations are
    // cleared while the clients still exist.
    korvel::RemoteConfigClient::install(nullptr);
    korvel::AnalyticsClient::install(nullptr);
    korvel::EngineAnalytics::install(nullptr);
    korvel::MessagingClient::install(nullptr);
    korvel::AttributionClient::install(nullptr);
}

} // namespace velmora
