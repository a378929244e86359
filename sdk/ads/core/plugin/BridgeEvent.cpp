/*
 * Subscribers are changed by copy and compare-and-swap, while raising works from the list it
 * loaded at its start. A handler may therefore subscribe or unsubscribe during a raise; the change
 * shows from the next raise on.
 */
#include "sdk/ads/core/plugin/BridgeEvent.h"

namespace korvel {

std::atomic<BridgeEvent::Id> BridgeEvent::s_nextId{1};

BridgeEvent::Id BridgeEvent::subscribe(Handler handler) {
    const Id id = s_nextId.fetch_add(1);
    auto current = m_list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        // Copied, not moved: a lost swap reloads current and builds the list again.
        next->push_back({id, handler});
        if (m_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return id;
    }
}

void BridgeEvent::unsubscribe(Id id) {
    auto current = m_list.load();
    for (;;) {
        auto next = std::make_shared<List>(*current);
        std::erase_if(*next, [id](const Entry& entry) { return entry.id == id; });
        if (next->size() == current->size()) return;
        if (m_list.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
    }
}

void BridgeEvent::raise(const PluginReport& report) const {
    const auto list = m_list.load();
    for (const auto& entry : *list) entry.handler(report);
}

void BridgeEvent::clear() {
    m_list.store(std::make_shared<const List>());
}

} // namespace korvel
