/*
 * Sends player-data requests to the game server and hands the outcome to the caller's callback.
 * The static check methods pass the work to the shared instance, which queues the callback under
 * an id and posts the request with that id. The answer comes back through Process or OnError, and
 * both end in deliver, so a failure reaches the caller as an empty optional.
 */
#include "sdk/services/GetPlayerInfo.h"

#include "platform/core/Encoding.h"
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServiceLinks.h"

#include <fmt/core.h>

namespace korvel {
namespace {
constexpr int kNoTimeout = -1;
} // namespace

void GetPlayerInfo::check(int page, int state, PlayerDataCallback cb) {
    Instance().request(page, state, std::move(cb));
}

void GetPlayerInfo::request(int page, int state, PlayerDataCallback cb) {
    const auto id = addQueueCallback(ServiceLinks::realTimeMillis(), std::move(cb));
    auto country = ServiceLinks::countryCode();
    // Keeps the country parameter filled when the country is unknown.
    if (country.empty()) country = "default";
    const auto user = percentEncodeComponent(ServiceLinks::playerId());
    const auto encodedCountry = percentEncodeComponent(country);
    const auto pageText = std::to_string(page);
    // The two paths name the same values in different orders; the order is part of each address.
    const auto query = state == 0 ? fmt::format("page={}&userid={}&country={}", pageText, user, encodedCountry)
                                  : fmt::format("country={}&page={}&userid={}", encodedCountry, pageText, user);
    // State 0 asks for the world path, and any other state for the country path.
    const auto url = ServerAddresses::gameServer() + std::string(state == 0 ? kWorldPath : kCountryPath) + "?" + query;
    PostRequest(id, url, kNoTimeout, false, false);
}

void GetPlayerInfo::OnError(std::int64_t idRequest, const std::string&) {
    deliver(idRequest, std::nullopt);
}

void GetPlayerInfo::Process(std::int64_t idRequest, std::optional<PlayerData> data) {
    deliver(idRequest, std::move(data));
}

void PushPlayerInfo::check(const std::string& data, PlayerDataCallback cb) {
    Instance().request(data, std::move(cb));
}

void PushPlayerInfo::request(const std::string& data, PlayerDataCallback cb) {
    const auto id = addQueueCallback(ServiceLinks::realTimeMillis(), std::move(cb));
    // The data is appended unchanged, so the caller must pass a finished, already encoded query
    // string.
    PostRequest(id, ServerAddresses::gameServer() + std::string(kSavePath) + "?" + data, kNoTimeout, false, false);
}

// The error text is dropped; the caller learns just that no data came.
void PushPlayerInfo::OnError(std::int64_t idRequest, const std::string&) {
    deliver(idRequest, std::nullopt);
}

void PushPlayerInfo::Process(std::int64_t idRequest, std::optional<PlayerData> data) {
    deliver(idRequest, std::move(data));
}

} // namespace korvel
