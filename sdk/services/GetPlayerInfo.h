#pragma once
// Leaderboard pages and the player's saved data on the game server.

#include "sdk/services/PlayerData.h"

#include <functional>
#include <optional>
#include <string>

namespace korvel {

/// Receives the decoded reply, or nothing when the request failed or the body could not be read.
using PlayerDataCallback = std::function<void(std::optional<PlayerData>)>;

class GetPlayerInfo {
public:
    /// Exactly one callback per request, on the main thread, never inside the call.
    static void check(int page, int state, PlayerDataCallback cb);
};

class PushPlayerInfo {
public:
    static void check(const std::string& data, PlayerDataCallback cb);
};

} // namespace korvel
