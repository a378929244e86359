// The plugin's answers for every AdMob kind: one subscription per (kind, outcome), one dispatch; the full-screen
// kinds' answers go to their channel, the banner kinds share one click and paid reporter.

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/core/GameHelper.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

// The outcomes subscribe() pairs with each plugin kind; one left out of this list would never
// reach onReport().
constexpr std::array<AdmobOutcome, 10> kOutcomes = {
    AdmobOutcome::Loaded,     AdmobOutcome::LoadFail,  AdmobOutcome::FailedToShow, AdmobOutcome::Showed,
    AdmobOutcome::Impression, AdmobOutcome::Click,     AdmobOutcome::Dismissed,    AdmobOutcome::Reward,
    AdmobOutcome::Paid,       AdmobOutcome::FinishShow};

} // namespace

// Builds the list of (plugin kind, outcome) pairs first, then registers a single handler for all
// of them.
void AdsAdmobMy::subscribe() {
    std::vector<NetworkSubscriptions::Event> events;
    for (const auto& row : kAdmobKindRows) {
        // A row without a plugin kind has nothing to subscribe to, and the dereference of
        // row.plugin below relies on this check.
        if (!row.plugin) continue;
        for (const AdmobOutcome outcome : kOutcomes) {
            // The banner, rectangle and native banner's open and close end at the bridge.
            const bool bannerOpenClose =
                (outcome == AdmobOutcome::Showed || outcome == AdmobOutcome::Dismissed) &&
                (row.kind == AdKind::Banner || row.kind == AdKind::Rect || row.kind == AdKind::BnNt);
            if (!bannerOpenClose) events.emplace_back(static_cast<std::size_t>(*row.plugin), outcome);
        }
    }
    m_subscriptions.subscribe(AdsAdmobMyBridge::channel(), Handle<AdsBase>(this), events,
                              [this](std::size_t kind, AdmobOutcome outcome, const AdmobReport& report) {
                                  // Events carry the plugin's kind number, while onReport() works
                                  // with AdKind, so the row lookup translates one into the other.
                                  onReport(admobKindRow(static_cast<AdmobKind>(kind)).kind, outcome, report);
                              });
}

// Works on a copy of the report, because markTestAd() may rewrite the network name before the
// handlers read it. Full-screen kinds leave before the switch, which therefore sees only the
// banner and small native kinds.
void AdsAdmobMy::onReport(AdKind kind, AdmobOutcome outcome, const AdmobReport& given) {
    const auto& row = admobKindRow(kind);
    AdmobReport report = given;
    if (outcome == AdmobOutcome::Loaded && (row.family == AdmobFamily::NtFull || kind == AdKind::NativeCl))
        markTestAd(report);
    if (isFullScreen(row.family)) {
        // The plugin sends no finish-show report; were one raised, the mediation would hear of the close.
        if (outcome != AdmobOutcome::FinishShow) return fullScreen(kind).onReport(outcome, report);
        if (auto* helper = advhelper.tryGet()) helper->onCloseFullGift(true);
        return;
    }
    switch (outcome) {
    case AdmobOutcome::Loaded: onLoaded(row, report); return;
    case AdmobOutcome::LoadFail: onLoadFail(row, report); return;
    case AdmobOutcome::Showed: {
        if (kind == AdKind::Collapse) {
            if (auto* helper = advhelper.tryGet()) helper->banner().setCollapseExpanded(true);
            // A click sets statusShowCl to 2, so a collapse that opens again after a click is not
            // counted here. Each counted opening is taken back by a dismissal.
            if (statusShowCl == 1) {
                ++StatusClViewShow;
                if (advhelper && advhelper->currConfig().typeAutoReloadBannerCl == 0) tShowBannerCl = -1;
                FIRhelper::logEvent("show_ads_banner_cletr");
            }
            return;
        }
        if (kind == AdKind::NativeCl) {
            auto* adpl = static_cast<AdPlacementNative*>(filed(kind, report.placement));
            auto* helper = advhelper.tryGet();
            // Without the mediation helper the show is raised directly on CB4BnCl, so its
            // listeners still hear of it.
            if (!helper) return AdsHelper::CB4BnCl().raise(report.placement, AD_State::AD_SHOW);
            // A placement counts once until it closes, however often the plugin reports it shown.
            const bool firstCount = adpl && adpl->flagCountShow;
            if (firstCount) adpl->flagCountShow = false;
            helper->banner().onNtClShown(report.placement, firstCount);
        }
        return;
    }
    case AdmobOutcome::Dismissed:
        if (kind == AdKind::Collapse) {
            auto* adpl = static_cast<AdPlacementBanner*>(filed(kind, report.placement));
            auto* helper = advhelper.tryGet();
            if (!adpl || !helper) return;
            helper->banner().setCollapseExpanded(false);
            // Held at zero because a dismissal can follow an opening that was not counted. At -1
            // the next counted opening would only bring the number back to 0. With two counted
            // openings, the first dismissal leaves 1 and the timer alone; the second reaches 0 and
            // lets the timer restart under rule 1.
            StatusClViewShow = std::max(0, StatusClViewShow - 1);
            // The placement's rule says what a collapse does: restart the reload timer, or give way to a banner.
            if (flagChangecl2Nm == 1 && helper->currConfig().typeAutoReloadBannerCl == 0 && StatusClViewShow <= 0)
                tShowBannerCl = 0;
            if (flagChangecl2Nm == 2) switchCollapseToBanner(adpl->showPl, *adpl);
            return;
        }
        if (kind == AdKind::NativeCl) {
            auto* adpl = static_cast<AdPlacementNative*>(filed(kind, report.placement));
            auto* helper = advhelper.tryGet();
            if (!adpl || !helper) return AdsHelper::CB4BnCl().raise(report.placement, AD_State::AD_CLOSE);
            // Set again before the helper hears of the close, so a show started in answer to it
            // counts as a new one.
            adpl->flagCountShow = true;
            helper->banner().onNtClClosed(report.placement, bnClWidth, bnClDxCenter);
        }
        return;
    case AdmobOutcome::Impression: onImpression(row, report); return;
    case AdmobOutcome::Click: onClick(row, report); return;
    case AdmobOutcome::Paid: onPaid(row, report); return;
    default: return;
    }
}

// An impression uses up a NativeCl ad, so its loaded mark goes at once. The banner kinds lose the
// mark only while new ids are pending, and isCheckNewIds limits that to the first impression;
// later ones leave the record alone while the flag stands.
void AdsAdmobMy::onImpression(const AdmobKindRow& row, const AdmobReport& report) {
    AdPlacementBase* adpl = filed(row.kind, report.placement);
    if (!adpl) return;
    if (row.kind == AdKind::NativeCl) {
        adpl->isloaded = false;
        return;
    }
    const bool bannerKind = row.kind == AdKind::Banner || row.kind == AdKind::Collapse || row.kind == AdKind::Rect ||
                            row.kind == AdKind::BnNt;
    if (bannerKind && isNewIds(row.kind) && !adpl->isCheckNewIds) {
        adpl->isCheckNewIds = true;
        adpl->isloaded = false;
    }
}

// Finds the placement name for click and paid reports. Banner, BnNt and RectNt use the adapter's
// current placement; the others use the name their record was last shown under, or the current
// placement when no record is filed.
std::string AdsAdmobMy::reportPlacement(const AdmobKindRow& row, const AdmobReport& report) const {
    std::string placement;
    if (row.kind == AdKind::Banner || row.kind == AdKind::BnNt || row.kind == AdKind::RectNt) {
        placement = currentPlacement();
    } else {
        const AdPlacementBase* adpl = filed(row.kind, report.placement);
        placement = adpl ? adpl->showPl : currentPlacement();
    }
    // A name of one character or none counts as missing, and the plugin's own name is used
    // instead: "bn_default" is kept, while "" gives way to report.placement.
    return charCount(placement) > 1 ? placement : report.placement;
}

void AdsAdmobMy::onClick(const AdmobKindRow& row, const AdmobReport& report) {
    // The value 2 makes the Showed branch skip its count and its show event for a collapse.
    if (row.kind == AdKind::Collapse) statusShowCl = 2;
    // A click on a banner kind keeps the app-open ad from showing when the player comes back.
    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onClickAd();
    AdsHelper::onAdClick(reportPlacement(row, report), std::string(row.formatWord), "admob",
                         FIRhelper::getAdsourceAdmob(report.adnet), report.adsId);
}

// Logs a paid report three ways: the row's own events, the AdMob paid event, and the revenue call
// to the hub. All but the row's events use the same placement, format and source, so their figures
// can be matched.
void AdsAdmobMy::onPaid(const AdmobKindRow& row, const AdmobReport& report) {
    const std::string placement = reportPlacement(row, report);
    // A row may leave some of its event slots empty; those are skipped.
    for (const auto& event : row.paidEvents)
        if (!event.empty()) FIRhelper::logEvent(event);
    const std::string format = FIRhelper::getAdformatAdmob(row.paidCode);
    const std::string source = FIRhelper::getAdsourceAdmob(report.adnet);
    FIRhelper::logEventAdsPaidAdmob(placement, format, source, report.adsId, report.valueMicros, report.valueMicros,
                                    report.currencyCode);
    // AdMob revenue goes to the hub as micros / 10^9; the revenue figures downstream are kept on that scale.
    const float revenue = static_cast<float>(static_cast<double>(report.valueMicros) / 1'000'000'000.0);
    // A report of 2,000,000 micros arrives here as a revenue of 0.002, with the raw micros passed
    // beside it.
    AdsHelper::onAdImpresstion(placement, report.adsId, format, "admob", source, revenue, report.valueMicros);
}

// A network name ending in "@@@" marks a test ad. The marker is removed from the caller's report
// even when there is no helper, so "name@@@" reads "name" in the handlers that follow.
void AdsAdmobMy::markTestAd(AdmobReport& report) {
    if (!report.adnet.ends_with("@@@")) return;
    report.adnet = replaceAll(report.adnet, "@@@", "");
    auto* helper = advhelper.tryGet();
    if (!helper) return;
    helper->markTestAdServed();
    // Only a true answer lets the preference and the two events below through; a false one ends
    // the work with the ad marked as served.
    if (!helper->markTestAdLogged()) return;
    PlayerPrefsBase::Instance().setInt("mem_is_log_ttt", 1);
    FIRhelper::logEvent("ads_test");
    const auto* device = GameHelper::Instance.tryGet();
    // The device identifier is joined to the event name without its hyphens: "ab-cd" gives
    // "atnabcd". Without a GameHelper the name is just "atn".
    FIRhelper::logEvent("atn" + replaceAll(device ? device->AdsIdentify : std::string(), "-", ""));
}

} // namespace korvel
