#pragma once
// The addresses the services talk to. Each comes from the build's settings; an empty setting means the built-in
// address, which the app answers in-process, so a default build sends nothing to any host.

#include <string>
#include <string_view>

namespace korvel {

struct ServerAddresses {
    static constexpr std::string_view kGameServer = "https://game.velmora.invalid";
    static constexpr std::string_view kEventLog = "https://log.velmora.invalid/api";
    static constexpr std::string_view kTime = "http://time.velmora.invalid/";
    static constexpr std::string_view kReachability = "https://reach.velmora.invalid/";

    /// The build's addresses; an empty one keeps the built-in. The app sets them from its settings at start.
    static void configure(std::string gameServer, std::string eventLog, std::string time, std::string reachability);
    static void reset() { configure({}, {}, {}, {}); }

    /// The game server's base address, without a trailing "/".
    [[nodiscard]] static std::string gameServer();
    /// The default of the stored event-log base "mem_url_log".
    [[nodiscard]] static std::string eventLog();
    [[nodiscard]] static std::string time();
    [[nodiscard]] static std::string reachability();
};

} // namespace korvel
