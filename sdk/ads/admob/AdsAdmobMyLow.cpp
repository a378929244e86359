#include "sdk/ads/admob/AdsAdmobMyLow.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/admob/AdsAdmobMyLowBridge.h"
#include "sdk/ads/admob/PlacementCopy.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

#include <exception>

namespace korvel {

namespace {

constexpr std::string_view kFormat = "interstitial";

std::string currentPlacement() {
    const auto* sdk = SDKManager::Instance.tryGet();
    return sdk ? sdk->currPlacement.value_or("") : std::string();
}

} // namespace

void AdsAdmobMyLow::onStart() {
    const Handle<AdsAdmobMyLow> self(this);
    for (const AdmobOutcome outcome :
         {AdmobOutcome::Loaded, AdmobOutcome::LoadFail, AdmobOutcome::FailedToShow, AdmobOutcome::Showed,
          AdmobOutcome::Impression, AdmobOutcome::Click, AdmobOutcome::Dismissed, AdmobOutcome::Paid}) {
        BridgeEvent& event = AdsAdmobMyLowBridge::event(outcome);
        BridgeEvent::Handler handler = [self, outcome](const AdmobReport& report) {
            // A click comes on the plugin's thread; every handler body runs on the main thread.
            if (outcome == AdmobOutcome::Click)
                AdsProcessCB::Enqueue([self, report] {
                    if (auto* adapter = self.tryGet()) adapter->onReport(AdmobOutcome::Click, report);
                });
            else if (auto* adapter = self.tryGet())
                adapter->onReport(outcome, report);
        };
        m_subscriptions.emplace_back(&event, event.subscribe(std::move(handler)));
    }
    InitAds();
}

void AdsAdmobMyLow::onDestroy() {
    for (auto& [event, id] : m_subscriptions) event->unsubscribe(id);
    m_subscriptions.clear();
}

void AdsAdmobMyLow::InitAds() {
    isEnable(true);
    if (!isdoinit) return;
    isdoinit = false;
    fullAdNetwork = "admob";
    initIdLow(PlayerPrefsBase::Instance().getString(kStoredPlacements, kBuiltIn));
}

void AdsAdmobMyLow::initIdLow(const std::string& placements) {
    Log::info("korvelsdk: ads full admobmyLow init ids={}", placements);
    try {
        bool namesFull2 = false;
        for (const auto& entry : split(placements, '#', SplitMode::DropEmpty)) {
            namesFull2 = namesFull2 || entry.find(PLFull2Default) != std::string::npos;
            addAdPlacement(dicPLFull, entry, true);
        }
        addAdPlacement(dicPLFull, kBuiltIn, false);
        if (namesFull2 && dicPLFull.contains(PLFull2Default)) return;
        const bool refresh = dicPLFull.contains(PLFull2Default);
        const std::size_t leftOver = keepCopy(dicPLFull, PLFullDefault, std::string(PLFull2Default));
        if (refresh) Log::info("ads full admobmy init pl=2.count={}", leftOver);
    } catch (const std::exception& error) {
        Log::info("korvelsdk: ads full admobmyLow initFull ex={}", error.what());
    }
}

int AdsAdmobMyLow::getFullLoaded(const std::string& placement) {
    const AdPlacementFull* adpl = getPlFull(placement, true);
    if (!adpl || !adpl->isloaded) return 0;
    return adpl->isAdHigh && adpl->adECPM.idxHighPriority >= adpl->adECPM.idxCurrEcpm ? 2 : 1;
}

void AdsAdmobMyLow::loadFull(const std::string& placement, AdCallBack cb) {
    AdPlacementFull* adpl = getPlFull(placement, false);
    if (!adpl) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    if (adpl->isLoading || adpl->isloaded) {
        if (adpl->isLoading && !adpl->cbLoad) adpl->cbLoad = cb;
        return;
    }
    adpl->cbLoad = cb;
    adpl->countLoad = 0;
    adpl->adECPM.idxCurrEcpm = 0;
    adpl->loadPl = placement;
    ++m_loadRun[adpl];
    tryLoadFull(*adpl);
}

void AdsAdmobMyLow::tryLoadFull(AdPlacementFull& adpl) {
    auto& ecpm = adpl.adECPM;
    if (ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    adpl.isAdHigh = ecpm.idxHighPriority >= ecpm.idxCurrEcpm;
    const auto fail = [&adpl] {
        adpl.isLoading = false;
        adpl.isloaded = false;
        AdCallBack cb = std::move(adpl.cbLoad);
        adpl.cbLoad = nullptr;
        callBack(cb, AD_State::AD_LOAD_FAIL);
    };
    if (adpl.countLoad >= toTryLoad || ecpm.list.empty()) return fail();
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    if (adsId.find("ca-app-pub") == std::string::npos) return fail();
    AdsHelper::onAdLoad(adpl.loadPl, std::string(kFormat), adsId, "admob");
    adpl.isLoading = true;
    adpl.isloaded = false;
    if (!AdsAdmobMyLowBridge::loadFull(adpl.placement, adsId)) fail();
}

bool AdsAdmobMyLow::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    AdPlacementFull* adpl = getPlFull(placement, true);
    if (!adpl || getFullLoaded(adpl->placement) <= 0) return false;
    const AdCallBack before = adpl->cbShow;
    adpl->cbShow = cb;
    adpl->countLoad = 0;
    adpl->showPl = placement;
    if (timeDelay > 0) {
        const Handle<AdsAdmobMyLow> self(this);
        AdsProcessCB::Enqueue(
            [self, adpl, placement, cb] {
                if (!self) return;
                AdsHelper::onAdShowStart(placement, std::string(kFormat), "admob", "");
                // A refused delayed show still ends the caller's wait: it was told the show would come.
                if (!AdsAdmobMyLowBridge::showFull(adpl->placement, 0)) {
                    adpl->isloaded = false;
                    callBack(cb, AD_State::AD_SHOW_FAIL);
                }
            },
            timeDelay);
        return true;
    }
    AdsHelper::onAdShowStart(placement, std::string(kFormat), "admob", "");
    const bool shown = AdsAdmobMyLowBridge::showFull(adpl->placement, 0);
    if (!shown) {
        adpl->isloaded = false;
        adpl->cbShow = before;
    }
    return shown;
}

void AdsAdmobMyLow::clearCurrFull(const std::string& placement) {
    if (getFullLoaded(placement) != 1) return;
    AdsAdmobMyLowBridge::clearCurrFull(placement);
    if (AdPlacementFull* adpl = getPlFull(placement, true)) adpl->isloaded = adpl->isAdHigh = false;
}

void AdsAdmobMyLow::onReport(AdmobOutcome outcome, const AdmobReport& report) {
    AdPlacementFull* adpl = dicPLFull.find(report.placement);
    const auto reported = [&] {
        const std::string name = adpl ? adpl->showPl : currentPlacement();
        return charCount(name) > 1 ? name : report.placement;
    };
    switch (outcome) {
    case AdmobOutcome::Loaded:
        if (!adpl) return;
        AdsHelper::onAdLoadResult(adpl->loadPl, std::string(kFormat), report.adsId, "admob",
                                  FIRhelper::getAdsourceAdmob(report.adnet), true);
        adpl->countLoad = 0;
        adpl->isLoading = false;
        adpl->isloaded = true;
        if (AdCallBack cb = std::move(adpl->cbLoad)) {
            adpl->cbLoad = nullptr;
            cb(AD_State::AD_LOAD_OK);
        }
        return;
    case AdmobOutcome::LoadFail:
        if (!adpl) return;
        AdsHelper::onAdLoadResult(adpl->loadPl, std::string(kFormat), report.adsId, "admob", "", false);
        onLoadFail(*adpl);
        return;
    case AdmobOutcome::Showed:
        if (adpl && adpl->cbShow) AdsProcessCB::Enqueue([cb = adpl->cbShow] { cb(AD_State::AD_SHOW); });
        return;
    case AdmobOutcome::FailedToShow: onShowEnd(report, false); return;
    case AdmobOutcome::Dismissed: onShowEnd(report, true); return;
    case AdmobOutcome::Click:
        AdsHelper::onAdClick(reported(), std::string(kFormat), "admob", FIRhelper::getAdsourceAdmob(report.adnet),
                             report.adsId);
        return;
    case AdmobOutcome::Paid: {
        if (!isFull2)
            for (const char* event : {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"})
                FIRhelper::logEvent(event);
        const std::string source = FIRhelper::getAdsourceAdmob(report.adnet);
        const std::string format = FIRhelper::getAdformatAdmob(4);
        FIRhelper::logEventAdsPaidAdmob(reported(), format, source, report.adsId, report.valueMicros,
                                        report.valueMicros, report.currencyCode);
        AdsHelper::onAdImpresstion(reported(), report.adsId, format, "admob", source,
                                   static_cast<float>(static_cast<double>(report.valueMicros) / 1'000'000'000.0),
                                   report.valueMicros);
        return;
    }
    default: return;
    }
}

void AdsAdmobMyLow::onLoadFail(AdPlacementFull& adpl) {
    adpl.isLoading = false;
    adpl.isloaded = false;
    auto& ecpm = adpl.adECPM;
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        ++ecpm.idxCurrEcpm;
        tryLoadFull(adpl);
        return;
    }
    const Handle<AdsAdmobMyLow> self(this);
    AdPlacementFull* target = &adpl;
    const unsigned run = m_loadRun[target];
    AdsProcessCB::Enqueue(
        [self, target, run] {
            auto* adapter = self.tryGet();
            if (!adapter || adapter->m_loadRun[target] != run) return;
            ++target->countLoad;
            adapter->tryLoadFull(*target);
        },
        1.0f);
}

void AdsAdmobMyLow::onShowEnd(const AdmobReport& report, bool dismissed) {
    AdPlacementFull* adpl = dicPLFull.find(report.placement);
    if (!adpl || !adpl->cbShow) return;
    const AdCallBack cb = adpl->cbShow;
    const AD_State state = dismissed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL;
    AdsProcessCB::Enqueue([cb, state] { cb(state); });
    adpl->isLoading = false;
    adpl->isloaded = false;
    AdsHelper::onAdShowEnd(adpl->showPl, std::string(kFormat), "admob", FIRhelper::getAdsourceAdmob(report.adnet),
                           report.adsId, dismissed, dismissed ? "" : report.err);
    onFullClose(report.placement);
    if (dismissed) {
        adpl->cbShow = nullptr;
        adpl->countLoad = 0;
    }
}

} // namespace korvel
