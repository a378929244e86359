/*
 * Serves app-open and native full-screen ads through two FullScreenChannel objects, which differ
 * in their row of settings, their table and the bridge calls they are given. onStart subscribes to
 * the plugin's reports, which go by kind to m_open or m_native, and then InitAds builds the id
 * tables. The show methods decide whether a show is queued and hand it to the channel, which is
 * given the constructor's lambdas for reaching the plugin. The settings of a native show travel
 * through m_show, not as arguments.
 */
#include "sdk/ads/networks/max/AdsMaxMy.h"

#include "platform/core/Log.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/ads/networks/max/AdsMaxMyBridge.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/services/FIRhelper.h"

#include <exception>

namespace korvel {

namespace {

constexpr FullScreenRow kOpenAdRow{
    .format = "openad",
    .mediation = "applovin",
    .source = &FIRhelper::getAdsourceMax,
    .ids = FullScreenRow::Ids::OverTwoCharacters,
    .delay = FullScreenRow::Delay::OpenAd,
    .answerUsed = true,
    .reward = FullScreenRow::Reward::None,
    .revenue = FullScreenRow::Revenue::Paid,
    .impressionEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_6_oad"},
};

// Differs from the open-ad row in the format, the delay rule and the last impression event, and it
// alone names click events.
constexpr FullScreenRow kNativeRow{
    .format = "native_full",
    .mediation = "applovin",
    .source = &FIRhelper::getAdsourceMax,
    .ids = FullScreenRow::Ids::OverTwoCharacters,
    .delay = FullScreenRow::Delay::Requested,
    .answerUsed = true,
    .reward = FullScreenRow::Reward::None,
    .revenue = FullScreenRow::Revenue::Paid,
    .impressionEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_6_nt"},
    .clickEvent = "show_ads_full_nt6_click",
    .clickEvent2 = "show_ads_full2_nt6_click",
};

} // namespace

// The lambdas capture this and read m_show and the banner orientation when they are called, not
// when they are built, so showNativeFull has to fill m_show first. The app-open lookup needs only
// the placement and drops its bool argument.
AdsMaxMy::AdsMaxMy()
    : RefusingAdapter({.bannerShowFails = false, .keepPendingCallback = true}),
      m_open(*this, kOpenAdRow, dicPLOpenAd, [this](const std::string& p, bool) { return getPlOpenAd(p); },
             {[](const std::string& p, const std::string& id) { return AdsMaxMyBridge::loadOpenAd(p, id); },
              [](const std::string& p) { return AdsMaxMyBridge::showOpenAd(p); }}),
      m_native(*this, kNativeRow, dicPLNtFull, [this](const std::string& p, bool s) { return getPlNtFull(p, s); },
               {[this](const std::string& p, const std::string& id) {
                    return AdsMaxMyBridge::loadNativeFull(p, id, bannerOrientation(*this));
                },
                [this](const std::string& p) {
                    return AdsMaxMyBridge::showNativeFull(p, m_show.timeClose, m_show.timeDelay,
                                                          m_show.isAutoCloseWhenClick);
                }}) {
    // The app-open ad's network is the mediation's word for this adapter's full-screen network while it is loaded.
    m_open.onLoaded = [this](const PluginReport& report) { fullAdNetwork = report.adnet; };
}

void AdsMaxMy::onStart() {
    std::vector<NetworkSubscriptions::Event> events;
    // Two kinds with eight outcomes each give 16 subscriptions, and FinishShow for the native kind
    // makes 17.
    for (const MaxKind kind : {MaxKind::OpenAd, MaxKind::NtFull})
        for (const PluginOutcome outcome :
             {PluginOutcome::Loaded, PluginOutcome::LoadFail, PluginOutcome::FailedToShow, PluginOutcome::Showed,
              PluginOutcome::Click, PluginOutcome::Impression, PluginOutcome::Dismissed, PluginOutcome::Paid})
            events.emplace_back(static_cast<std::size_t>(kind), outcome);
    events.emplace_back(static_cast<std::size_t>(MaxKind::NtFull), PluginOutcome::FinishShow);
    m_subscriptions.subscribe(AdsMaxMyBridge::channel(), Handle<AdsBase>(this), events,
                              [this](std::size_t kind, PluginOutcome outcome, const PluginReport& report) {
                                  // Whatever is not OpenAd goes to m_native, which is right only
                                  // while these two kinds are the ones subscribed; a third would
                                  // need a branch of its own.
                                  auto& channel = kind == static_cast<std::size_t>(MaxKind::OpenAd) ? m_open : m_native;
                                  channel.onReport(outcome, report);
                              });
    // On the first start, InitAds only queues the plugin's Initialize for two seconds later, so
    // the test devices are handed over before it.
    InitAds();
    AdsMaxMyBridge::setTestDevices(testDevices);
}

void AdsMaxMy::onDestroy() {
    // The report handler captures this, so the subscriptions have to end with the adapter.
    m_subscriptions.unsubscribe();
}

void AdsMaxMy::InitAds() {
    isEnable(true);
    // The flag is static, so the first call in the process does the work below and later calls
    // only enable the adapter.
    if (!isdoinit) return;
    isdoinit = false;
    // The plugin takes loads before it is started.
    AdsProcessCB::Enqueue([] { AdsMaxMyBridge::Initialize(); }, kInitializeDelaySeconds);
    dicPLOpenAd.clear();
    dicPLNtFull.clear();
    const auto build = [](PlacementTable<AdPlacementFull>& table, std::string_view name, const std::string& ids,
                          std::string_view what) {
        // Each list is parsed under its own try, so a bad open-ad list is logged and the native
        // list is still built. The record is added before the parsing and stays in the table if
        // that throws.
        try {
            table.clear();
            AdPlacementFull& record = table.add(std::string(name));
            record.adECPM.idxHighPriority = -1;
            record.adECPM.listFromDstring(ids);
        } catch (const std::exception& error) {
            Log::info("korvelsdk: maxmy init {} ex={}", what, error.what());
        }
    };
    build(dicPLOpenAd, PLOpenDefault, nativeId, "open");
    // The native record goes by the name PLFullDefault but lives in dicPLNtFull, a table of its
    // own.
    build(dicPLNtFull, PLFullDefault, nativeFullId, "full nt");
    setCfNtFull(PlayerPrefsBase::Instance().getString(kClickKey, kClickDefault));
    fullAdNetwork = giftAdNetwork = "max";
}

void AdsMaxMy::setCfNtFull(const std::string& scfntfullClick) {
    ClickSettings settings{};
    // If the string cannot be parsed, nothing is sent and the plugin is left as it was.
    if (!parseClickSettings(scfntfullClick, kClickFallbacks, settings)) return;
    const auto& v = settings.v;
    AdsMaxMyBridge::setCfNtFull(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool AdsMaxMy::showOpenAd(const std::string& placement, float timeDelay, bool isShow2, bool isDelay, AdCallBack cb) {
    isOpenAd2 = isShow2;
    const float delay = isDelay ? 0.1f : 0.0f;
    // The requested delay only decides whether the show is queued, not how long it waits.
    const std::optional<float> queued = delay + timeDelay > 0 ? std::optional<float>(delay) : std::nullopt;
    return m_open.show(placement, {.queuedAfter = queued, .second = isShow2}, std::move(cb));
}

bool AdsMaxMy::showNativeFull(const std::string& placement, float timeDelay, int timeNtDl, bool /*isHideBtClose*/,
                              bool isShow2, int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    isFullNt2 = isShow2;
    // timeNtDl is what reaches the bridge as m_show.timeDelay, while the timeDelay argument only
    // goes into the queueing below.
    m_show = {timeClose, timeNtDl, isAutoCloseWhenClick};
    return m_native.show(placement, {.queuedAfter = queuedAfter(timeDelay), .second = isShow2}, std::move(cb));
}

} // namespace korvel
