/*
 * Drives the full-screen ads of one format at one mediation: a load walks a record's ad ids floor
 * by floor, a show hands the loaded ad to the plugin, and plugin reports move the record's flags
 * on. load() and show() start the work and keep the caller's callback in the record; onReport()
 * ends it by answering that callback. The row's settings pick the behaviour, so the same code
 * serves plain, rewarded and gift formats. Delayed work finds its record again by name and tests
 * the owner's handle before it touches the channel.
 */
#include "sdk/ads/core/plugin/FullScreenChannel.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsBase.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"

#include <algorithm>
#include <cstdint>

namespace korvel {

// plugin.clear and both flag pointers may be empty and are tested before use. plugin.load must be
// set, and so must plugin.show unless each show request brings its own command.
FullScreenChannel::FullScreenChannel(AdsBase& owner, const FullScreenRow& row, PlacementTable<AdPlacementFull>& table,
                                     Lookup lookup, Plugin plugin, Flags flags)
    : m_owner(&owner), m_row(row), m_table(table), m_lookup(std::move(lookup)), m_plugin(std::move(plugin)),
      m_flags(flags) {}

bool FullScreenChannel::busy(AdPlacementFull& record) const {
    return record.isLoading || record.isloaded || (m_row.showingGuard && record.getShowing());
}

bool FullScreenChannel::usable(const std::string& adsId) const {
    switch (m_row.ids) {
    case FullScreenRow::Ids::Any: return true;
    case FullScreenRow::Ids::OverTwoCharacters: return charCount(adsId) > 2;
    case FullScreenRow::Ids::AdmobUnit: return adsId.find("ca-app-pub") != std::string::npos;
    }
    return false;
}

// Tells whether the placement's last accepted show was of the second kind; false before its first
// show.
bool FullScreenChannel::isSecond(const std::string& placement) const {
    const auto found = m_second.find(placement);
    return found != m_second.end() && found->second;
}

// Starts a fresh walk from floor 0. The callback is answered at once when there is no record;
// otherwise tryStep() or a later report answers it.
void FullScreenChannel::load(const std::string& placement, AdCallBack cb) {
    AdPlacementFull* record = m_lookup(placement, false);
    if (!record) {
        Log::info("korvelsdk: ads {} {} load {} no placement", m_row.format, m_row.mediation, placement);
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // Answering a busy record would move the mediation's walk on while its ad is still coming.
    if (busy(*record)) {
        // Only a running load without a listener takes the new callback. In the other busy cases
        // the callback is dropped unanswered.
        if (m_row.adoptsRunningLoad && record->isLoading && !record->cbLoad) record->cbLoad = std::move(cb);
        return;
    }
    record->cbLoad = std::move(cb);
    // Cleared here so that the flag, when loadFailed() reads it, tells only of ids that came in
    // during this walk.
    if (m_flags.newIds) *m_flags.newIds = false;
    record->countLoad = 0;
    record->adECPM.idxCurrEcpm = 0;
    record->loadPl = placement;
    // A new run number cancels a retry still waiting from an earlier load of this record.
    ++m_loadRuns[record->placement];
    tryStep(*record);
}

// Sends one request, for the floor at idxCurrEcpm, or ends the load with AD_LOAD_FAIL. It is
// entered from load(), from loadFailed() for the next floor, and from the delayed retry.
void FullScreenChannel::tryStep(AdPlacementFull& record) {
    auto& ecpm = record.adECPM;
    // The list may have become shorter since the index was set, so an index past its end starts
    // again at the top.
    if (ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    // Floors up to and including idxHighPriority count as high: with 1, floors 0 and 1 do and
    // floor 2 does not.
    record.isAdHigh = ecpm.idxHighPriority >= ecpm.idxCurrEcpm;
    const auto fail = [&record] {
        record.isLoading = false;
        record.isloaded = false;
        callOnce(record.cbLoad, AD_State::AD_LOAD_FAIL);
    };
    const AdsBase* owner = m_owner.tryGet();
    // A record with no floor sends nothing and answers once, so the mediation moves on to the next network.
    if (owner && record.countLoad >= owner->toTryLoad) {
        SdkUtil::logd(fmt::format("korvelsdk: ads {} {} {} over try", m_row.format, m_row.mediation, record.placement));
        return fail();
    }
    if (!owner || ecpm.idxCurrEcpm < 0 || ecpm.list.empty()) return fail();
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    m_lastId = adsId;
    if (!usable(adsId)) {
        Log::info("korvelsdk: ads {} {} {} id not correct", m_row.format, m_row.mediation, record.placement);
        return fail();
    }
    AdsHelper::onAdLoad(record.loadPl, std::string(m_row.format), adsId, std::string(m_row.mediation));
    // Set before the plugin is called, so a report handled inside that call is not overwritten
    // afterwards.
    record.isLoading = true;
    record.isloaded = false;
    if (!m_plugin.load(record.placement, adsId)) fail();
}

// Answers 0 for no ad, 1 for a loaded ad and 2 for one from a high-priority floor. Only a row with
// highQuery can give 2, so in other rows clearLoaded() drops high ads as well.
int FullScreenChannel::loaded(const std::string& placement) const {
    const AdPlacementFull* record = m_lookup(placement, true);
    if (!record || !record->isloaded) return 0;
    const bool high = record->isAdHigh && record->adECPM.idxHighPriority >= record->adECPM.idxCurrEcpm;
    return m_row.highQuery && high ? 2 : 1;
}

void FullScreenChannel::clearLoaded(const std::string& placement) {
    // An ad from a high-priority floor stays.
    if (loaded(placement) != 1) return;
    if (m_plugin.clear) m_plugin.clear(placement);
    if (AdPlacementFull* record = m_lookup(placement, true)) record->isloaded = record->isAdHigh = false;
}

// True means the show was accepted, or queued when queuedAfter is set. On false the callback is
// not called and the caller has to go on by itself.
bool FullScreenChannel::show(const std::string& placement, const Show& request, AdCallBack cb) {
    AdPlacementFull* record = m_lookup(placement, true);
    if (!record || loaded(record->placement) <= 0) return false;
    if (m_row.showingGuard && record->getShowing()) return false;
    // Kept so that a refused direct show can put the earlier callback back.
    const AdCallBack before = record->cbShow;
    record->countLoad = 0;
    record->cbShow = cb;
    record->showPl = placement;
    const std::string name = record->placement;
    const ShowCommand command = request.command ? request.command : m_plugin.show;
    const auto accepted = [this, name, second = request.second] {
        m_second[name] = second;
        // A reward that came after an earlier show's close must not pay this one.
        if (m_flags.reward) *m_flags.reward = false;
    };
    // A refused show leaves no ad behind in the plugin, so the record no longer counts as loaded.
    const auto refused = [this, name] {
        // Looked up again by name, because this may run later from the queue, when the record
        // pointer could be stale.
        if (AdPlacementFull* current = m_table.find(name)) {
            current->isloaded = false;
            if (m_row.showingGuard) current->setShowing(false);
        }
    };
    if (request.queuedAfter) {
        accepted();
        // Raised while the show still waits in the queue, so that a second show() of this record
        // is turned away in the meantime.
        if (m_row.showingGuard) record->setShowing(true);
        if (m_row.clearLoadedAtShow) record->isloaded = false;
        const Handle<AdsBase> self = m_owner;
        AdsProcessCB::Enqueue(
            [this, self, name, placement, cb, command, refused] {
                if (!self) return;
                AdsHelper::onAdShowStart(placement, std::string(m_row.format), std::string(m_row.mediation), "");
                const auto answer = command(name);
                // The caller was told the show would come, so a refusal still ends its wait.
                if (!answer || (m_row.answerUsed && !*answer)) {
                    refused();
                    callBack(cb, AD_State::AD_SHOW_FAIL);
                }
                if (m_row.delay == FullScreenRow::Delay::OpenAd)
                    if (auto* sdk = SDKManager::Instance.tryGet()) sdk->closeWaitShowFull();
            },
            *request.queuedAfter);
        return true;
    }
    AdsHelper::onAdShowStart(placement, std::string(m_row.format), std::string(m_row.mediation), "");
    const auto answer = command(name);
    // An empty answer is a refusal in every row; an answer of false is one only where answerUsed
    // is set.
    const bool shown = answer && (*answer || !m_row.answerUsed);
    if (!shown) {
        refused();
        record->cbShow = before;
        return false;
    }
    accepted();
    if (m_row.showingGuard) record->setShowing(true);
    if (m_row.clearLoadedAtShow) record->isloaded = false;
    return true;
}

// Turns a plugin report into record flags, hub calls and callbacks. Load reports for a placement
// without a record change nothing, while clicks and revenue are still reported under a substitute
// name.
void FullScreenChannel::onReport(PluginOutcome outcome, const PluginReport& report) {
    AdPlacementFull* record = m_table.find(report.placement);
    switch (outcome) {
    case PluginOutcome::Loaded:
        if (!record) {
            Log::info("korvelsdk: ads {} {} loaded {} not filed", m_row.format, m_row.mediation, report.placement);
            return;
        }
        AdsHelper::onAdLoadResult(record->loadPl, std::string(m_row.format), report.adsId, std::string(m_row.mediation),
                                  network(report), true);
        if (onLoaded) onLoaded(report);
        record->countLoad = 0;
        record->isLoading = false;
        record->isloaded = true;
        if (m_flags.newIds) *m_flags.newIds = false;
        // The flags are settled before this call, so a listener that shows the ad straight away
        // finds it loaded.
        callOnce(record->cbLoad, AD_State::AD_LOAD_OK);
        return;
    case PluginOutcome::LoadFail:
        if (!record) return;
        AdsHelper::onAdLoadResult(record->loadPl, std::string(m_row.format), report.adsId, std::string(m_row.mediation),
                                  std::string(m_row.loadFailNetwork), false);
        loadFailed(*record);
        return;
    case PluginOutcome::Showed:
        if (!record) return;
        if (rewarded()) record->countLoad = 0;
        // The callback stays in the record, since the end of the show has to reach it too.
        if (record->cbShow) deliver(record->cbShow, {AD_State::AD_SHOW});
        return;
    case PluginOutcome::FailedToShow: showEnd(report, false); return;
    case PluginOutcome::Dismissed: showEnd(report, true); return;
    case PluginOutcome::Reward:
        // Only noted here; showEnd() pays it out when the ad is dismissed.
        if (m_flags.reward) *m_flags.reward = true;
        return;
    case PluginOutcome::Click:
        if (!m_row.clickEvent.empty())
            FIRhelper::logEvent(isSecond(report.placement) ? m_row.clickEvent2 : m_row.clickEvent);
        AdsHelper::onAdClick(reported(report, true), std::string(m_row.format), std::string(m_row.mediation),
                             network(report), report.adsId);
        return;
    case PluginOutcome::Impression:
        if (m_row.revenue == FullScreenRow::Revenue::Estimate) revenue(report);
        return;
    case PluginOutcome::Paid:
        if (m_row.revenue == FullScreenRow::Revenue::Paid || m_row.revenue == FullScreenRow::Revenue::Micros)
            revenue(report);
        return;
    case PluginOutcome::FinishShow: return;
    }
}

std::string FullScreenChannel::network(const PluginReport& report) const {
    if (!m_row.network.empty()) return std::string(m_row.network);
    return m_row.source ? m_row.source(report.adnet) : report.adnet;
}

// Names the placement the show was asked for, which can differ from the record's own. For clicks
// and revenue a name of at most one character is replaced by the row's fallback or, without one,
// by the plugin's placement.
std::string FullScreenChannel::reported(const PluginReport& report, bool forClickOrPaid) const {
    const AdPlacementFull* record = m_table.find(report.placement);
    std::string name = record ? record->showPl : currentPlacement();
    if (forClickOrPaid && charCount(name) <= 1)
        name = m_row.clickFallback.empty() ? report.placement : std::string(m_row.clickFallback);
    return name;
}

// Moves on to the next floor at once, or after the last floor waits a second and tries again. The
// retry keeps the index, so it asks for the last floor only. With 3 floors and toTryLoad 2 the
// requests go to floors 0, 1, 2 and 2 again, and then the load fails.
void FullScreenChannel::loadFailed(AdPlacementFull& record) {
    record.isLoading = false;
    record.isloaded = false;
    auto& ecpm = record.adECPM;
    // The size is cast before the subtraction: for an empty list this gives -1, where an unsigned
    // size would wrap to a huge number.
    if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
        // New ids from a refresh during the walk are tried from the top, once.
        const bool restart = m_flags.newIds && *m_flags.newIds;
        if (m_flags.newIds) *m_flags.newIds = false;
        ecpm.idxCurrEcpm = restart ? 0 : ecpm.idxCurrEcpm + 1;
        tryStep(record);
        return;
    }
    // The retry belongs to this load: a newer load of the record leaves it without effect.
    const Handle<AdsBase> self = m_owner;
    const std::string name = record.placement;
    const unsigned run = m_loadRuns[name];
    AdsProcessCB::Enqueue(
        [this, self, run, name] {
            if (!self || m_loadRuns[name] != run) return;
            AdPlacementFull* current = m_table.find(name);
            if (!current) return;
            // Counts retries, not floors; tryStep() compares it with toTryLoad.
            ++current->countLoad;
            tryStep(*current);
        },
        1.0f);
}

// Ends a show, whether dismissed or failed. The record's flags are reset before the hook and the
// owner's close handler run, so a new load started from there is not refused as busy.
void FullScreenChannel::showEnd(const PluginReport& report, bool dismissed) {
    AdPlacementFull* record = m_table.find(report.placement);
    AdsBase* owner = m_owner.tryGet();
    if (!owner) return;
    const std::string placement = reported(report, false);
    // Read before the flag is cleared at the end of this method.
    const bool earned = m_flags.reward && *m_flags.reward;
    if (record) {
        record->isLoading = false;
        record->isloaded = false;
        if (m_row.showingGuard) record->setShowing(false);
        // The close hook hears of a show that had a caller, and of every interstitial's dismissal.
        const bool hook = record->cbShow || (dismissed && m_row.reward == FullScreenRow::Reward::None);
        if (m_row.closeHook && hook)
            if (auto* ads = AdsHelper::Instance.tryGet())
                ads->onCloseFullGift(m_row.reward != FullScreenRow::Reward::Gift);
        if (record->cbShow) {
            // A rewarded caller gets two states, the reward's outcome first and then the end of
            // the show: an earned reward gives AD_REWARD_OK, then AD_CLOSE. Other callers get one.
            if (!rewarded())
                deliver(record->cbShow, {dismissed ? AD_State::AD_CLOSE : AD_State::AD_SHOW_FAIL});
            else if (!dismissed)
                deliver(record->cbShow, {AD_State::AD_REWARD_FAIL, AD_State::AD_SHOW_FAIL});
            else
                deliver(record->cbShow,
                        {earned ? AD_State::AD_REWARD_OK : AD_State::AD_REWARD_FAIL, AD_State::AD_CLOSE});
        }
        if (dismissed) {
            // The queued deliveries hold their own copies, so clearing the callback here does not
            // cancel them.
            record->cbShow = nullptr;
            record->countLoad = 0;
        }
    }
    AdsHelper::onAdShowEnd(placement, std::string(m_row.format), std::string(m_row.mediation), network(report),
                           report.adsId, dismissed, dismissed ? "" : report.err);
    if (m_row.reward == FullScreenRow::Reward::Gift)
        owner->onGiftClose(report.placement);
    else
        owner->onFullClose(report.placement);
    // Cleared so that one reward is not paid again at a later dismissal.
    if (dismissed && m_flags.reward) *m_flags.reward = false;
}

// Reports what an impression earned, from the source the row names: an estimate, the paid value or
// micros. onReport() calls it from one kind of report per row, so an impression is not counted
// from both Impression and Paid.
void FullScreenChannel::revenue(const PluginReport& report) {
    const bool second = isSecond(report.placement);
    if (m_row.revenue == FullScreenRow::Revenue::Micros) return micros(report, second);
    if (!second || rewarded())
        for (const std::string_view event : m_row.impressionEvents)
            if (!event.empty()) FIRhelper::logEvent(event);
    const std::string placement = reported(report, true);
    const std::string format(m_row.format);
    if (m_row.revenue == FullScreenRow::Revenue::Paid) {
        const std::string source = network(report);
        FIRhelper::logEventAdsPaidMax(placement, format, source, report.adsId, report.value, "", "");
        AdsHelper::onAdImpresstion(placement, report.adsId, format, std::string(m_row.mediation), source,
                                   static_cast<float>(report.value), -1);
        return;
    }
    const auto* ads = AdsHelper::Instance.tryGet();
    const int current = ads ? ads->FbntFullECPMCurr() : 0;
    double perImpression = current / 1'000'000.0;
    // Without a current figure the default is used, a price per thousand impressions: 0.8 / 1000 =
    // 0.0008 for one.
    if (perImpression <= 0) perImpression = (ads ? ads->FbntFullECPMdefault() : 0.8f) / 1000.0;
    // The stored percentage scales the estimate: 50 turns 0.0008 into 0.0004. At 0 the value is 0
    // and no revenue is reported, though the impression events above have gone out.
    const int percentage = std::clamp(PlayerPrefsBase::Instance().getInt(kFbPerPostKey, kFbPerPostDefault), 0, 200);
    const auto value = static_cast<float>(perImpression * percentage / 100.0);
    if (value <= 0) return;
    FIRhelper::logEventAdsPaidFb(placement, format, report.adsId, value);
    AdsHelper::onAdImpresstion(placement, report.adsId, format, std::string(m_row.mediation), network(report), value,
                               -1);
}

// Reports revenue given in micros. The scaled value and the plugin's raw amount travel side by
// side, so valueMicros must stay unscaled.
void FullScreenChannel::micros(const PluginReport& report, bool second) {
    const bool shared = !m_row.shareLog.empty();
    if (shared)
        if (auto* helper = m_owner->advhelper.tryGet()) helper->setEcpmNtFull4Fb(report.valueMicros / 1000);
    const std::string placement = reported(report, true);
    std::int64_t value = report.valueMicros;
    // Scales value in place: 2,000,000 micros at a factor of 0.5 become 1,000,000, which the hub
    // receives as 0.001.
    const auto share = [&](float factor) {
        value = static_cast<std::int64_t>(factor * static_cast<float>(value));
        Log::info("{} {} admobmy onpaid v={} perpost={}", m_row.shareLog, placement, value, factor);
    };
    if (shared && second) share(FIRhelper::perPostAdsNtFull2);
    // A second unit's impressions are not counted as the first unit's, except those of a rewarded kind.
    if (!second || rewarded())
        for (const std::string_view event : m_row.impressionEvents)
            if (!event.empty()) FIRhelper::logEvent(event);
    // Tests for a first unit, so an impression is scaled at most once: by this factor or by the
    // second unit's.
    if (shared && !second && placement == AdsBase::PLFullSplash) share(FIRhelper::perPostAdsNtSplash);
    const std::string format = FIRhelper::getAdformatAdmob(m_row.paidCode);
    const std::string source = network(report);
    FIRhelper::logEventAdsPaidAdmob(placement, format, source, report.adsId, value, report.valueMicros,
                                    report.currencyCode);
    // AdMob revenue goes to the hub as micros / 10^9; the revenue figures downstream are kept on that scale.
    const auto revenue = static_cast<float>(static_cast<double>(value) / 1'000'000'000.0);
    AdsHelper::onAdImpresstion(placement, report.adsId, format, std::string(m_row.mediation), source, revenue,
                               report.valueMicros);
}

// Queues each state as its own task, in the order given. Each task copies the callback and drops
// it silently if the owner is gone by then.
void FullScreenChannel::deliver(const AdCallBack& cb, std::initializer_list<AD_State> states) const {
    const Handle<AdsBase> self = m_owner;
    for (const AD_State state : states)
        AdsProcessCB::Enqueue([self, cb, state] {
            if (self) callBack(cb, state);
        });
}

} // namespace korvel
