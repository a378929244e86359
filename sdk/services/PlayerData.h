#pragma once
// The game server's leaderboard reply and its entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

struct Infor {
    std::string userId;
    std::string name;
    std::string country;
    int money = 0;
    int level = 0;
    int top = 0;
};

struct PlayerData {
    int top_global = 0;
    int top_country = 0;
    int status = 0;
    std::vector<Infor> data;

    /// Nothing when the text is not a JSON object.
    static std::optional<PlayerData> fromJson(std::string_view text);
};

} // namespace korvel
