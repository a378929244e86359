/*
 * Drives two full-screen channels, one for native ads and one for icon ads, over the same static
 * bridge. onStart subscribes to the bridge and then runs InitAds, which starts the plugin, fills
 * both placement tables from one id list and pushes the stored click and area settings. Loads and
 * shows leave a channel through its two callbacks, and reports come back through the subscription
 * to the channel of their kind. The display options of a show travel in m_show, which both
 * channels share.
 */
#include "sdk/ads/networks/facebook/AdsAFbMy.h"

#include "platform/core/Log.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/ads/networks/facebook/AdsFbMyBridge.h"
#include "sdk/core/PlayerPrefsBase.h"

#include <exception>

namespace korvel {

namespace {

// Both channels use this row, so icon ads are reported under the same format and event names as
// native full-screen ads.
constexpr FullScreenRow kFacebookRow{
    .format = "native_full",
    .mediation = "facebook",
    .network = "facebook",
    .loadFailNetwork = "facebook",
    .ids = FullScreenRow::Ids::OverTwoCharacters,
    .showingGuard = true,
    .delay = FullScreenRow::Delay::None,
    .answerUsed = true,
    .reward = FullScreenRow::Reward::None,
    .revenue = FullScreenRow::Revenue::Estimate,
    .impressionEvents = {"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_1_nt"},
    .clickEvent = "show_ads_full_nt1_click",
    .clickEvent2 = "show_ads_full2_nt1_click",
};

} // namespace

AdsAFbMy::AdsAFbMy()
    : m_full(*this, kFacebookRow, dicPLNtFull, [this](const std::string& p, bool s) { return getPlNtFull(p, s); },
             {[this](const std::string& p, const std::string& id) {
                  return AdsFbMyBridge::loadNativeFull(p, id, bannerOrientation(*this));
              },
              [this](const std::string& p) {
                  // The channel passes only the placement, so the other arguments are read from
                  // m_show at the moment of the call.
                  return AdsFbMyBridge::showNativeFull(p, m_show.isNham, m_show.timeShowBtClose, m_show.timeDelay,
                                                       m_show.isAutoCloseWhenClick);
              }}),
      m_icon(*this, kFacebookRow, dicPLNtIcFull, [this](const std::string& p, bool s) { return getPlNtIcFull(p, s); },
             {[this](const std::string& p, const std::string& id) {
                  return AdsFbMyBridge::loadNativeIcFull(p, id, bannerOrientation(*this));
              },
              [this](const std::string& p) {
                  return AdsFbMyBridge::showNativeIcFull(p, m_show.isNham, m_show.timeShowBtClose, m_show.timeDelay,
                                                         m_show.isAutoCloseWhenClick);
              }}) {}

void AdsAFbMy::onStart() {
    std::vector<NetworkSubscriptions::Event> events;
    // Subscribes both kinds to every outcome but Reward, which these ads do not have: the row
    // above sets no reward and the plugin's listener has no method for it.
    for (const FbKind kind : {FbKind::NtFull, FbKind::NtIcFull})
        for (std::size_t outcome = 0; outcome < kPluginOutcomes; ++outcome)
            if (static_cast<PluginOutcome>(outcome) != PluginOutcome::Reward)
                events.emplace_back(static_cast<std::size_t>(kind), static_cast<PluginOutcome>(outcome));
    m_subscriptions.subscribe(AdsFbMyBridge::channel(), Handle<AdsBase>(this), events,
                              [this](std::size_t kind, PluginOutcome outcome, const PluginReport& report) {
                                  auto& channel = kind == static_cast<std::size_t>(FbKind::NtFull) ? m_full : m_icon;
                                  channel.onReport(outcome, report);
                              });
    // Comes after the subscription, so that no report from the plugin started here can arrive
    // unheard.
    InitAds();
}

void AdsAFbMy::onDestroy() {
    m_subscriptions.unsubscribe();
}

void AdsAFbMy::InitAds() {
    isEnable(true);
    // The flag is class-wide: once one call has passed, later calls only enable the adapter and
    // neither start the plugin nor rebuild the tables.
    if (!isdoinit) return;
    isdoinit = false;
    AdsFbMyBridge::Initialize();
    dicPLNtFull.clear();
    dicPLNtIcFull.clear();
    buildTable(dicPLNtFull, "adCfPlacementNtFull");
    buildTable(dicPLNtIcFull, "adCfPlacementNtIcFull");
    fullAdNetwork = "fb";
}

// The name in what serves only the log; both tables get the ids of nativeFullId under the one
// default placement. An exception is logged and goes no further, so a failure in one table does
// not stop InitAds from building the other.
void AdsAFbMy::buildTable(PlacementTable<AdPlacementFull>& table, std::string_view what) {
    try {
        Log::info("korvelsdk: ads full nt fbmy init {}={}", what, nativeFullId);
        table.clear();
        AdPlacementFull& record = table.add(std::string(PLFullDefault));
        record.adECPM.idxHighPriority = -1;
        record.adECPM.listFromDstring(nativeFullId);
        auto& prefs = PlayerPrefsBase::Instance();
        setCfNtFull(prefs.getString(kClickKey, kClickDefault));
        setCfNtFullFbExcluse(prefs.getString(kAreaKey, kAreaDefault));
    } catch (const std::exception& error) {
        Log::info("korvelsdk: ads full nt fbmy initNativeFull ex={}", error.what());
    }
}

void AdsAFbMy::setCfNtFull(const std::string& scfntfullClick) {
    ClickSettings settings{};
    // Text that fails to parse sends no command, so the plugin keeps the settings it had.
    if (!parseClickSettings(scfntfullClick, kClickFallbacks, settings)) return;
    const auto& v = settings.v;
    AdsFbMyBridge::setCfNtFull(v[0], v[1], v[2], v[3], v[4], v[5]);
}

void AdsAFbMy::setCfNtFullFbExcluse(const std::string& scf) {
    AreaSettings area;
    if (parseAreaSettings(scf, area)) AdsFbMyBridge::setCfNtFullFbExcluse(area.rows, area.columns, area.area);
}

bool AdsAFbMy::show(FullScreenChannel& channel, const std::string& placement, const ShowArgs& args, bool isShow2,
                    AdCallBack cb) {
    isFullNt2 = isShow2;
    // Must be stored before the channel is entered, because the channel's show callback reads it.
    m_show = args;
    return channel.show(placement, {.second = isShow2}, std::move(cb));
}

bool AdsAFbMy::showNativeFull(const std::string& placement, float, int timeNtDl, bool isHideBtClose, bool isShow2,
                              int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    // The hide flag is inverted and the two times change places: isHideBtClose false, timeClose 5
    // and timeNtDl 3 become isNham true, timeShowBtClose 5 and timeDelay 3. The float delay is not
    // used.
    return show(m_full, placement, {!isHideBtClose, timeClose, timeNtDl, isAutoCloseWhenClick}, isShow2, std::move(cb));
}

bool AdsAFbMy::showNativeIcFull(const std::string& placement, float, int timeNtDl, bool isHideBtClose, bool isShow2,
                                int timeClose, bool isAutoCloseWhenClick, AdCallBack cb) {
    // Same order and inversion as for the native ad; only the channel differs.
    return show(m_icon, placement, {!isHideBtClose, timeClose, timeNtDl, isAutoCloseWhenClick}, isShow2, std::move(cb));
}

} // namespace korvel
