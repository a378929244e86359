#pragma once
// Plays the makers' game server: keeps the records the players save and ranks them among a sample list, by level
// and then money, for the world and for each country.

#include "platform/standins/StandinServer.h"

#include <mutex>
#include <string>
#include <vector>

namespace korvel {

class StandinGameServer {
public:
    static constexpr int kPageSize = 20;

    struct Record {
        std::string userId;
        std::string name;
        std::string country;
        int money = 0;
        int level = 0;
    };

    StandinGameServer();

    /// Any thread: the loopback server calls it from its own.
    ServerReply handle(const ServerRequest& request);

    [[nodiscard]] std::vector<Record> records() const;

private:
    [[nodiscard]] std::string leaderboard(const std::string& userId, const std::string& country, int page,
                                          bool countryOnly) const;

    mutable std::mutex m_mutex;
    std::vector<Record> m_records;
};

} // namespace korvel
