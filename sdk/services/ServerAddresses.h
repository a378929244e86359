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

    /// The game server's base address, without a trailing "/".
    [[nodiscard]] static std::string gameServer();
    /// The default of the stored event-log base "mem_url_log".
    [[nodiscard]] static std::string eventLog();
    [[nodiscard]] static std::string time();
    [[nodiscard]] static std::string reachability();
};

} // namespace korvel
