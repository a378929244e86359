#pragma once
// An adapter's handlers on its bridge's events, by kind (as the bridge numbers them) and outcome. Every handler body
// runs on the main thread: a click, raised at once on the plugin's thread, only copies its report and posts the rest to
// the action queue. Once the adapter is gone nothing runs.

#include "platform/core/Handle.h"
#include "sdk/ads/core/plugin/PluginChannel.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace korvel {

class AdsBase;

class NetworkSubscriptions {
public:
    using Handler = std::function<void(std::size_t kind, PluginOutcome outcome, const PluginReport& report)>;
    using Event = std::pair<std::size_t, PluginOutcome>;

    void subscribe(const PluginEvents& channel, Handle<AdsBase> owner, std::initializer_list<Event> events,
                   const Handler& handler);
    void subscribe(const PluginEvents& channel, Handle<AdsBase> owner, const std::vector<Event>& events,
                   const Handler& handler);
    void unsubscribe();
    [[nodiscard]] std::size_t size() const { return m_ids.size(); }

private:
    std::vector<std::pair<BridgeEvent*, BridgeEvent::Id>> m_ids;
};

} // namespace korvel
