#pragma once
// A network plugin's static side: its class-wide events by ad kind and outcome, and its commands, which go to the
// registered bridge's proxy and answer as a refusal when there is none.

#include "sdk/ads/core/plugin/PluginChannel.h"
#include "sdk/ads/networks/plugin/NetworkProxy.h"

#include <optional>
#include <string_view>
#include <utility>

namespace korvel {

class NetworkChannel : public PluginChannel<NetworkProxy> {
public:
    explicit NetworkChannel(std::size_t kinds) : PluginChannel(kinds * kPluginOutcomes) {}

    using PluginEvents::event;

    /// Main thread. Whether a plugin took the command.
    template <class... A>
    bool send(std::string_view method, A&&... args) const {
        const auto proxy = target();
        if (!proxy) return false;
        proxy->send(method, JavaArgs{JavaValue(std::forward<A>(args))...});
        return true;
    }

    /// Main thread. A command that answers: the plugin's boolean, none without a plugin.
    template <class... A>
    std::optional<bool> ask(std::string_view method, A&&... args) const {
        const auto proxy = target();
        if (!proxy) return std::nullopt;
        return proxy->send(method, JavaArgs{JavaValue(std::forward<A>(args))...}).template as<bool>(method);
    }
};

} // namespace korvel
