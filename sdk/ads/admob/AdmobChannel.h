#pragma once
// One plugin object's way in and out: the registered command target and the class-wide events. Plugin threads read
// the registration atomically, so a bridge that goes away leaves no dangling reference behind.

#include "sdk/ads/admob/AdsAdmobMyIF.h"
#include "sdk/ads/admob/BridgeEvent.h"

#include <array>
#include <atomic>
#include <memory>

namespace korvel {

class AdmobChannel {
public:
    /// The bridge that registered and the target it built (none when the plugin could not be made).
    struct Registration {
        std::atomic<bool> live{true};
        std::shared_ptr<AdsAdmobMyIF> adsAdmobIF;
    };

    /// The command target, also after its bridge went away; none before a bridge registered.
    [[nodiscard]] std::shared_ptr<AdsAdmobMyIF> target() const;
    [[nodiscard]] bool hasLiveBridge() const;
    void registerBridge(std::shared_ptr<Registration> registration) { m_registration.store(std::move(registration)); }
    [[nodiscard]] std::shared_ptr<Registration> registration() const { return m_registration.load(); }

    [[nodiscard]] BridgeEvent& event(AdmobKind kind, AdmobOutcome outcome);

    /// A plugin report, from any thread: dropped without a live bridge or a subscriber; a click reaches its
    /// subscribers at once, anything else at the action queue's next pass (dropped when there is no queue).
    void report(AdmobKind kind, AdmobOutcome outcome, const AdmobReport& report);

    /// Forgets the registration and every subscriber; tests start each case afresh.
    void reset();

private:
    std::atomic<std::shared_ptr<Registration>> m_registration;
    std::array<std::array<BridgeEvent, kAdmobOutcomes>, kAdmobKinds> m_events;
};

} // namespace korvel
