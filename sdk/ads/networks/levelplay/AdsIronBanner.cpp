/*
 * Keeps one banner object at a time and steps through the id list until an id loads. loadBanner or
 * showBanner starts the walk, tryLoadBanner makes the client object for the current id, and the
 * events bound in subscribeBanner either move on to the next id or finish the walk. In the record,
 * isShow says that a banner is wanted and isRealShow that the client has been told to show it, so
 * a load that ends after hideBanner stays hidden. A walk that fails is answered through the
 * AdsProcessCB queue, one that succeeds straight from the load event.
 */
#include "sdk/ads/networks/levelplay/AdsIron.h"

#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

// The banner: one client object at a time, loaded id after id down the list. An object that is replaced is
// destroyed, its later events are ignored, and it lives until the frame after, so none goes inside its own event.

void AdsIron::retire(std::shared_ptr<LevelPlayBannerAd> ad) {
    if (!ad) return;
    ad->destroyAd();
    keepUntilNextFrame(std::move(ad));
}

// The queued task empties the whole list, and the handle makes it do nothing if the adapter has
// gone by then. Holding shared_ptr<void> lets banners and full-screen ads wait in the same list.
void AdsIron::keepUntilNextFrame(std::shared_ptr<void> object) {
    if (!object) return;
    m_retired.push_back(std::move(object));
    const Handle<AdsIron> self(this);
    AdsProcessCB::Enqueue([self] {
        if (auto* live = self.tryGet()) live->m_retired.clear();
    });
}

void AdsIron::loadBanner(const std::string& placement, AdCallBack cb) {
    AdPlacementBanner* record = isAdsInited ? getPlBanner(placement, 0) : nullptr;
    if (!record) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // A loaded banner answers once; its refreshes must not call this request again.
    if (record->isloaded) {
        callBack(cb, AD_State::AD_LOAD_OK);
        return;
    }
    if (beginBannerWalk(*record, placement, std::move(cb))) tryLoadBanner(*record);
}

void AdsIron::tryLoadBanner(AdPlacementBanner& adpl) {
    auto& ecpm = adpl.adECPM;
    auto* levelPlay = LevelPlayClient::current();
    if (ecpm.list.empty() || !levelPlay) {
        adpl.isLoading = false;
        return onBannerLoadFailed();
    }
    // A failed walk leaves the index one past the end, so a step that starts there wraps to the
    // first id: with three ids, 3 becomes 0.
    if (ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    adpl.isLoading = true;
    adpl.isloaded = false;
    adpl.isRealShow = false;
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    // Only a requested width below -1 makes the banner adaptive: -2 does, -1 and 320 do not. The
    // width handed to the client is -1 either way.
    const LevelPlayBannerSize size{.adaptive = bnWidth < -1, .width = -1};
    const auto position = adpl.posBanner == static_cast<int>(AD_BANNER_POS::TOP)
                              ? LevelPlayBannerPosition::TopCenter
                              : LevelPlayBannerPosition::BottomCenter;
    retire(std::move(bannerAd));
    // The new object has to be in bannerAd before its events are bound and its load starts,
    // because the handlers ignore whatever does not come from the object held there.
    bannerAd = levelPlay->createBanner(adsId, size, position, adpl.loadPl, false, false);
    subscribeBanner(bannerAd);
    bannerAd->loadAd();
    AdsHelper::onAdLoad(adpl.loadPl, "banner", adsId, "iron");
}

void AdsIron::subscribeBanner(const std::shared_ptr<LevelPlayBannerAd>& ad) {
    // The handlers keep the plain address and only compare it. Capturing the shared pointer would
    // let the object's own handlers keep it alive.
    const LevelPlayBannerAd* raw = ad.get();
    const auto current = [this, raw] { return bannerAd.get() == raw; };
    ad->onAdLoaded.subscribe(Owner(*this), [this, current](const LevelPlayAdInfo& info) {
        if (current()) onBannerLoaded(info);
    });
    ad->onAdLoadFailed.subscribe(Owner(*this), [this, current](const LevelPlayAdError& error) {
        if (!current()) return;
        AdPlacementBanner* record = dicPLBanner.find(PLBnDefault);
        if (!record) return;
        AdsHelper::onAdLoadResult(record->loadPl, "banner", error.adUnitId, "iron", "", false);
        // With no walk under way, the failure belongs to a banner that had already loaded: it is
        // reported, but it neither moves the index nor answers a caller.
        if (!record->isLoading) return;
        auto& ecpm = record->adECPM;
        // With three ids, failures at index 0 and 1 lead to loads of 1 and 2, and a failure at 2
        // makes the index 3 and ends the walk. The step retires the object whose event is still
        // running, so that object has to outlive this call.
        if (++ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size())) return tryLoadBanner(*record);
        record->isLoading = false;
        onBannerLoadFailed();
    });
    ad->onAdDisplayed.subscribe(Owner(*this), [this, current](const LevelPlayAdInfo&) {
        auto* helper = advhelper.tryGet();
        if (current() && helper && helper->banner().bnCurrShow() == adsType) helper->hideOtherBanner(adsType);
    });
    ad->onAdClicked.subscribe(Owner(*this), [current](const LevelPlayAdInfo& info) {
        if (!current()) return;
        if (auto* sdk = SDKManager::Instance.tryGet()) sdk->onClickAd();
        AdsHelper::onAdClick(currentPlacement(), "banner", "iron", FIRhelper::getAdsourceIron(info.adNetwork),
                             info.adUnitId);
    });
}

void AdsIron::onBannerLoaded(const LevelPlayAdInfo& info) {
    AdPlacementBanner* record = dicPLBanner.find(PLBnDefault);
    if (!record) return;
    AdsHelper::onAdLoadResult(record->loadPl, "banner", info.adUnitId, "iron",
                              FIRhelper::getAdsourceIron(info.adNetwork), true);
    record->countLoad = 0;
    record->isLoading = false;
    record->isloaded = true;
    auto* helper = advhelper.tryGet();
    // Refreshes arrive here as well, and isRealShow keeps a banner already on show from being
    // shown again. If the helper does not allow banners now, the flag stays false and a later
    // showBanner can still show the loaded object.
    if (record->isShow) {
        if (!record->isRealShow && helper && helper->isShowBanner()) {
            record->isRealShow = true;
            bannerAd->showAd();
        }
        if (helper && helper->banner().bnCurrShow() == adsType) helper->hideOtherBanner(adsType);
    } else {
        record->isRealShow = false;
        bannerAd->hideAd();
    }
    callOnce(record->cbLoad, AD_State::AD_LOAD_OK);
    if (helper) helper->onBannerLoadOk(adsType);
}

void AdsIron::onBannerLoadFailed() {
    // The walk that failed is answered, even when a new request takes the record before the next frame.
    AdCallBack cb;
    if (AdPlacementBanner* record = dicPLBanner.find(PLBnDefault)) {
        cb = std::move(record->cbLoad);
        record->cbLoad = nullptr;
    }
    // Queued so that the callback and the helper run after the client's event has returned; both
    // are skipped if the adapter has gone by then.
    const Handle<AdsIron> self(this);
    AdsProcessCB::Enqueue([self, cb = std::move(cb)] {
        auto* live = self.tryGet();
        if (!live) return;
        callBack(cb, AD_State::AD_LOAD_FAIL);
        if (auto* helper = live->advhelper.tryGet()) helper->onBannerLoadFail(live->adsType);
    });
}

// Returns true only when a loaded banner is at hand, and then cb is not called. On false, cb is
// used for the outcome of the load, and onBannerLoaded puts the banner up because isShow is
// already set.
bool AdsIron::showBanner(const std::string& placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                         float /*dxCenter*/, bool /*highP*/) {
    AdPlacementBanner* record = isAdsInited ? getPlBanner(placement, 0) : nullptr;
    if (!record) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // A posBnCurr of -1 means that no position is recorded, so such a show is not a move. The
    // destruction has to come before the record is filled in, since destroyBanner clears isShow.
    const bool moved = posBnCurr != -1 && posBnCurr != pos;
    if (moved) destroyBanner();
    record->posBanner = pos;
    record->isShow = true;
    record->showPl = placement;
    bnWidth = width;
    if (record->isloaded && bannerAd) {
        if (!record->isRealShow) {
            record->isRealShow = true;
            bannerAd->showAd();
        }
        if (auto* helper = advhelper.tryGet()) helper->hideOtherBanner(adsType);
        return true;
    }
    posBnCurr = pos;
    if (!moved) {
        loadBanner(placement, std::move(cb));
        return false;
    }
    // The position of a banner object is fixed when it is made, so a move loads a new one a moment later.
    record->cbLoad = std::move(cb);
    if (record->isLoading) return false;
    // The record counts as loading during the quarter second before the reload, which then walks
    // from the first id and answers the cbLoad stored above.
    record->isLoading = true;
    invoke("reloadBanner", kBannerMoveSeconds, [this, placement] {
        AdPlacementBanner* current = dicPLBanner.find(PLBnDefault);
        if (!current) return;
        current->countLoad = 0;
        current->adECPM.idxCurrEcpm = 0;
        current->loadPl = placement;
        tryLoadBanner(*current);
    });
    return false;
}

// The object and isloaded are kept, so the next showBanner at the same position can show it
// without a new load.
void AdsIron::hideBanner() {
    for (const auto& record : dicPLBanner) record->isShow = record->isRealShow = false;
    if (bannerAd) bannerAd->hideAd();
}

void AdsIron::destroyBanner() {
    for (const auto& record : dicPLBanner)
        record->isLoading = record->isloaded = record->isShow = record->isRealShow = false;
    // Without this reset, the next showBanner at another position would count as a move and wait
    // for the delayed reload.
    posBnCurr = -1;
    retire(std::move(bannerAd));
    bannerAd = nullptr;
}

} // namespace korvel
