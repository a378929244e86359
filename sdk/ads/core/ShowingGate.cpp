/*
 * Moves the count of full-screen ads together with the flag that permits the platform's app-open
 * ad; the flag is skipped when no GameHelper exists.
 */
#include "sdk/ads/core/ShowingGate.h"

#include "sdk/ads/core/AdsContext.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelper.h"

namespace korvel {

namespace {

void allowAppOpen(bool allowed) {
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = allowed;
}

void lower(int& count) {
    if (count > 0) --count;
}

} // namespace

void ShowingGate::take() {
    ++m_count;
    m_waitRelease = false;
    allowAppOpen(false);
}

void ShowingGate::release() {
    // Every release allows the app-open ad again, even while the count stays above 0.
    allowAppOpen(true);
    if (m_count >= 1 && AdsProcessCB::Exists()) {
        m_waitRelease = true;
        m_ctx.later(kReleaseDelaySeconds, [](AdsHelper& ads) {
            auto& gate = ads.showing();
            gate.m_waitRelease = false;
            // A new take does not cancel this lowering: take, release and take within 0.2 s count
            // 1, 1 and 2, and this step then brings the count back to 1.
            lower(gate.m_count);
            allowAppOpen(true);
        });
        return;
    }
    m_waitRelease = false;
    lower(m_count);
}

} // namespace korvel
