#pragma once
// Work handed to the main thread from any thread. The frame drains it first, in the order it was posted.

#include "platform/core/Handle.h"

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace korvel {

class Dispatcher {
public:
    /// Any thread. The work runs on the main thread at the next drain, and only while its owner is alive.
    void post(Owner owner, std::function<void()> work);

    /// Main thread. Runs what was posted before this call; work posted meanwhile waits for the next drain.
    /// An exception in one item is logged and ends only that item.
    void drain();

    /// Work that is on its way from outside (an HTTP request in flight). A driver on a virtual clock waits for it
    /// before it moves the clock, so replies land on the same frame in every run. Any thread.
    void beginExternal() { m_external.fetch_add(1); }
    void endExternal() { m_external.fetch_sub(1); }
    [[nodiscard]] int externalInFlight() const { return m_external.load(); }
    [[nodiscard]] bool empty() const;

private:
    struct Item {
        Owner owner;
        std::function<void()> work;
    };
    mutable std::mutex m_mutex;
    std::deque<Item> m_items;
    std::atomic<int> m_external{0};
};

} // namespace korvel
