/*
 * Runs one full-screen ad kind from load to close. A load resets the placement's record and tries
 * its ids one at a time; the plugin's reports then mark the record loaded, move to the next id or
 * queue a delayed retry. A show stores the caller's callback in the record, where the later
 * reports find it, and the close or failure report clears the loaded state and tells the owner.
 * Flags and callbacks live in the record, while the earned reward is a flag on the owner, so it
 * must be reported before the close.
 */
#include "sdk/ads/networks/plugin/FullScreenChannel.h"

#include "platform/core/Text.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/networks/plugin/NetworkWords.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <vector>

namespace korvel {

FullScreenChannel::FullScreenChannel(AdsBase& owner, const FullScreenRow& row, PlacementTable<AdPlacementFull>& table,
                                     Lookup lookup, Plugin plugin, bool* secondUnit)
    : m_owner(&owner), m_row(row), m_table(table), m_lookup(std::move(lookup)), m_plugin(std::move(plugin)),
      m_secondUnit(secondUnit) {}

// An unknown placement is answered with a failure at once, but a call on a busy record returns
// without keeping or calling its callback.
void FullScreenChannel::load(const std::string& placement, AdCallBack cb) {
    AdPlacementFull* record = m_lookup(placement, false);
    if (!record) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Answering a busy record would move the mediation's walk on while its ad is still coming.
    if (record->isLoading || record->isloaded || (m_row.showingGuard && record->getShowing())) return;
    record->cbLoad = std::move(cb);
    record->countLoad = 0;
    record->adECPM.idxCurrEcpm = 0;
    record->loadPl = placement;
    ++m_loadRun;
    tryStep(*record);
}

// Sends one id to the plugin, or ends the load. countLoad goes up with each delayed retry: with
// toTryLoad at 2, attempts run at counts 0 and 1, and the step at count 2 answers with a failure.
void FullScreenChannel::tryStep(AdPlacementFull& record) {
    auto& ecpm = record.adECPM;
    // Keeps the read below inside the list; an empty list is caught before that read.
    if (ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    // The flags are cleared before the callback, so a new load started from it is not turned away
    // as busy.
    const auto fail = [&record] {
        record.isLoading = false;
        record.isloaded = false;
        callOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    };
    const AdsBase* owner = m_owner.tryGet();
    if (!owner || record.countLoad >= owner->toTryLoad || ecpm.list.empty()) return fail();
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    m_lastId = adsId;
    // An unusable id ends the walk with an answer, so the mediation moves on to the next network.
    if (m_row.shortIdUnusable && charCount(adsId) <= 2) return fail();
    AdsHelper::onAdLoad(record.loadPl, std::string(m_row.format), adsId, std::string(m_row.mediation));
    record.isLoading = true;
    record.isloaded = false;
    // When no plugin took the load, no report will follow, so the failure has to be answered here.
    if (!m_plugin.load(record.placement, adsId)) fail();
}

int FullScreenChannel::loaded(const std::string& placement) const {
    const AdPlacementFull* record = m_lookup(placement, true);
    return record && record->isloaded ? 1 : 0;
}

// For an immediate show the result tells whether it started. A queued show returns true before the
// plugin is asked, so a later refusal can reach the caller only through the callback.
bool FullScreenChannel::show(const std::string& placement, std::optional<float> queuedAfter, AdCallBack cb) {
    AdPlacementFull* record = m_lookup(placement, true);
    if (!record || loaded(record->placement) <= 0) return false;
    if (m_row.showingGuard && record->getShowing()) return false;
    AdsBase& owner = *m_owner;
    // Kept so that a refused immediate show can put the earlier show's callback back.
    const AdCallBack before = record->cbShow;
    record->countLoad = 0;
    // Set before the plugin is called, because the reports of this show read the callback and
    // placement from the record.
    record->cbShow = cb;
    record->showPl = placement;
    // A reward that came after an earlier show's close must not pay this one.
    if (m_row.rewarded) owner.isRewardCom = false;
    if (m_row.clearLoadedAtShow) record->isloaded = false;
    const std::string name = record->placement;
    if (queuedAfter) {
        const Handle<AdsBase> self = m_owner;
        AdsProcessCB::Enqueue(
            [this, self, name, placement, cb] {
                // The owner is checked before anything of this channel is touched, so the channel
                // must live as long as its owner.
                if (!self) return;
                AdsHelper::onAdShowStart(placement, std::string(m_row.format), std::string(m_row.mediation), "");
                const auto answer = m_plugin.show(name);
                // The caller was told the show would come, so a refusal still ends its wait.
                if (!answer || (m_row.answerUsed && !*answer)) callBack(cb, AD_State::AD_SHOW_FAIL);
                // The wait overlay goes whether the plugin accepted the show or refused it.
                if (m_row.delay == FullScreenRow::Delay::OpenAd)
                    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
            },
            *queuedAfter);
        return true;
    }
    AdsHelper::onAdShowStart(placement, std::string(m_row.format), std::string(m_row.mediation), "");
    const auto answer = m_plugin.show(name);
    // No answer means no plugin, which is a refusal in every row. An answer of false refuses the
    // show only if the row uses answers; otherwise it still counts as started.
    const bool shown = answer && (*answer || !m_row.answerUsed);
    if (m_row.showingGuard) record->setShowing(shown);
    if (!shown) record->cbShow = before;
    return shown;
}

// Load reports need a record and are dropped without one. Clicks, revenue and show ends are still
// tracked, under a fallback placement.
void FullScreenChannel::onReport(PluginOutcome outcome, const PluginReport& report) {
    AdPlacementFull* record = m_table.find(report.placement);
    switch (outcome) {
    case PluginOutcome::Loaded:
        if (!record) return;
        AdsHelper::onAdLoadResult(record->loadPl, std::string(m_row.format), report.adsId, std::string(m_row.mediation),
                                  network(report), true);
        if (onLoaded) onLoaded(report);
        record->countLoad = 0;
        record->isLoading = false;
        // Set before the callback, so a caller that shows the ad as soon as it hears of the load
        // finds it ready.
        record->isloaded = true;
        callOnce(record->cbLoad, AD_State::AD_LOAD_OK);
        return;
    case PluginOutcome::LoadFail:
        if (!record) return;
        AdsHelper::onAdLoadResult(record->loadPl, std::string(m_row.format), report.adsId, std::string(m_row.mediation),
                                  std::string(m_row.loadFailNetwork), false);
        loadFailed(*record);
        return;
    case PluginOutcome::Showed:
        if (record && record->cbShow) deliver(record->cbShow, {AD_State::AD_SHOW});
        return;
    case PluginOutcome::FailedToShow: showEnd(report, false); return;
    case PluginOutcome::Dismissed: showEnd(report, true); return;
    case PluginOutcome::Reward:
        // Only noted here; showEnd turns it into the reward answer when the ad is dismissed.
        if (auto* owner = m_owner.tryGet()) owner->isRewardCom = true;
        return;
    case PluginOutcome::Click:
        if (!m_row.clickEvent.empty()) FIRhelper::logEvent(second() ? m_row.clickEvent2 : m_row.clickEvent);
        AdsHelper::onAdClick(reported(report, true), std::string(m_row.format), std::string(m_row.mediation),
                             network(report), report.adsId);
        return;
    case PluginOutcome::Impression:
        // A row takes its revenue either here or from the paid report, so one impression is not
        // counted by both.
        if (m_row.revenue == FullScreenRow::Revenue::Estimate) revenue(report);
        return;
    case PluginOutcome::Paid:
        if (m_row.revenue == FullScreenRow::Revenue::Paid) revenue(report);
        return;
    case PluginOutcome::FinishShow: return;
    }
}

std::string FullScreenChannel::network(const PluginReport& report) const {
    return m_row.network.empty() ? FIRhelper::getAdsourceMax(report.adnet) : std::string(m_row.network);
}

// Prefers the placement the show was requested with, which may differ from the record's own. Only
// clicks and revenue replace a name of 0 or 1 characters; a show end keeps it.
std::string FullScreenChannel::reported(const PluginReport& report, bool forClickOrPaid) const {
    const AdPlacementFull* record = m_table.find(report.placement);
    std::string name = record ? record->showPl : currentPlacement();
    if (forClickOrPaid && charCount(name) <= 1)
        name = m_row.clickFallback.empty() ? report.placement : std::string(m_row.clickFallback);
    return name;
}

// Moves to the next id without delay while one is left. With three ids, failures at index 0 and 1
// step on at once, and a failure at index 2 queues a retry one second later.
void FullScreenChannel::loadFailed(AdPlacementFull& record) {
    record.isLoading = false;
    record.isloaded = false;
    auto& ecpm = record.adECPM;
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        ++ecpm.idxCurrEcpm;
        tryStep(record);
        return;
    }
    // The retry belongs to this load: a newer load of the kind leaves it without effect.
    const Handle<AdsBase> self = m_owner;
    // The record is not marked as loading during the wait, so a new load can start then; the
    // changed run number stops this retry from disturbing it.
    const unsigned run = m_loadRun;
    const std::string name = record.placement;
    AdsProcessCB::Enqueue(
        [this, self, run, name] {
            if (!self || run != m_loadRun) return;
            // Looked up again by name, so the queued call does not hold a reference to the record
            // across the wait.
            AdPlacementFull* current = m_table.find(name);
            if (!current) return;
            ++current->countLoad;
            tryStep(*current);
        },
        1.0f);
}

// Ends a show for both a close and a failure. The caller's states are queued, then the tracking
// hub and the owner are told; without an owner nothing is done.
void FullScreenChannel::showEnd(const PluginReport& report, bool dismissed) {
    AdPlacementFull* record = m_table.find(report.placement);
    AdsBase* owner = m_owner.tryGet();
    if (!owner) return;
    const std::string placement = reported(report, false);
    if (record) {
        record->isLoading = false;
        record->isloaded = false;
        if (m_row.showingGuard) record->setShowing(false);
        if (m_row.closeHook)
            if (auto* ads = AdsHelper::Instance.tryGet()) ads->onCloseFullGift(!m_row.rewarded);
        // A rewarded show gets two states, the reward's result first. For example, a dismissal
        // after a reward report sends AD_REWARD_OK, then AD_CLOSE; without that report it sends
        // AD_REWARD_FAIL, then AD_CLOSE.
        if (record->cbShow) {
            if (!m_row.rewarded)
                deliver(record->cbShow, {dismissed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL});
            else if (!dismissed)
                deliver(record->cbShow, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
            else
                deliver(record->cbShow,
                        {owner->isRewardCom ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
        }
        if (dismissed) {
            // The queued states carry their own copy of the callback, so clearing it here does not
            // lose them.
            record->cbShow = nullptr;
            record->countLoad = 0;
        }
    }
    AdsHelper::onAdShowEnd(placement, std::string(m_row.format), std::string(m_row.mediation), network(report),
                           report.adsId, dismissed, dismissed ? "" : report.err);
    if (m_row.rewarded) {
        owner->onGiftClose(report.placement);
        // Cleared only after the reward state was chosen above.
        if (dismissed) owner->isRewardCom = false;
    } else {
        owner->onFullClose(report.placement);
    }
}

// Logs the impression counters, for the first channel only, then reports either the plugin's paid
// value or an estimate.
void FullScreenChannel::revenue(const PluginReport& report) {
    if (!second())
        for (const std::string_view event :
             {std::string_view("show_ads_total_imp"), std::string_view("show_ads_full_imp"), m_row.counter})
            if (!event.empty()) FIRhelper::logEvent(event);
    const std::string placement = reported(report, true);
    const std::string format(m_row.format);
    if (m_row.revenue == FullScreenRow::Revenue::Paid) {
        const std::string source = FIRhelper::getAdsourceMax(report.adnet);
        FIRhelper::logEventAdsPaidMax(placement, format, source, report.adsId, report.value, "", "");
        AdsHelper::onAdImpresstion(placement, report.adsId, format, std::string(m_row.mediation), source,
                                   static_cast<float>(report.value), -1);
        return;
    }
    const auto* ads = AdsHelper::Instance.tryGet();
    const int current = ads ? ads->FbntFullECPMCurr : 0;
    double perImpression = current / 1'000'000.0;
    // Both sources give a value for one impression: a current figure of 800 is 800 / 1,000,000 =
    // 0.0008, and a default of 0.8 per thousand is also 0.0008. The default applies when the
    // current figure is zero or negative.
    if (perImpression <= 0) perImpression = (ads ? ads->FbntFullECPMdefault : 0.8f) / 1000.0;
    // Scales the estimate: 50 turns 0.0008 into 0.0004, a stored 250 counts as 200, and 0 leaves
    // no value, so no revenue is reported.
    const int percentage = std::clamp(PlayerPrefsBase::Instance().getInt(kFbPerPostKey, kFbPerPostDefault), 0, 200);
    const auto value = static_cast<float>(perImpression * percentage / 100.0);
    if (value <= 0) return;
    FIRhelper::logEventAdsPaidFb(placement, format, report.adsId, value);
    AdsHelper::onAdImpresstion(placement, report.adsId, format, std::string(m_row.mediation), network(report), value,
                               -1);
}

// Queues each state as its own call, in list order, with a copy of the callback. A call whose
// owner has gone by then does nothing.
void FullScreenChannel::deliver(const AdCallBack& cb, std::initializer_list<AD_State> states) const {
    const Handle<AdsBase> self = m_owner;
    for (const AD_State state : states)
        AdsProcessCB::Enqueue([self, cb, state] {
            if (self) callBack(cb, state);
        });
}

} // namespace korvel
