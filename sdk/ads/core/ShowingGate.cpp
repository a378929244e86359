#include "sdk/ads/core/ShowingGate.h"

#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameHelper.h"

namespace korvel {

namespace {

void allowAppOpen(bool allowed) {
    if (auto* helper = GameHelper::Instance.tryGet()) helper->isAlowShowAppOpenAd = allowed;
}

} // namespace

ShowingGate::ShowingGate() = default;

void ShowingGate::take() {
    ++*m_count;
    *m_waiting = false;
    allowAppOpen(false);
}

void ShowingGate::release() {
    // Every release allows the app-open ad again, even while the count stays above 0.
    allowAppOpen(true);
    if (*m_count >= 1 && AdsProcessCB::Exists()) {
        *m_waiting = true;
        std::weak_ptr<int> count = m_count;
        std::weak_ptr<bool> waiting = m_waiting;
        AdsProcessCB::Enqueue(
            [count, waiting] {
                auto liveCount = count.lock();
                auto liveWaiting = waiting.lock();
                if (!liveCount || !liveWaiting) return;
                *liveWaiting = false;
                if (*liveCount > 0) --*liveCount;
                allowAppOpen(true);
            },
            kReleaseDelaySeconds);
        return;
    }
    *m_waiting = false;
    if (*m_count > 0) --*m_count;
}

void ShowingGate::reset() {
    m_count = std::make_shared<int>(0);
    m_waiting = std::make_shared<bool>(false);
}

} // namespace korvel
