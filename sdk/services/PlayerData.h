#pragma once
// The game server's leaderboard reply and its entries, read by member name: unknown members are ignored and
// missing ones keep their defaults.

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
    /// The entry a list added for this player; no reply carries it, so a server's entry without an id never counts
    /// as the player's, also while the player has no id yet.
    bool addedHere = false;
    bool operator==(const Infor&) const = default;
};

struct PlayerData {
    int top_global = 0;
    int top_country = 0;
    int status = 0;
    std::vector<Infor> data;
    bool operator==(const PlayerData&) const = default;

    /// Nothing for a JSON null; throws std::invalid_argument for a text that is not such a record.
    static std::optional<PlayerData> decode(const std::string& text);
    /// Nothing when the text is not a JSON object of this shape.
    static std::optional<PlayerData> fromJson(std::string_view text);
    /// Compact JSON, members in declaration order.
    [[nodiscard]] std::string toJson() const;
};

} // namespace korvel
