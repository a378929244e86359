// The native collapsible over the plain banner: the banner steps aside while one shows and comes back, one
// rotation step back, when the last closes.
#include "sdk/ads/core/BannerFlow.h"

#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

void BannerFlow::onNtClShown(const std::string& placement, bool firstCount) {
    if (firstCount) ++m_ntclCountShowing;
    // The flag records that a banner was up when the collapsible came, so onNtClClosed does not
    // bring back a banner that was already hidden.
    if (m_isShowBanner) {
        statusShowBannerAfterCloseNtCl = 1;
        hideBanner(0, true);
    }
    onBnClCb(placement, AD_State::AD_SHOW);
}

void BannerFlow::onNtClShowFailed(const std::string& placement) {
    onBnClCb(placement, AD_State::AD_SHOW_FAIL);
}

void BannerFlow::onBnClCb(const std::string& placement, AD_State sate) {
    AdsHelper::CB4BnCl().raise(placement, sate);
}

void BannerFlow::onNtClClosed(const std::string& placement, int width, float dxCenter) {
    --m_ntclCountShowing;
    // With two collapsibles up, the first close takes the count from 2 to 1 and leaves the banner
    // hidden. The flag is cleared before showBanner, so one hiding leads to one return.
    if (m_ntclCountShowing <= 0 && statusShowBannerAfterCloseNtCl == 1) {
        m_ntclCountShowing = 0;
        statusShowBannerAfterCloseNtCl = 0;
        prebannerwhenCloseNtCl();
        showBanner(m_memPlacementBn, m_bnPos, m_bnOrien, 0, width, m_bnMaxH, dxCenter, 1, -1);
    }
    onBnClCb(placement, AD_State::AD_CLOSE);
}

void BannerFlow::prebannerwhenCloseNtCl() {
    if (!isPreBannerWhenCloseNtCl) return;
    isPreBannerWhenCloseNtCl = false;
    // With three steps, index 0 wraps back to 2, and index 2 goes to 1. An empty list needs its
    // own case, because size - 1 would give -1.
    const int size = static_cast<int>(m_ctx.lists().listStepShowBNCircle.size());
    if (size == 0)
        m_idxBNShowCircle = 0;
    else
        m_idxBNShowCircle = m_idxBNShowCircle == 0 ? size - 1 : m_idxBNShowCircle - 1;
}

} // namespace korvel
