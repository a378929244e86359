#include "sdk/ads/core/ShowingGate.h"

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
    ++m_ads.count4AdShowing;
    m_ads.isWaitSetAdShowing = false;
    allowAppOpen(false);
}

void ShowingGate::release() {
    // Every release allows the app-open ad again, even while the count stays above 0.
    allowAppOpen(true);
    if (m_ads.count4AdShowing >= 1 && AdsProcessCB::Exists()) {
        m_ads.isWaitSetAdShowing = true;
        m_ads.later(kReleaseDelaySeconds, [](AdsHelper& ads) {
            ads.isWaitSetAdShowing = false;
            lower(ads.count4AdShowing);
            allowAppOpen(true);
        });
        return;
    }
    m_ads.isWaitSetAdShowing = false;
    lower(m_ads.count4AdShowing);
}

} // namespace korvel
