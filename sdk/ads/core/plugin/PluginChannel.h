#pragma once
// One plugin object's way in and out: the registered command target and the class-wide events, one per ad kind and
// outcome. Plugin threads read the registration atomically, so a bridge that goes away leaves no dangling reference.

#include "sdk/ads/core/plugin/BridgeEvent.h"

#include <atomic>
#include <cstddef>
#include <memory>

namespace korvel {

/// The part of a channel that does not depend on the command target.
class PluginEvents {
public:
    explicit PluginEvents(std::size_t count) : m_events(std::make_unique<BridgeEvent[]>(count)), m_count(count) {}

    [[nodiscard]] BridgeEvent& event(std::size_t index) const;
    /// The event of one ad kind (as the plugin's bridge numbers them) and outcome.
    [[nodiscard]] BridgeEvent& event(std::size_t kind, PluginOutcome outcome) const {
        return event(kind * kPluginOutcomes + static_cast<std::size_t>(outcome));
    }
    [[nodiscard]] std::size_t eventCount() const { return m_count; }
    void clearEvents();

    /// Hands a report to one event, from any thread: dropped without a subscriber; a direct one reaches its
    /// subscribers at once on the calling thread, any other at the action queue's next pass.
    void raise(std::size_t index, bool direct, const PluginReport& report) const;

private:
    std::unique_ptr<BridgeEvent[]> m_events;
    std::size_t m_count;
};

template <class Target>
class PluginChannel : public PluginEvents {
public:
    /// The bridge that registered and the target it built (none when the plugin could not be made).
    struct Registration {
        std::atomic<bool> live{true};
        std::shared_ptr<Target> target;
    };

    using PluginEvents::PluginEvents;

    /// The command target, also after its bridge went away; none before a bridge registered.
    [[nodiscard]] std::shared_ptr<Target> target() const {
        const auto registration = m_registration.load();
        return registration ? registration->target : nullptr;
    }
    [[nodiscard]] bool hasLiveBridge() const {
        const auto registration = m_registration.load();
        return registration && registration->live.load();
    }
    void registerBridge(std::shared_ptr<Registration> registration) { m_registration.store(std::move(registration)); }
    [[nodiscard]] std::shared_ptr<Registration> registration() const { return m_registration.load(); }

    /// A plugin report: dropped while no live bridge is registered.
    void report(std::size_t index, bool direct, const PluginReport& report) const {
        if (hasLiveBridge()) raise(index, direct, report);
    }

    /// Forgets the registration and every subscriber; an app started again begins afresh.
    void reset() {
        m_registration.store(nullptr);
        clearEvents();
    }

private:
    std::atomic<std::shared_ptr<Registration>> m_registration;
};

} // namespace korvel
