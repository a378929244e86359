#pragma once
// A multicast event. Subscribers belong to an owner and are skipped once it is gone; a subscriber may unsubscribe
// itself or others, or destroy things, during a raise. Main thread only.

#include "platform/core/Failure.h"
#include "platform/core/Handle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace korvel {

/// Identifies one subscription, so it can be removed again.
struct Subscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription subscribe(Owner owner, Handler handler) {
        m_entries.push_back(std::make_shared<Entry>(Entry{++m_lastId, owner, std::move(handler), true}));
        return {m_lastId};
    }

    /// Subscribes a member function of a tracked object, which is also its owner.
    template <class T>
    Subscription subscribe(T& target, void (T::*method)(Args...)) {
        T* raw = &target;
        return subscribe(Owner(target), [raw, method](Args... args) { (raw->*method)(args...); });
    }

    void unsubscribe(Subscription subscription) {
        for (auto& entry : m_entries)
            if (entry->id == subscription.id) entry->live = false;
        prune();
    }

    /// Calls every live subscriber that was there when the raise began. A subscriber that throws is logged and the
    /// raise goes on with the next.
    void raise(Args... args) {
        auto snapshot = m_entries;
        for (auto& entry : snapshot) {
            if (!entry->live || !entry->owner.alive()) continue;
            guarded("event handler", [&] { entry->handler(args...); });
        }
        prune();
    }

    [[nodiscard]] std::size_t size() {
        prune();
        return m_entries.size();
    }
    void clear() {
        for (auto& entry : m_entries) entry->live = false;
        m_entries.clear();
    }

private:
    struct Entry {
        std::uint64_t id;
        Owner owner;
        Handler handler;
        bool live;
    };

    void prune() {
        std::erase_if(m_entries, [](const auto& entry) { return !entry->live || !entry->owner.alive(); });
    }

    std::vector<std::shared_ptr<Entry>> m_entries;
    std::uint64_t m_lastId = 0;
};

} // namespace korvel
