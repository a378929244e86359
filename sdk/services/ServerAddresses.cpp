/*
 * Holds one process-wide set of four addresses and picks between the configured and the built-in
 * one at each read, so a later configure takes effect on the next call. Getters return their own
 * strings, which stay valid after a change.
 */
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServicesState.h"

namespace korvel {
namespace {

struct Configured {
    std::string gameServer;
    std::string eventLog;
    std::string time;
    std::string reachability;
};

// A function-local static is built on first use, so no other static initializer can reach it too
// early.
Configured& configured() {
    static Configured addresses;
    return addresses;
}

std::string orBuiltIn(const std::string& value, std::string_view builtIn) {
    return value.empty() ? std::string(builtIn) : value;
}

} // namespace

// All four are replaced together: an empty argument drops an address set earlier and brings back
// the built-in one.
void ServerAddresses::configure(std::string gameServer, std::string eventLog, std::string time,
                                std::string reachability) {
    enlistServicesState();
    configured() = {std::move(gameServer), std::move(eventLog), std::move(time), std::move(reachability)};
}

std::string ServerAddresses::gameServer() {
    auto base = orBuiltIn(configured().gameServer, kGameServer);
    while (!base.empty() && base.back() == '/') base.pop_back();
    // A base ending in "//" has lost both slashes by now, so a path starting with "/" can be
    // appended directly.
    return base;
}

std::string ServerAddresses::eventLog() {
    return orBuiltIn(configured().eventLog, kEventLog);
}

std::string ServerAddresses::time() {
    return orBuiltIn(configured().time, kTime);
}

std::string ServerAddresses::reachability() {
    return orBuiltIn(configured().reachability, kReachability);
}

} // namespace korvel
