#include "sdk/ads/core/plugin/PluginChannel.h"

#include "sdk/core/AdsProcessCB.h"

#include <stdexcept>

namespace korvel {

BridgeEvent& PluginEvents::event(std::size_t index) const {
    if (index >= m_count) throw std::out_of_range("plugin event index");
    return m_events[index];
}

void PluginEvents::clearEvents() {
    for (std::size_t i = 0; i < m_count; ++i) m_events[i].clear();
}

void PluginEvents::raise(std::size_t index, bool direct, const PluginReport& report) const {
    BridgeEvent& target = event(index);
    if (!target.hasSubscribers()) return;
    if (direct) {
        target.raise(report);
        return;
    }
    // The queue's list is shared and locked, so this needs no queue object yet; it runs once one does.
    AdsProcessCB::Enqueue([&target, report] { target.raise(report); });
}

} // namespace korvel
