// The floor waterfall of the AdMob banner kinds: one load request, one load step, one answer for each outcome.
// The full-screen kinds walk their floors on their channel.

#include "platform/core/Log.h"
#include "sdk/ads/admob/AdsAdmobMy.h"
#include "sdk/ads/admob/AdsAdmobMyBridge.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

/// How a banner kind's load differs from the others.
struct LoadRule {
    // loadRule fills these fields by position, so changing their order changes the rules of every
    // family without a compile error.
    bool failWithoutRecord; // a name without record answers AD_LOAD_FAIL
    bool busyWhenLoaded;    // a loaded record refuses the load
    bool keepsCb;           // the request's callback replaces the pending one, even when busy
    bool wraps;             // a floor index past the end starts again at 0
    bool highFlag;          // the step marks high-priority floors
};

// Banner and BnNt use every rule. Collapse, Rect and RectNt may load again over a loaded record
// and don't wrap. NativeSlot has no case and takes the default row, whose first field makes load
// answer AD_LOAD_FAIL.
LoadRule loadRule(AdmobFamily family) {
    switch (family) {
    case AdmobFamily::Banner:
    case AdmobFamily::BnNt: return {true, true, true, true, true};
    case AdmobFamily::Collapse:
    case AdmobFamily::Rect:
    case AdmobFamily::RectNt: return {true, false, true, false, false};
    case AdmobFamily::NativeCl: return {false, true, false, true, false};
    default: return {true, true, false, false, false};
    }
}

} // namespace

// Full-screen kinds go straight to their channel. For the rest, this starts a new walk at floor 0,
// and tryLoad and onLoadFail carry it on until endLoad answers.
void AdsAdmobMy::load(AdKind kind, const std::string& placement, AdCallBack cb) {
    const auto& row = admobKindRow(kind);
    if (isFullScreen(row.family)) return fullScreen(kind).load(placement, std::move(cb));
    const LoadRule rule = loadRule(row.family);
    AdPlacementBase* adpl = record(kind, placement, false);
    if (!adpl || row.family == AdmobFamily::NativeSlot) {
        Log::info("korvelsdk: ads {} admobmy load {} no placement", row.formatWord, placement);
        // Every request is answered, so the mediation's walk never waits on a kind this network cannot serve.
        if (rule.failWithoutRecord) callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Stored before the busy check, so a second request during a running load takes over its
    // answer. The callback it replaces is not called.
    if (rule.keepsCb) adpl->cbLoad = cb;
    if (adpl->isLoading || (rule.busyWhenLoaded && adpl->isloaded)) return;
    // Reset only once the load is really going ahead; a refused request leaves the timers alone.
    // Rect and RectNt share one.
    if (row.family == AdmobFamily::Collapse) tShowBannerCl = -1;
    if (row.family == AdmobFamily::Rect || row.family == AdmobFamily::RectNt) tShowBannerRect = -1;
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    // The name the caller asked for is kept apart from the record's own placement. Statistics use
    // loadPl, while the plugin is sent adpl.placement, the name its reports are matched by.
    adpl->loadPl = placement;
    tryLoad(kind, *adpl);
}

// The callback is taken out and the field cleared before it is called. A callback that starts a
// new load on the same record can then store its own answer without having it wiped, and no
// callback is answered twice.
void AdsAdmobMy::endLoad(AdPlacementBase& adpl, AD_State state) {
    AdCallBack cb = std::move(adpl.cbLoad);
    adpl.cbLoad = nullptr;
    callBack(cb, state);
}

// Sends the load for the record's current floor. It doesn't advance the index; onLoadFail does
// that before calling again.
void AdsAdmobMy::tryLoad(AdKind kind, AdPlacementBase& adpl) {
    const auto& row = admobKindRow(kind);
    if (kind == AdKind::Gift) isGiftHigh = false;
    // The cast is unchecked, so a full-screen kind must be passed a record that is an
    // AdPlacementFull.
    if (isFullScreen(row.family)) return fullScreen(kind).tryStep(static_cast<AdPlacementFull&>(adpl));
    const LoadRule rule = loadRule(row.family);
    auto& ecpm = adpl.adECPM;
    // With three floors, an index of 3 goes back to 0. An empty list also gives 0, which the range
    // check below then turns into a failure.
    if (rule.wraps && ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    // Must follow the wrap, as it judges the floor about to be sent. With idxHighPriority 1,
    // floors 0 and 1 are high and floor 2 is not; with -1 none are.
    if (rule.highFlag) adpl.isAdHigh = ecpm.idxHighPriority >= ecpm.idxCurrEcpm;
    // A record with no usable floor sends nothing and answers once.
    if (ecpm.idxCurrEcpm < 0 || ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) {
        Log::info("korvelsdk: ads {} admobmy {} no floor", row.formatWord, adpl.placement);
        adpl.isLoading = false;
        adpl.isloaded = false;
        endLoad(adpl, AD_State::AD_LOAD_FAIL);
        return;
    }
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    AdsHelper::onAdLoad(adpl.loadPl, std::string(row.formatWord), adsId, "admob");
    // Set before the send because onLoadFail ignores a failure for a record that isn't loading.
    adpl.isLoading = true;
    adpl.isloaded = false;
    // Nothing was sent, so no report will come to move the walk on. It ends here without trying
    // the remaining floors.
    if (!sendLoad(kind, adpl.placement, adsId)) {
        adpl.isLoading = false;
        endLoad(adpl, AD_State::AD_LOAD_FAIL);
    }
}

// Turns the kind into its bridge command. The false for Native makes tryLoad answer a failure at
// once.
bool AdsAdmobMy::sendLoad(AdKind kind, const std::string& placement, const std::string& adsId) {
    const int orient = advhelper ? static_cast<int>(advhelper->banner().bnOrien()) : 0;
    switch (kind) {
    case AdKind::OpenAd: return AdsAdmobMyBridge::loadOpenAd(placement, adsId);
    case AdKind::Banner: return AdsAdmobMyBridge::loadBanner(placement, adsId);
    case AdKind::Collapse: return AdsAdmobMyBridge::loadBannerCl(placement, adsId);
    case AdKind::Rect: return AdsAdmobMyBridge::loadBannerRect(placement, adsId);
    case AdKind::BnNt: return AdsAdmobMyBridge::loadBnNt(placement, adsId);
    case AdKind::NativeCl: return AdsAdmobMyBridge::loadNativeCl(placement, adsId, orient);
    case AdKind::RectNt: return AdsAdmobMyBridge::loadRectNt(placement, adsId);
    case AdKind::NtFull: return AdsAdmobMyBridge::loadNativeFull(placement, adsId, orient);
    case AdKind::NtIcFull: return AdsAdmobMyBridge::loadNativeIcFull(placement, adsId, orient);
    case AdKind::Full: return AdsAdmobMyBridge::loadFull(placement, adsId);
    case AdKind::FullRwInter: return AdsAdmobMyBridge::loadFullRwInter(placement, adsId);
    case AdKind::FullRwRw: return AdsAdmobMyBridge::loadFullRwRw(placement, adsId);
    case AdKind::Gift: return AdsAdmobMyBridge::loadGift(placement, adsId);
    case AdKind::Native: return false;
    }
    return false;
}

// Files a successful load: it marks the floor, starts the on-screen timers if the ad is already
// wanted, then answers the caller and tells the helper.
void AdsAdmobMy::onLoaded(const AdmobKindRow& row, const AdmobReport& report) {
    AdPlacementBase* adpl = filed(row.kind, report.placement);
    if (!adpl) {
        Log::info("korvelsdk: ads {} admobmy loaded {} not filed", row.formatWord, report.placement);
        return;
    }
    AdsHelper::onAdLoadResult(adpl->loadPl, std::string(row.formatWord), report.adsId, "admob",
                              FIRhelper::getAdsourceAdmob(report.adnet), true);
    // Read now because the flag is cleared further down. A late load still makes the record
    // loaded, but must not mark a floor, since the index may have moved on.
    const bool wasLoading = adpl->isLoading;
    auto& list = adpl->adECPM.list;
    const int idx = adpl->adECPM.idxCurrEcpm;
    if (wasLoading && idx >= 0 && idx < static_cast<int>(list.size())) {
        auto& item = list[static_cast<std::size_t>(idx)];
        item.isLoaded = true;
        bool wantedNow = false;
        if (auto* shown = dynamic_cast<AdPlacementBanner*>(adpl)) wantedNow = shown->isShow;
        if (auto* shown = dynamic_cast<AdPlacementNative*>(adpl)) wantedNow = shown->isShow;
        // wantedNow comes from the show mark of whichever record type this is. NativeCl and RectNt
        // are left out, so their loading starts no on-screen time here.
        if (wantedNow && row.kind != AdKind::NativeCl && row.kind != AdKind::RectNt) {
            // A banner that loads while it is wanted is on screen from now; its age counts from here.
            item.timeShow = SdkUtil::CurrentTimeMilis() / 1000;
            if (auto* shown = dynamic_cast<AdPlacementBanner*>(adpl)) shown->isRealShow = true;
            reloadTimer(row.kind) = 0;
            if (row.kind == AdKind::Collapse) {
                // A negative value means the count isn't running. One already under way, say at
                // 12, is kept and not restarted.
                if (tChangeCl2Nm < 0) tChangeCl2Nm = 0;
                isShowingCollapse = true;
            }
            if (row.kind == AdKind::Collapse || row.kind == AdKind::Rect) {
                item.time4Count = item.timeShow;
                item.countTimeShow = 0;
            }
        }
    }
    if (row.family == AdmobFamily::Collapse) statusShowCl = 1;
    if (auto* native = dynamic_cast<AdPlacementNative*>(adpl)) native->hasLoaded = true;
    adpl->countLoad = 0;
    adpl->isLoading = false;
    adpl->isloaded = true;
    // Only a load that was under way uses up the new-ids mark. After a late one, the next failure
    // can still restart the walk at floor 0.
    if (wasLoading) newIds(row.kind) = false;
    auto* helper = advhelper.tryGet();
    // Worked out again because the earlier value exists only inside the loading branch, while this
    // step applies to late loads too.
    bool wanted = false;
    if (auto* b = dynamic_cast<AdPlacementBanner*>(adpl)) wanted = b->isShow;
    if (auto* n = dynamic_cast<AdPlacementNative*>(adpl)) wanted = n->isShow;
    if (helper && wanted && row.family == AdmobFamily::Banner && helper->banner().bnCurrShow() == adsType)
        helper->hideOtherBanner(adsType);
    if (helper && wanted && row.family == AdmobFamily::BnNt && helper->banner().bnCurrShow() == 20)
        helper->hideOtherBanner(20);
    // Comes after the flags are set, so a callback that looks at the record already finds it
    // loaded and idle.
    endLoad(*adpl, AD_State::AD_LOAD_OK);
    if (helper &&
        (row.family == AdmobFamily::Banner || row.family == AdmobFamily::BnNt || row.family == AdmobFamily::Collapse))
        helper->onBannerLoadOk(adsType);
}

// Moves the walk to the next floor or ends it. The failure is counted in the statistics even when
// it comes too late to matter.
void AdsAdmobMy::onLoadFail(const AdmobKindRow& row, const AdmobReport& report) {
    AdPlacementBase* adpl = filed(row.kind, report.placement);
    if (!adpl) {
        Log::info("korvelsdk: ads {} admobmy load fail {} not filed: {}", row.formatWord, report.placement, report.err);
        return;
    }
    AdsHelper::onAdLoadResult(adpl->loadPl, std::string(row.formatWord), report.adsId, "admob", "", false);
    if (!adpl->isLoading) return; // a late failure
    auto& ecpm = adpl->adECPM;
    bool& isNew = newIds(row.kind);
    // The cast to int matters for an empty list: its size minus one is then -1 and the walk ends,
    // where unsigned arithmetic would wrap to a huge number. With three floors, index 0 goes on to
    // 1, and index 2 ends the walk.
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        // When the ids were replaced during the walk, the old index means nothing in the new list,
        // so it starts again at 0. The mark is cleared so that this happens once.
        const int next = isNew ? 0 : ecpm.idxCurrEcpm + 1;
        isNew = false;
        ecpm.idxCurrEcpm = next;
        // While a high-priority banner is showing, the walk stops before the first ordinary floor.
        // With idxHighPriority 1, a failure on floor 0 tries floor 1, but a failure on floor 1
        // gives next 2 and ends it.
        const bool highCut = (row.family == AdmobFamily::Banner || row.family == AdmobFamily::BnNt) &&
                             isShowHighPriorityBanner && ecpm.idxHighPriority < next;
        if (highCut) {
            ecpm.idxCurrEcpm = 0;
            bannerWalkEnd(row, *adpl, false);
            return;
        }
        tryLoad(row.kind, *adpl);
        return;
    }
    bannerWalkEnd(row, *adpl, true);
}

// Clears the loading mark at once but queues the answer. The handle covers an adapter that is gone
// by then; target is a bare pointer, so the record must stay in place until the job has run.
void AdsAdmobMy::bannerWalkEnd(const AdmobKindRow& row, AdPlacementBase& adpl, bool lastFloor) {
    adpl.isLoading = false;
    const Handle<AdsAdmobMy> self(this);
    AdPlacementBase* target = &adpl;
    const AdmobFamily family = row.family;
    AdsProcessCB::Enqueue([self, target, family, lastFloor] {
        auto* adapter = self.tryGet();
        if (!adapter) return;
        adapter->endLoad(*target, AD_State::AD_LOAD_FAIL);
        auto* helper = adapter->advhelper.tryGet();
        // A walk cut short at the high floors has lastFloor false. The caller still gets its
        // failure, but the helper isn't told that the banner failed.
        if (!helper || !lastFloor) return;
        if (family == AdmobFamily::Banner || family == AdmobFamily::BnNt) helper->onBannerLoadFail(adapter->adsType);
        if (family != AdmobFamily::Collapse || adapter->isShowingCollapse) return;
        // Hiding clears the record's show mark, so whether it was to show is read first.
        auto* banner = dynamic_cast<AdPlacementBanner*>(target);
        const bool wasToShow = banner && banner->isShow;
        helper->hideBannerCollapse(false);
        // When a collapse banner was wanted and none is on screen, an ordinary banner is asked for
        // in its place, using the position, width and offset saved for the collapse one.
        if (wasToShow)
            helper->showBanner(banner->loadPl, static_cast<AD_BANNER_POS>(banner->posBanner),
                               helper->banner().bnOrien(), 0, adapter->bnClWidth, helper->banner().bnMaxH(),
                               adapter->bnClDxCenter, 1, -1);
    });
}

} // namespace korvel
