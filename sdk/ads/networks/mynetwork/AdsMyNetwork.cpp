/*
 * Runs banner, interstitial and rewarded ads for two networks from one class, with a constant row
 * supplying names, id lists and channel. Start builds one record per kind from the configuration
 * and then subscribes to the channel's reports. Full-screen loads, shows and reports pass to two
 * FullScreenChannel members, while the banner walk is written out here. A banner load sends one
 * id, and its failure report moves the walk to the next, until an id loads or the list ends. Since
 * reports carry no id, the last one sent is remembered and used for them.
 */
#include "sdk/ads/networks/mynetwork/AdsMyNetwork.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/ads/networks/mynetwork/AdsMyTargetBridge.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/SdkUtil.h"

#include <exception>
#include <stdexcept>

namespace korvel {

namespace {

// One word fills both the mediation and the network name. The rewarded flag picks the format, the
// reward and the placement a click falls back to; everything else is the same for both formats,
// apart from the clearing at show, which the caller chooses.
constexpr FullScreenRow fullScreenRow(std::string_view word, bool rewarded, bool clearLoadedAtShow) {
    return {
        .format = rewarded ? "rewarded" : "interstitial",
        .mediation = word,
        .network = word,
        .ids = FullScreenRow::Ids::Any,
        .delay = FullScreenRow::Delay::Requested,
        .answerUsed = false,
        .clearLoadedAtShow = clearLoadedAtShow,
        .reward = rewarded ? FullScreenRow::Reward::Gift : FullScreenRow::Reward::None,
        .revenue = FullScreenRow::Revenue::None,
        .clickFallback = rewarded ? AdsBase::PLGiftDefault : AdsBase::PLFullDefault,
        .closeHook = true,
    };
}

// The network rows below hold references to these four rows, so they must keep static lifetime.
constexpr FullScreenRow kTargetFull = fullScreenRow("mytarget", false, false);
constexpr FullScreenRow kTargetGift = fullScreenRow("mytarget", true, false);
// Yandex stops counting an ad as loaded once its show is accepted, so a new load may start during the show.
constexpr FullScreenRow kYandexFull = fullScreenRow("yandex", false, true);
constexpr FullScreenRow kYandexGift = fullScreenRow("yandex", true, true);

// The three arrays are indexed by MyKind, so their entries must stay in that enum's order; a swap
// would send one format's ids with another format's loads.
const MyNetworkRow kTargetRow{
    .name = "mytarget",
    .word = "mytarget",
    .lists = {&ObjectAdsCf::mytargetStepFloorECPMBanner, &ObjectAdsCf::mytargetStepFloorECPMFull,
              &ObjectAdsCf::mytargetStepFloorECPMGift},
    .builtIn = {"1038201;1038202;1038203", "1038211;1038212;1038213", "1038221;1038222;1038223"},
    .rebuildError = {"korvelsdk: bn mytarget initBanner ex=", "korvelsdk: mytarget initFull ex=",
                     "korvelsdk: ads gift mytarget initGift ex="},
    .full = kTargetFull,
    .gift = kTargetGift,
    .channel = &AdsMyTargetBridge::channel,
};

// Here name and word differ: getname() answers "myYandex", while load and click reports carry
// "yandex".
const MyNetworkRow kYandexRow{
    .name = "myYandex",
    .word = "yandex",
    .lists = {&ObjectAdsCf::yandexStepFloorECPMBanner, &ObjectAdsCf::yandexStepFloorECPMFull,
              &ObjectAdsCf::yandexStepFloorECPMGift},
    .builtIn = {"R-M-1038216-1;R-M-1038216-2;R-M-1038216-3", "R-M-1038216-4;R-M-1038216-5;R-M-1038216-6",
                "R-M-1038216-7;R-M-1038216-8;R-M-1038216-9"},
    .rebuildError = {"korvelsdk: bn myYandex initBanner ex=", "korvelsdk: full myYandex initFull ex=",
                     "korvelsdk: gift myYandex initGift ex="},
    .full = kYandexFull,
    .gift = kYandexGift,
    .channel = &AdsMyYandexBridge::channel,
};

constexpr std::size_t index(MyKind kind) {
    return static_cast<std::size_t>(kind);
}

/// Builds the record of a kind afresh from an id list. The new record takes over the requests in flight, so a
/// running load is still answered and a show in progress keeps its reward and close.
template <class T>
void rebuild(PlacementTable<T>& table, std::string_view name, const std::string& ids) {
    // The old record's request fields are copied out first, because clearing the table ends the
    // record that the pointer refers to. Without an old record the defaults of this empty one are
    // used.
    T carried;
    if (const T* old = table.find(name)) {
        carried.cbLoad = old->cbLoad;
        carried.loadPl = old->loadPl;
        carried.showPl = old->showPl;
        carried.isLoading = old->isLoading;
        if constexpr (std::is_same_v<T, AdPlacementFull>) carried.cbShow = old->cbShow;
        if constexpr (std::is_same_v<T, AdPlacementBanner>) carried.isShow = old->isShow;
    }
    table.clear();
    T& record = table.add(std::string(name));
    // Only the request fields move over. The ids and their loaded marks come from the new list, so
    // an id that had loaded before must load again to count.
    record.adECPM.idxHighPriority = -1;
    record.adECPM.listFromDstring(ids);
    record.cbLoad = std::move(carried.cbLoad);
    record.loadPl = std::move(carried.loadPl);
    record.showPl = std::move(carried.showPl);
    record.isLoading = carried.isLoading;
    if constexpr (std::is_same_v<T, AdPlacementFull>) record.cbShow = std::move(carried.cbShow);
    if constexpr (std::is_same_v<T, AdPlacementBanner>) record.isShow = carried.isShow;
}

} // namespace

AdsMyTarget::AdsMyTarget() : AdsMyNetwork(kTargetRow) {}
AdsMyYandex::AdsMyYandex() : AdsMyNetwork(kYandexRow) {}

// The lambdas ignore the placement because the plugin keeps one ad per kind. They capture this and
// fetch the commands at each call, so the channels must not be used beyond the adapter's life.
// Only the rewarded channel gets the address of isRewardCom.
AdsMyNetwork::AdsMyNetwork(const MyNetworkRow& row)
    : m_row(row), m_full(*this, row.full, dicPLFull, [this](const std::string& p, bool s) { return getPlFull(p, s); },
                         {[this](const std::string&, const std::string& id) { return commands().loadFull(id); },
                          [this](const std::string&) { return commands().showFull(); },
                          [this](const std::string&) { commands().clearCurrFull(); }}),
      m_gift(*this, row.gift, dicPLGift, [this](const std::string& p, bool) { return getPlGift(p); },
             {[this](const std::string&, const std::string& id) { return commands().loadGift(id); },
              [this](const std::string&) { return commands().showGift(); },
              [this](const std::string&) { commands().clearCurrGift(); }},
             {.reward = &isRewardCom}) {}

void AdsMyNetwork::onStart() {
    // Without a controller nothing is set up and __isInit stays false, which makes onDestroy
    // return early as well.
    if (!advhelper) return;
    // The records are built before the subscription, so a report finds its record in place. A kind
    // whose setup fails is logged by initKind and does not stop the other kinds.
    initBanner();
    initFull();
    initGift();
    __isInit = true;
    fullAdNetwork = giftAdNetwork = std::string(m_row.word);
    using O = PluginOutcome;
    const auto banner = index(MyKind::Banner), full = index(MyKind::Full), gift = index(MyKind::Gift);
    m_subscriptions.subscribe(m_row.channel(), Handle<AdsBase>(this),
                              {{banner, O::Loaded},
                               {banner, O::LoadFail},
                               {banner, O::Paid},
                               {banner, O::Click},
                               {full, O::Loaded},
                               {full, O::LoadFail},
                               {full, O::Showed},
                               {full, O::FailedToShow},
                               {full, O::Click},
                               {full, O::Dismissed},
                               {full, O::Paid},
                               {gift, O::Loaded},
                               {gift, O::LoadFail},
                               {gift, O::FailedToShow},
                               {gift, O::Showed},
                               {gift, O::Click},
                               {gift, O::Dismissed},
                               {gift, O::Reward},
                               {gift, O::Paid}},
                              [this](std::size_t kind, PluginOutcome outcome, const PluginReport& report) {
                                  onReport(static_cast<MyKind>(kind), outcome, report);
                              });
}

void AdsMyNetwork::onDestroy() {
    // The flag makes a second call, or one after a start that did nothing, harmless to the
    // subscriptions.
    if (!__isInit) return;
    __isInit = false;
    m_subscriptions.unsubscribe();
}

void AdsMyNetwork::InitAds() {
    commands().Initialize();
    isEnable(true);
}

// Rebuilds one kind's record from the configuration. A missing controller or id list is thrown and
// caught here, so both end in the kind's own log line and leave the existing record as it was.
void AdsMyNetwork::initKind(MyKind kind) {
    const std::size_t k = index(kind);
    try {
        auto* helper = advhelper.tryGet();
        if (!helper) throw std::runtime_error("no ads controller");
        // This is a reference into the editable configuration, so a built-in list put in below
        // also stays there for later readers.
        auto& list = helper->editConfig().*m_row.lists[k];
        if (!list) throw std::runtime_error("no id list");
        // Two characters or fewer count as no list: an empty text or "ab" is replaced by the
        // built-in ids, "abc" is kept.
        if (charCount(*list) <= 2) list = std::string(m_row.builtIn[k]);
        if (kind == MyKind::Banner)
            rebuild(dicPLBanner, PLBnDefault, *list);
        else
            rebuild(kind == MyKind::Full ? dicPLFull : dicPLGift, kind == MyKind::Full ? PLFullDefault : PLGiftDefault,
                    *list);
    } catch (const std::exception& error) {
        Log::info("{}{}", m_row.rebuildError[k], error.what());
    }
}

// The report is taken by value because the placement and id are written into it before the channel
// sees it.
void AdsMyNetwork::onReport(MyKind kind, PluginOutcome outcome, PluginReport report) {
    if (kind == MyKind::Banner) return onBannerReport(outcome);
    // The plugin names nothing: a report is about the kind's one record and the id last sent.
    FullScreenChannel& channel = kind == MyKind::Full ? m_full : m_gift;
    report.placement = std::string(kind == MyKind::Full ? PLFullDefault : PLGiftDefault);
    report.adsId = channel.lastId();
    channel.onReport(outcome, report);
}

bool AdsMyNetwork::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    // Set before the show is tried, so it holds the latest request's value even if that show is
    // refused.
    isFull2 = isShow2;
    return m_full.show(placement, {.queuedAfter = queuedAfter(timeDelay), .second = isShow2}, std::move(cb));
}

bool AdsMyNetwork::showGift(const std::string& placement, float timeDelay, AdCallBack cb) {
    return m_gift.show(placement, {.queuedAfter = queuedAfter(timeDelay)}, std::move(cb));
}

// The banner: the plugin's banner show loads the unit and shows it; the walk goes down the ids once, and an id
// that loaded before counts as loaded without asking the plugin again.

void AdsMyNetwork::loadBanner(const std::string& placement, AdCallBack cb) {
    AdPlacementBanner* record = getPlBanner(placement, 0);
    if (!record) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return;
    }
    // beginBannerWalk takes over the callback, and its answer decides whether an id is sent now.
    if (beginBannerWalk(*record, placement, std::move(cb))) tryLoadBanner(*record);
}

// Sends one step of the walk, the id at the current index. Further steps come from the failure
// report, not from a loop here.
void AdsMyNetwork::tryLoadBanner(AdPlacementBanner& adpl) {
    auto& ecpm = adpl.adECPM;
    // This check also guards the index below, since resetting it to 0 would still read past the
    // end of an empty list.
    if (ecpm.list.empty()) {
        callOnce(adpl.cbLoad, AD_State::AD_LOAD_FAIL);
        return;
    }
    // An index beyond the list starts over: with three ids, 3 becomes 0.
    if (ecpm.idxCurrEcpm >= static_cast<int>(ecpm.list.size())) ecpm.idxCurrEcpm = 0;
    const std::string adsId = ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].adsId;
    AdsHelper::onAdLoad(adpl.loadPl, "banner", adsId, std::string(m_row.word));
    // The loading state and the id are set before the command goes out, because the report that
    // answers it relies on both.
    adpl.isLoading = true;
    adpl.isloaded = false;
    bnidLoad = adsId;
    // If the command returns false, the walk ends as failed right here instead of waiting for a
    // report; the remaining ids are not tried.
    if (!commands().showBanner(adsId, adpl.posBanner, bnWidth, bannerOrientation(*this), SdkUtil::isiPad(),
                               _membnDxCenter))
        bannerEnds(false);
}

// Moves the banner walk on. With three ids, a failure at index 0 sends index 1, and a failure at
// index 2 resets the index to 0 and ends the walk as failed. Outcomes without a case are ignored.
void AdsMyNetwork::onBannerReport(PluginOutcome outcome) {
    AdPlacementBanner* record = dicPLBanner.find(PLBnDefault);
    auto* helper = advhelper.tryGet();
    const std::string word(m_row.word);
    switch (outcome) {
    case PluginOutcome::Loaded:
        if (record) {
            AdsHelper::onAdLoadResult(record->loadPl, "banner", bnidLoad, word, word, true);
            // The id that loaded is the one sent, also when the list was rebuilt meanwhile.
            if (record->isLoading)
                for (auto& item : record->adECPM.list)
                    if (item.adsId == bnidLoad) item.isLoaded = true;
            // The walk is closed before the callback runs, so a callback that asks for a new load
            // does not meet a record still marked as loading.
            record->isLoading = false;
            record->isloaded = true;
            record->countLoad = 0;
            // Other networks' banners are hidden only if this one is still wanted and is the
            // controller's current banner; a load that ends after hideBanner leaves them alone.
            if (helper && record->isShow && helper->banner().bnCurrShow() == adsType) helper->hideOtherBanner(adsType);
            callOnce(record->cbLoad, AD_State::AD_LOAD_OK);
        }
        // The controller hears of the load even when the record is gone.
        if (helper) helper->onBannerLoadOk(adsType);
        return;
    case PluginOutcome::LoadFail: {
        if (!record) return;
        AdsHelper::onAdLoadResult(record->loadPl, "banner", bnidLoad, word, "", false);
        // A failure outside a walk is still reported above, but it must not move the index or
        // answer a callback.
        if (!record->isLoading) return;
        auto& ecpm = record->adECPM;
        if (ecpm.idxCurrEcpm < static_cast<int>(ecpm.list.size()) - 1) {
            ++ecpm.idxCurrEcpm;
            // If the next id is already marked as loaded, the walk ends as a success without
            // another command.
            if (!ecpm.list[static_cast<std::size_t>(ecpm.idxCurrEcpm)].isLoaded) return tryLoadBanner(*record);
            ecpm.idxCurrEcpm = 0;
            record->isLoading = false;
            bannerEnds(true);
            return;
        }
        ecpm.idxCurrEcpm = 0;
        record->isLoading = false;
        bannerEnds(false);
        return;
    }
    case PluginOutcome::Click: AdsHelper::onAdClick(currentPlacement(), "banner", word, word, bnidLoad); return;
    default: return;
    }
}

// Ends a walk that has no loaded report to close it. The callback and the controller are told from
// the queue, not inside the caller. The handle covers an adapter destroyed in between, and the
// record is looked up again because a rebuild may have replaced it and carried the callback over.
void AdsMyNetwork::bannerEnds(bool loaded) {
    if (AdPlacementBanner* record = dicPLBanner.find(PLBnDefault)) record->isLoading = false;
    const Handle<AdsMyNetwork> self(this);
    AdsProcessCB::Enqueue([self, loaded] {
        auto* adapter = self.tryGet();
        if (!adapter) return;
        if (AdPlacementBanner* record = adapter->dicPLBanner.find(PLBnDefault))
            callOnce(record->cbLoad, loaded ? AD_State::AD_LOAD_OK : AD_State::AD_LOAD_FAIL);
        if (auto* helper = adapter->advhelper.tryGet()) {
            if (loaded)
                helper->onBannerLoadOk(adapter->adsType);
            else
                helper->onBannerLoadFail(adapter->adsType);
        }
    });
}

// Returns true only when an id already marked as loaded is shown at once. False covers a missing
// record, a load still running and a load started here.
bool AdsMyNetwork::showBanner(const std::string& placement, int pos, int width, int /*maxH*/, AdCallBack cb,
                              float dxCenter, bool /*highP*/) {
    AdPlacementBanner* record = getPlBanner(placement, 0);
    if (!record) {
        callBack(cb, AD_State::AD_LOAD_FAIL);
        return false;
    }
    // A running walk keeps its index; resetting it would make the next failure repeat ids already
    // tried.
    if (!record->isLoading) record->adECPM.idxCurrEcpm = 0;
    record->isShow = true;
    record->posBanner = pos;
    record->showPl = placement;
    bnWidth = width;
    _membnDxCenter = dxCenter;
    // The load in progress shows the banner itself, so only its position, width and offset are
    // updated.
    if (record->isLoading) {
        commands().setBannerPos(pos, width, dxCenter);
        return false;
    }
    // Searches from the front of the list, so the first loaded id wins: with the second and third
    // loaded, the second is shown.
    for (const auto& item : record->adECPM.list) {
        if (!item.isLoaded) continue;
        record->isRealShow = true;
        commands().showBanner(item.adsId, record->posBanner, width, bannerOrientation(*this), SdkUtil::isiPad(),
                              dxCenter);
        callBack(cb, AD_State::AD_SHOW);
        return true;
    }
    // Nothing is loaded, so the callback now gets the result of the load instead of AD_SHOW.
    loadBanner(placement, std::move(cb));
    return false;
}

void AdsMyNetwork::hideBanner() {
    // Clearing isShow also keeps a load that finishes later from hiding other networks' banners.
    for (const auto& record : dicPLBanner) record->isShow = record->isRealShow = false;
    commands().hideBanner();
}

// Sends the same command as hideBanner but also clears the record's loaded flag. The marks on the
// single ids remain, so a later showBanner can still pick one of them.
void AdsMyNetwork::destroyBanner() {
    for (const auto& record : dicPLBanner) record->isShow = record->isRealShow = record->isloaded = false;
    commands().hideBanner();
}

} // namespace korvel
