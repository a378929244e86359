/*
 * Requests interstitials and rewarded ads in parallel, shows the first loaded entry in list order
 * and turns the client's events into answers for the caller. load and tryLoad send the requests,
 * onFullScreenLoad records the results on the list entries, startShow picks an entry, and
 * onFullScreenEnd and onReward settle the show. Both kinds run through the same code, and the
 * rewarded flag selects the table and the callbacks' states. A reward and its close may come in
 * either order, so isAddCondition, isRewardCom and m_rewardWait carry what is known from one to
 * the other.
 */
#include "sdk/ads/networks/levelplay/AdsIron.h"

#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/services/FIRhelper.h"

#include <utility>

namespace korvel {

// Interstitials and rewarded ads: every id of the list that is neither loading nor loaded gets a client object of
// its own at once, and the first result answers the load.

namespace {

std::string formatOf(bool rewarded) {
    return rewarded ? "rewarded" : "interstitial";
}

// The pointer form of any_cast gives null for an empty or differently typed value instead of
// throwing. The type has to match exactly, so tryLoad must store this same shared_ptr type.
std::shared_ptr<LevelPlayFullScreenAd> objectOf(const AdECPMItem& item) {
    const auto* held = std::any_cast<std::shared_ptr<LevelPlayFullScreenAd>>(&item.adObject);
    return held ? *held : nullptr;
}

} // namespace

void AdsIron::loadFull(const std::string& placement, AdCallBack cb) {
    load(isAdsInited ? getPlFull(placement, false) : nullptr, placement, std::move(cb), false);
}

void AdsIron::loadGift(const std::string& placement, AdCallBack cb) {
    load(isAdsInited ? getPlGift(placement) : nullptr, placement, std::move(cb), true);
}

void AdsIron::load(AdPlacementFull* adpl, const std::string& placement, AdCallBack cb, bool rewarded) {
    if (!adpl) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    // The newer request takes the record over; the one it replaces is told, once, so that its caller moves on
    // rather than waiting for ever.
    if (adpl->cbLoad) deliver(std::exchange(adpl->cbLoad, nullptr), {AD_State::AD_LOAD_FAIL});
    adpl->cbLoad = std::move(cb);
    adpl->loadPl = placement;
    tryLoad(*adpl, rewarded);
}

// Recounts the record from its entries, which keep their own state between loads, so an entry that
// is loaded or in flight is not requested twice. With one entry loaded, one in flight and one
// idle, a single request goes out, countLoad ends at 2 and isloaded is true, so the next result
// answers AD_LOAD_OK even if it is itself a failure. Without a client, idle entries are passed
// over.
void AdsIron::tryLoad(AdPlacementFull& adpl, bool rewarded) {
    adpl.isLoading = true;
    adpl.isloaded = false;
    adpl.countLoad = 0;
    auto* levelPlay = LevelPlayClient::current();
    for (auto& item : adpl.adECPM.list) {
        if (item.isLoading || item.isLoaded) {
            if (item.isLoading) ++adpl.countLoad;
            if (item.isLoaded) adpl.isloaded = true;
            continue;
        }
        if (!levelPlay) continue;
        item.isLoading = true;
        ++adpl.countLoad;
        auto ad = rewarded ? levelPlay->createRewarded(item.adsId) : levelPlay->createInterstitial(item.adsId);
        // Stored before loadAd, because entryOf matches a load result against this object and a
        // result without a match is dropped.
        item.adObject = ad;
        if (!rewarded) interstitialAd = ad;
        subscribeFullScreen(ad, rewarded);
        ad->loadAd();
        AdsHelper::onAdLoad(adpl.loadPl, formatOf(rewarded), item.adsId, "iron");
    }
    // With a request in flight, the callback stays in cbLoad for onFullScreenLoad to answer.
    if (adpl.countLoad > 0) return;
    // Nothing went out: what is loaded already answers, through the queue as a result would; else the walk
    // moves on.
    adpl.isLoading = false;
    AdCallBack cb = std::move(adpl.cbLoad);
    adpl.cbLoad = nullptr;
    deliver(cb, {adpl.isloaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL});
}

// A null ad matches on the id alone, which is what onFullScreenEnd uses because it is given no
// object; if an id is listed twice, the first entry is taken. Load results pass their object, so
// they reach exactly the entry that holds it.
AdECPMItem* AdsIron::entryOf(AdPlacementFull& record, const std::string& adUnitId,
                             const LevelPlayFullScreenAd* ad) const {
    for (auto& item : record.adECPM.list)
        if (item.adsId == adUnitId && (!ad || objectOf(item).get() == ad)) return &item;
    return nullptr;
}

void AdsIron::subscribeFullScreen(const std::shared_ptr<LevelPlayFullScreenAd>& ad, bool rewarded) {
    // This address is only compared, never followed. A captured shared pointer would let the
    // object's handlers keep the object itself alive.
    const LevelPlayFullScreenAd* raw = ad.get();
    const std::string adUnitId = ad->adUnitId();
    ad->onAdLoaded.subscribe(Owner(*this), [this, rewarded, raw, adUnitId](const LevelPlayAdInfo& info) {
        onFullScreenLoad(rewarded, raw, adUnitId, true, &info);
    });
    ad->onAdLoadFailed.subscribe(Owner(*this), [this, rewarded, raw, adUnitId](const LevelPlayAdError&) {
        onFullScreenLoad(rewarded, raw, adUnitId, false, nullptr);
    });
    ad->onAdDisplayed.subscribe(Owner(*this), [this, rewarded](const LevelPlayAdInfo&) {
        AdPlacementFull* record = (rewarded ? dicPLGift : dicPLFull).find(rewarded ? PLGiftDefault : PLFullDefault);
        // The callback stays in cbShow, because the close or the failure that follows still has to
        // reach it.
        if (record && record->cbShow) deliver(record->cbShow, {AD_State::AD_SHOW});
    });
    ad->onAdDisplayFailed.subscribe(Owner(*this), [this, rewarded](const LevelPlayDisplayError& error) {
        onFullScreenEnd(rewarded, error.error.adUnitId, error.adInfo.adNetwork, false, error.text());
    });
    ad->onAdClosed.subscribe(Owner(*this), [this, rewarded](const LevelPlayAdInfo& info) {
        onFullScreenEnd(rewarded, info.adUnitId, info.adNetwork, true, "");
    });
    ad->onAdClicked.subscribe(Owner(*this), [this, rewarded](const LevelPlayAdInfo& info) {
        const AdPlacementFull* record =
            (rewarded ? dicPLGift : dicPLFull).find(rewarded ? PLGiftDefault : PLFullDefault);
        AdsHelper::onAdClick(record ? record->showPl : currentPlacement(), formatOf(rewarded), "iron",
                             record ? FIRhelper::getAdsourceIron(info.adNetwork) : info.adNetwork, info.adUnitId);
    });
    if (rewarded)
        ad->onAdRewarded.subscribe(Owner(*this),
                                   [this](const LevelPlayAdInfo&, const LevelPlayReward&) { onReward(); });
}

// A result that finds its entry updates it, but only the first one after a load answers the
// caller, since isLoading is cleared with it. With ids A, B and C and nothing loaded, a failure of
// A answers AD_LOAD_FAIL; if B loads afterwards, its entry is still marked and getFullLoaded gives
// 1.
void AdsIron::onFullScreenLoad(bool rewarded, const LevelPlayFullScreenAd* ad, const std::string& adUnitId, bool loaded,
                               const LevelPlayAdInfo* info) {
    AdPlacementFull* record = (rewarded ? dicPLGift : dicPLFull).find(rewarded ? PLGiftDefault : PLFullDefault);
    if (!record) return;
    // An object that a newer request of its id replaced speaks for nothing.
    AdECPMItem* item = entryOf(*record, adUnitId, ad);
    if (!item) return;
    AdsHelper::onAdLoadResult(record->loadPl, formatOf(rewarded), adUnitId, "iron",
                              loaded ? FIRhelper::getAdsourceIron(info->adNetwork) : "", loaded);
    --record->countLoad;
    item->isLoading = false;
    item->isLoaded = loaded;
    if (loaded) {
        if (!rewarded) fullAdNetwork = info->adNetwork;
        record->isloaded = true;
        item->adnetname = info->adNetwork;
        // The revenue is optional, and without one the entry keeps its earlier figure.
        if (info->revenue) item->revenue = *info->revenue;
    } else {
        item->adnetname.clear();
        // Dropped after the event that reports it has returned.
        keepUntilNextFrame(objectOf(*item));
        item->adObject.reset();
    }
    if (!record->isLoading) return;
    record->isLoading = false;
    AdCallBack cb = std::move(record->cbLoad);
    record->cbLoad = nullptr;
    deliver(cb, {record->isloaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL});
}

// Gives 1 or 0 rather than a count, and goes by the entries' own flags, not by the record's
// isloaded. As a side effect it sets the adapter's network name to that of the first loaded entry,
// which is also the one startShow picks.
int AdsIron::loadedEntry(const std::string& placement, bool rewarded) {
    AdPlacementFull* record = rewarded ? getPlGift(placement) : getPlFull(placement, true);
    if (!record) return 0;
    for (const auto& item : record->adECPM.list) {
        if (!item.isLoaded) continue;
        (rewarded ? giftAdNetwork : fullAdNetwork) = item.adnetname;
        return 1;
    }
    return 0;
}

int AdsIron::getFullLoaded(const std::string& placement) {
    return loadedEntry(placement, false);
}

int AdsIron::getGiftLoaded(const std::string& placement) {
    return loadedEntry(placement, true);
}

void AdsIron::clearCurrFull(const std::string& placement) {
    if (getFullLoaded(placement) == 1)
        if (AdPlacementFull* record = getPlFull(placement, true)) record->isloaded = false;
}

void AdsIron::clearCurrGift(const std::string& placement) {
    if (getGiftLoaded(placement) == 1)
        if (AdPlacementFull* record = getPlGift(placement)) record->isloaded = false;
}

bool AdsIron::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    if (!isAdsInited) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // A new request lets go of the last show's callback, even when it finds nothing to show.
    if (AdPlacementFull* record = getPlFull(placement, true)) record->cbShow = nullptr;
    return startShow(placement, timeDelay, std::move(cb), false);
}

bool AdsIron::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return startShow(placement, timeDelay, std::move(cb), true);
}

// On false, cb has not been called, so the caller has to act on the return value. True means that
// the show was started or queued, and its outcome comes later through cbShow.
bool AdsIron::startShow(const std::string& placement, float timeDelay, AdCallBack cb, bool rewarded) {
    AdPlacementFull* record = rewarded ? getPlGift(placement) : getPlFull(placement, true);
    if (!record || loadedEntry(placement, rewarded) == 0) return false;
    std::shared_ptr<LevelPlayFullScreenAd> ad;
    for (const auto& item : record->adECPM.list)
        if (item.isLoaded) {
            ad = objectOf(item);
            break;
        }
    if (!ad) return false;
    record->countLoad = 0;
    record->cbShow = std::move(cb);
    record->showPl = placement;
    if (rewarded) {
        record->isloaded = false;
        // Set while the reward of this show is outstanding: onReward clears it, and a close that
        // still finds it set opens the wait.
        record->isAddCondition = true;
        // A reward that came after an earlier show's close must not pay this one.
        isRewardCom = false;
        // Numbers the rewarded shows, so that a wait can be tied to the show that opened it.
        ++m_giftShows;
        rewardedAd = ad;
    } else {
        interstitialAd = ad;
    }
    // The show holds the object it chose, whatever a load meanwhile does to the adapter's fields.
    const Handle<AdsIron> self(this);
    const auto start = [self, ad, placement, rewarded] {
        auto* live = self.tryGet();
        if (!live) return;
        (rewarded ? live->plGiftShow : live->plFullShow) = placement;
        AdsHelper::onAdShowStart(placement, formatOf(rewarded), "iron", ad->adUnitId());
        ad->showAd(placement);
    };
    // Without a delay the client is called before this method returns, so the record and the
    // reward flags above have to be complete by now.
    if (timeDelay > 0)
        AdsProcessCB::Enqueue(start, timeDelay);
    else
        start();
    return true;
}

// Settles a show that closed and one that could not be displayed; closed tells them apart. An
// interstitial is answered at once, while a rewarded ad may first have to wait for its reward.
void AdsIron::onFullScreenEnd(bool rewarded, const std::string& adUnitId, const std::string& network, bool closed,
                              const std::string& reason) {
    AdPlacementFull* record = (rewarded ? dicPLGift : dicPLFull).find(rewarded ? PLGiftDefault : PLFullDefault);
    if (record) {
        AdsHelper::onAdShowEnd(record->showPl, formatOf(rewarded), "iron", network, adUnitId, closed, reason);
        // The ad is used up or could not be shown, so its entry is released and the next tryLoad
        // requests the id again.
        if (AdECPMItem* item = entryOf(*record, adUnitId, nullptr)) item->isLoaded = false;
        if (auto* helper = advhelper.tryGet()) helper->onCloseFullGift(!rewarded);
    }
    if (!rewarded) {
        if (record && record->cbShow) deliver(record->cbShow, {closed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL});
        if (record && closed) {
            record->countLoad = 0;
            record->cbShow = nullptr;
        }
        onFullClose(std::string(PLFullDefault));
        return;
    }
    if (record) {
        if (!closed) {
            if (record->cbShow) deliver(record->cbShow, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
            record->isAddCondition = false;
            record->cbShow = nullptr;
        } else if (record->isAddCondition) {
            // Closed before its reward: the reward may still come, but the caller hears the end within a second.
            record->isAddCondition = false;
            // Suppose show 4 closes at 0 s. A reward at 0.4 s makes onReward send AD_REWARD_OK and
            // AD_CLOSE and end the wait, so the task at 1 s does nothing. Without a reward, that
            // task sends AD_REWARD_FAIL and AD_CLOSE.
            m_rewardWait = {m_giftShows, true, record->cbShow};
            record->cbShow = nullptr;
            const Handle<AdsIron> self(this);
            // The task compares this copy with the number in m_rewardWait, so it leaves alone a
            // wait that a later show has opened.
            const unsigned show = m_giftShows;
            AdsProcessCB::Enqueue(
                [self, show] {
                    auto* live = self.tryGet();
                    if (!live || !live->m_rewardWait.waiting || live->m_rewardWait.show != show) return;
                    live->m_rewardWait.waiting = false;
                    live->deliver(live->m_rewardWait.cb, {AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
                },
                kRewardWaitSeconds);
        } else if (record->cbShow) {
            // When the reward came first, onReward has already cleared isAddCondition and set
            // isRewardCom, so the show ends here without a wait, with AD_REWARD_OK and then
            // AD_CLOSE.
            deliver(record->cbShow,
                    {isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
            record->cbShow = nullptr;
        }
    }
    onGiftClose(std::string(PLGiftDefault));
    // Cleared last, because the answer above reads it.
    if (closed) isRewardCom = false;
}

// Before the close, this only notes the reward and leaves the answer to onFullScreenEnd. After the
// close, it answers the caller itself, provided the wait is still open; once the wait has ended, a
// reward changes nothing here.
void AdsIron::onReward() {
    AdPlacementFull* record = dicPLGift.find(PLGiftDefault);
    if (!record) {
        isRewardCom = true;
        return;
    }
    if (record->isAddCondition) {
        record->isAddCondition = false;
        isRewardCom = true;
        return;
    }
    // The close came first and its wait is still open: this reward pays that show, once.
    if (m_rewardWait.waiting && m_rewardWait.show == m_giftShows) {
        m_rewardWait.waiting = false;
        deliver(m_rewardWait.cb, {AD_State::AD_REWARD_OK, AD_State::AD_CLOSE});
    }
}

} // namespace korvel
