/*
 * Runs a second AdMob interstitial adapter on a channel and bridge of its own, with the load and
 * show logic left to the shared full-screen object m_full. onStart subscribes m_full to the
 * bridge's reports and then files the placements, and showFull passes requests on to it. The
 * records in dicPLFull are shared between this class, which fills them, and m_full, which works on
 * them.
 */
#include "sdk/ads/admob/AdsAdmobMyLow.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/admob/AdsAdmobMyLowBridge.h"
#include "sdk/ads/admob/PlacementCopy.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/services/FIRhelper.h"

#include <exception>

namespace korvel {

namespace {

// The main interstitial's row, with no showing mark and its own impression counter.
constexpr FullScreenRow kLowRow{
    .format = "interstitial",
    .mediation = "admob",
    .source = &FIRhelper::getAdsourceAdmob,
    .ids = FullScreenRow::Ids::AdmobUnit,
    .showingGuard = false,
    .adoptsRunningLoad = true,
    .highQuery = true,
    .delay = FullScreenRow::Delay::Requested,
    .answerUsed = true,
    .reward = FullScreenRow::Reward::None,
    .revenue = FullScreenRow::Revenue::Micros,
    .paidCode = 4,
    .impressionEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_10"},
};

} // namespace

// m_full keeps a lambda that captures this, so the adapter must stay at one address for its whole
// life.
AdsAdmobMyLow::AdsAdmobMyLow()
    : m_full(*this, kLowRow, dicPLFull, [this](const std::string& p, bool s) { return getPlFull(p, s); },
             {[](const std::string& p, const std::string& id) { return AdsAdmobMyLowBridge::loadFull(p, id); },
              // The plugin takes a delay of its own; the adapter always waits on its side instead.
              [](const std::string& p) { return std::optional<bool>(AdsAdmobMyLowBridge::showFull(p, 0)); },
              [](const std::string& p) { AdsAdmobMyLowBridge::clearCurrFull(p); }}) {}

// Subscribes before InitAds, so no report can be missed once placements exist. All the events are
// of kind Full, which is why the handler ignores the kind index.
void AdsAdmobMyLow::onStart() {
    std::vector<NetworkSubscriptions::Event> events;
    for (const AdmobOutcome outcome :
         {AdmobOutcome::Loaded, AdmobOutcome::LoadFail, AdmobOutcome::FailedToShow, AdmobOutcome::Showed,
          AdmobOutcome::Impression, AdmobOutcome::Click, AdmobOutcome::Dismissed, AdmobOutcome::Paid})
        events.emplace_back(static_cast<std::size_t>(AdmobKind::Full), outcome);
    m_subscriptions.subscribe(
        AdsAdmobMyLowBridge::channel(), Handle<AdsBase>(this), events,
        [this](std::size_t, AdmobOutcome outcome, const AdmobReport& report) { m_full.onReport(outcome, report); });
    InitAds();
}

void AdsAdmobMyLow::onDestroy() {
    m_subscriptions.unsubscribe();
}

void AdsAdmobMyLow::InitAds() {
    isEnable(true);
    // The enabling above runs on every call; the set-up below runs once.
    if (!isdoinit) return;
    isdoinit = false;
    fullAdNetwork = "admob";
    initIdLow(PlayerPrefsBase::Instance().getString(kStoredPlacements, kBuiltIn));
}

// Reads entries separated by '#', adds the built-in one, then sees to it that a second placement
// exists, copied from the default unless the ids bring their own.
void AdsAdmobMyLow::initIdLow(const std::string& placements) {
    Log::info("korvelsdk: ads full admobmyLow init ids={}", placements);
    try {
        bool namesFull2 = false;
        for (const auto& entry : split(placements, '#', SplitMode::DropEmpty)) {
            // A substring match, so an entry that merely contains the name also sets this. The
            // contains check after the loop settles whether the record is really there.
            namesFull2 = namesFull2 || entry.find(PLFull2Default) != std::string::npos;
            addAdPlacement(dicPLFull, entry, true);
        }
        addAdPlacement(dicPLFull, kBuiltIn, false);
        if (namesFull2 && dicPLFull.contains(PLFull2Default)) return;
        const bool refresh = dicPLFull.contains(PLFull2Default);
        const std::size_t leftOver = keepCopy(dicPLFull, PLFullDefault, std::string(PLFull2Default));
        if (refresh) Log::info("ads full admobmy init pl=2.count={}", leftOver);
    } catch (const std::exception& error) {
        // A malformed entry must not stop start-up. Entries filed before the failure stay, and the
        // steps after it are skipped.
        Log::info("korvelsdk: ads full admobmyLow initFull ex={}", error.what());
    }
}

bool AdsAdmobMyLow::showFull(const std::string& placement, float timeDelay, bool isShow2, AdCallBack cb) {
    isFull2 = isShow2;
    return m_full.show(placement, {.queuedAfter = queuedAfter(timeDelay), .second = isShow2}, std::move(cb));
}

} // namespace korvel
