#pragma once
// One bridge event: a subscriber list that plugin threads read while the main thread changes it. The list is never
// changed in place: a change builds a new one and swaps it in, so a reader always holds a whole list.

#include "sdk/ads/core/plugin/PluginReport.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

class BridgeEvent {
public:
    using Handler = std::function<void(const PluginReport&)>;
    using Id = std::uint64_t;

    /// Appends a handler; the id takes it out again. Any thread.
    Id subscribe(Handler handler);
    /// Takes out that subscription; an unknown id changes nothing. Any thread.
    void unsubscribe(Id id);
    [[nodiscard]] bool hasSubscribers() const { return !m_list.load()->empty(); }
    /// Calls every subscriber, in subscription order, on the calling thread, outside any lock.
    void raise(const PluginReport& report) const;
    void clear();

private:
    struct Entry {
        Id id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    std::atomic<std::shared_ptr<const List>> m_list{std::make_shared<const List>()};
    static std::atomic<Id> s_nextId;
};

} // namespace korvel
