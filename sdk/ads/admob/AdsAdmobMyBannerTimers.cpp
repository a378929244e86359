// The banner kinds' reloads: per-frame timers on game time, and the routine that loads a shown banner afresh.

#include "platform/core/Time.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/core/AdsHelper.h"

namespace korvel {

// Returns a reference so that callers can reset the timer in place. Kinds other than Collapse and
// Rect share tShowBannerNm.
float& AdsAdmobMy::reloadTimer(AdKind kind) {
    return kind == AdKind::Collapse ? tShowBannerCl : kind == AdKind::Rect ? tShowBannerRect : tShowBannerNm;
}

Routine AdsAdmobMy::waitLoadNext(AdKind kind, AdPlacementBanner& adpl) {
    // The loading flag is raised and the timer stopped before the wait, so no second reload can
    // fall due during the 0.1 seconds.
    adpl.isLoading = true;
    reloadTimer(kind) = -1;
    co_await seconds(0.1f);
    if (kind == AdKind::Banner) adpl.countLoad = 0;
    adpl.adECPM.idxCurrEcpm = 0;
    tryLoad(kind, adpl);
}

// A negative timer is stopped, and a limit of 4 or less turns the reload off. With a limit of 30,
// a timer starting at 0 fires once 30 seconds of frames have added up, then goes to -1 so it fires
// just once. While a needed real show is missing, it keeps its value.
bool AdsAdmobMy::advanceTimer(float& timer, int limit, const AdPlacementBanner* adpl, bool needsRealShow) {
    if (timer < 0 || limit <= 4 || !adpl || (needsRealShow && !adpl->isRealShow)) return false;
    timer += Time::deltaTime();
    if (timer < static_cast<float>(limit)) return false;
    timer = -1;
    return true;
}

void AdsAdmobMy::switchCollapseToBanner(const std::string& placement, const AdPlacementBanner& adpl) {
    auto* helper = advhelper.tryGet();
    if (!helper) return;
    // Both collapse timers stop first, so neither fires for the banner being hidden.
    tChangeCl2Nm = -1;
    tShowBannerCl = -1;
    helper->hideBannerCollapse(false);
    const auto position = adpl.posBanner != 0 ? AD_BANNER_POS::BOTTOM : AD_BANNER_POS::TOP;
    helper->showBanner(placement, position, helper->banner().bnOrien(), 0, bnClWidth, helper->banner().bnMaxH(),
                       bnClDxCenter, 1, -1);
}

void AdsAdmobMy::onUpdate() {
    auto* helper = advhelper.tryGet();
    if (!helper) return;
    const auto& config = helper->currConfig();
    const auto& flow = helper->banner();
    if (auto* banner = getPlBanner(flow.memPlacementBn(), 0);
        advanceTimer(tShowBannerNm, config.timeAutoReloadBanner, banner, true))
        start(waitLoadNextBanner(*banner));
    if (auto* collapse = getPlBanner(flow.memPlacementBn(), 1);
        flagChangecl2Nm == 2 && advanceTimer(tChangeCl2Nm, config.timeChangeCl2Banner, collapse, true))
        switchCollapseToBanner(flow.memPlacementBn(), *collapse);
    // Passing false lets this timer run even when the banner is not really shown.
    if (auto* collapse = getPlBanner(flow.memPlacementCl(), 1);
        advanceTimer(tShowBannerCl, config.timeAutoReloadBannerCl, collapse, false))
        start(waitLoadNextBannerCl(*collapse));
    if (auto* rect = getPlBanner(flow.memPlacementRect(), 2);
        advanceTimer(tShowBannerRect, config.timeAutoReloadBanner, rect, true))
        start(waitLoadNextBannerRect(*rect));
}

} // namespace korvel
