#pragma once
// What a network plugin's bridge class is made of: its own registered Instance and class-wide channel over the
// shared bridge, and the proxy it builds. The class adds its named events and commands.

#include "platform/core/Handle.h"
#include "sdk/ads/core/plugin/PluginBridgeBase.h"
#include "sdk/ads/networks/plugin/NetworkChannel.h"

#include <memory>
#include <string>

namespace korvel {

/// Self is the bridge class, Proxy its plugin proxy (made from the channel), Kinds the number of its ad kinds.
template <class Self, class Proxy, std::size_t Kinds>
class NetworkBridge : public PluginBridgeBase<NetworkProxy> {
public:
    static inline Handle<Self> Instance;

    static NetworkChannel& channel() {
        static NetworkChannel instance(Kinds);
        return instance;
    }
    /// The event of one kind and outcome, for subscribing.
    template <class Kind>
    static BridgeEvent& event(Kind kind, PluginOutcome outcome) {
        return channel().event(static_cast<std::size_t>(kind), outcome);
    }

protected:
    explicit NetworkBridge(std::string objectName)
        : PluginBridgeBase(channel(), std::move(objectName), [](auto&) { return std::make_shared<Proxy>(channel()); }) {
    }
    void becomeInstance() override { Instance = static_cast<Self*>(this); }
};

} // namespace korvel
