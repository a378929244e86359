#pragma once
// The AdMob plugin's channel: its events by kind and outcome over the shared plugin channel.

#include "sdk/ads/admob/AdmobReport.h"
#include "sdk/ads/admob/AdsAdmobMyIF.h"
#include "sdk/ads/core/plugin/PluginBridgeBase.h"

namespace korvel {

class AdmobChannel : public PluginChannel<AdsAdmobMyIF> {
public:
    AdmobChannel() : PluginChannel(kAdmobKinds * kAdmobOutcomes) {}

    using PluginEvents::event;
    [[nodiscard]] BridgeEvent& event(AdmobKind kind, AdmobOutcome outcome) const {
        return PluginEvents::event(index(kind, outcome));
    }

    /// A plugin report, from any thread: clicks reach their subscribers at once, anything else at the next pass.
    void report(AdmobKind kind, AdmobOutcome outcome, const AdmobReport& report) const {
        PluginChannel::report(index(kind, outcome), outcome == AdmobOutcome::Click, report);
    }

private:
    static std::size_t index(AdmobKind kind, AdmobOutcome outcome) {
        return static_cast<std::size_t>(kind) * kAdmobOutcomes + static_cast<std::size_t>(outcome);
    }
};

using AdmobBridgeBase = PluginBridgeBase<AdsAdmobMyIF>;

} // namespace korvel
