#pragma once
// The game server's endpoints: leaderboard pages (world and country) and the saving of the player's record. Each
// request gets exactly one callback, on the main thread, never inside the call: the decoded reply, or nothing when
// the request failed or the reply could not be read.

#include "sdk/services/BaseApi.h"
#include "sdk/services/PlayerData.h"

#include <functional>
#include <optional>
#include <string>

namespace korvel {

using PlayerDataCallback = std::function<void(std::optional<PlayerData>)>;

class GetPlayerInfo final : public SingleTonApi<GetPlayerInfo, PlayerData> {
public:
    static constexpr std::string_view kWorldPath = "/api/velmora/leaderboard";
    static constexpr std::string_view kCountryPath = "/api/velmora/leaderboard_country";

    /// state 0: the world leaderboard; any other value: the player's country.
    static void check(int page, int state, PlayerDataCallback cb);
    void request(int page, int state, PlayerDataCallback cb);

    void OnError(std::int64_t idRequest, const std::string& error) override;
    void Process(std::int64_t idRequest, std::optional<PlayerData> data) override;
};

class PushPlayerInfo final : public SingleTonApi<PushPlayerInfo, PlayerData> {
public:
    static constexpr std::string_view kSavePath = "/api/velmora/savedata";

    /// data is the query text the caller built and escaped; cb may be empty.
    static void check(const std::string& data, PlayerDataCallback cb);
    void request(const std::string& data, PlayerDataCallback cb);

    void OnError(std::int64_t idRequest, const std::string& error) override;
    void Process(std::int64_t idRequest, std::optional<PlayerData> data) override;
};

} // namespace korvel
