/*
 * Hands out the registered bridge's plugin proxy and passes plugin reports on to the subscribers
 * of their kind and outcome.
 */
#include "sdk/ads/admob/AdmobChannel.h"

#include "sdk/core/AdsProcessCB.h"

namespace korvel {

std::shared_ptr<AdsAdmobMyIF> AdmobChannel::target() const {
    // target ignores live, so a destroyed bridge's proxy is still returned until reset or a new
    // registration.
    const auto registration = m_registration.load();
    return registration ? registration->adsAdmobIF : nullptr;
}

bool AdmobChannel::hasLiveBridge() const {
    // Loading once makes the null test and the live test look at the same registration, even if
    // another thread replaces it in between.
    const auto registration = m_registration.load();
    return registration && registration->live.load();
}

BridgeEvent& AdmobChannel::event(AdmobKind kind, AdmobOutcome outcome) {
    return m_events[static_cast<std::size_t>(kind)][static_cast<std::size_t>(outcome)];
}

void AdmobChannel::report(AdmobKind kind, AdmobOutcome outcome, const AdmobReport& report) {
    if (!hasLiveBridge()) return;
    // The queued call keeps this reference, so the channel must outlive it; the report itself is
    // copied.
    BridgeEvent& target = event(kind, outcome);
    if (!target.hasSubscribers()) return;
    if (outcome == AdmobOutcome::Click) {
        target.raise(report);
        return;
    }
    // The queue's list is shared and locked, so this needs no queue object yet; it runs once one does.
    AdsProcessCB::Enqueue([&target, report] { target.raise(report); });
}

void AdmobChannel::reset() {
    m_registration.store(nullptr);
    for (auto& kind : m_events)
        for (auto& event : kind) event.clear();
}

} // namespace korvel
