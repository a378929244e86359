/*
 * Hooks an adapter's handler to each bridge event it names and remembers the ids, so that
 * unsubscribe can undo them all. A report passes from the event through a wrapper, which tests the
 * owner handle before it calls the handler.
 */
#include "sdk/ads/core/plugin/NetworkSubscriptions.h"

#include "sdk/ads/core/AdsBase.h"
#include "sdk/core/AdsProcessCB.h"

namespace korvel {

void NetworkSubscriptions::subscribe(const PluginEvents& channel, Handle<AdsBase> owner,
                                     std::initializer_list<Event> events, const Handler& handler) {
    subscribe(channel, owner, std::vector<Event>(events), handler);
}

void NetworkSubscriptions::subscribe(const PluginEvents& channel, Handle<AdsBase> owner,
                                     const std::vector<Event>& events, const Handler& handler) {
    for (const auto& entry : events) {
        // Named copies, not a structured binding, so the lambdas below may capture them.
        const std::size_t kind = entry.first;
        const PluginOutcome outcome = entry.second;
        BridgeEvent& event = channel.event(kind, outcome);
        BridgeEvent::Handler body = [owner, handler, kind, outcome](const PluginReport& report) {
            if (outcome == PluginOutcome::Click) {
                // The owner is tested when the queued work runs, not when the click arrives, so an
                // adapter destroyed in between gets no call.
                AdsProcessCB::Enqueue([owner, handler, kind, outcome, report] {
                    if (owner) handler(kind, outcome, report);
                });
                return;
            }
            if (owner) handler(kind, outcome, report);
        };
        // The kept pointer leads into the channel's own event array, so unsubscribe has to run
        // while that channel still exists.
        m_ids.emplace_back(&event, event.subscribe(std::move(body)));
    }
}

void NetworkSubscriptions::unsubscribe() {
    for (auto& [event, id] : m_ids) event->unsubscribe(id);
    m_ids.clear();
}

} // namespace korvel
