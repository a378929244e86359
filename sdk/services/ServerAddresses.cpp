#include "sdk/services/ServerAddresses.h"

#include "platform/io/Services.h"
#include "platform/io/Settings.h"

namespace korvel {
namespace {
std::string setting(std::string_view key, std::string_view builtIn) {
    if (Services::installed() && Services::settings().has(key)) {
        auto value = Services::settings().getString(key);
        if (!value.empty()) return value;
    }
    return std::string(builtIn);
}
} // namespace

std::string ServerAddresses::gameServer() {
    auto base = setting("gameServerUrl", kGameServer);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

std::string ServerAddresses::eventLog() {
    return setting("eventLogUrl", kEventLog);
}

std::string ServerAddresses::time() {
    return setting("timeUrl", kTime);
}

std::string ServerAddresses::reachability() {
    return setting("reachabilityUrl", kReachability);
}

} // namespace korvel
