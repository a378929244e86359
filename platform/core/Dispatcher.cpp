/*
 * Queues work from any thread under a mutex and runs it in batches.
 */
#include "platform/core/Dispatcher.h"

#include "platform/core/Failure.h"

namespace korvel {

void Dispatcher::post(Owner owner, std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_items.push_back({owner, std::move(work)});
}

void Dispatcher::drain() {
    std::deque<Item> batch;
    {
        std::lock_guard lock(m_mutex);
        // The items run after the lock is released; work that posts again would otherwise lock the
        // same mutex twice.
        batch.swap(m_items);
    }
    for (auto& item : batch) {
        if (!item.owner.alive()) continue;
        guarded("dispatched work", item.work);
    }
}

bool Dispatcher::empty() const {
    std::lock_guard lock(m_mutex);
    return m_items.empty();
}

} // namespace korvel
