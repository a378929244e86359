/*
 * Starts the LevelPlay client once per process and reports its ad impressions. InitAds builds the
 * placement tables, sets the age and privacy metadata, and then starts the client at once if
 * consent is already settled, or else after a wait that a consent answer can cut short. All those
 * paths end in checkInit, where isCallInit lets only the first one through. Impressions then go to
 * the event counters, to AdsHelper and to the paid-ad log, the last two only when a revenue is
 * given.
 */
#include "sdk/ads/networks/levelplay/AdsIron.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/ads/core/AdsHelper.h"
#include "sdk/ads/core/plugin/NetworkWords.h"
#include "sdk/core/AdsProcessCB.h"
#include "sdk/core/GameAdsHelperBridge.h"
#include "sdk/core/PlayerPrefsBase.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/FIRhelper.h"

namespace korvel {

namespace {

constexpr std::string_view kConsentKey = "mem_ss_consent_ir";
constexpr int kAdultAge = 13;
constexpr int kChildAge = 6;
constexpr std::size_t kConsentTextLength = 6;

// Looked up anew at each use and possibly null, so callers check it first.
LevelPlayClient* client() {
    return LevelPlayClient::current();
}

} // namespace

// Clears both guards together, so that the next InitAds and checkInit run in full again.
void AdsIron::resetProcess() {
    isInitAds = false;
    isCallInit = false;
}

void AdsIron::AdsAwake() {
    GameAdsHelperBridge::CBRequestGDPR().subscribe(Owner(*this),
                                                   [this](int state, std::string des) { onShowCmp(state, des); });
    isEnable(true);
}

void AdsIron::InitAds() {
    isEnable(true);
    // The guard is set before any work, so a repeated call only enables the adapter.
    if (isInitAds) return;
    isInitAds = true;
    isAdsInited = false;
    // A start that a consent answer already made stands: the client is started and subscribed once per process.
    isAllowInit = true;
    Log::info("korvelsdk: ads iron init ads");
    buildPlacements();
    auto* levelPlay = client();
    // Without a client the tables are still built, but no metadata is set and no start is
    // scheduled.
    if (!levelPlay) return;
    levelPlay->setMetaData("do_not_sell", "false");
    auto& prefs = PlayerPrefsBase::Instance();
    // A missing age counts as 14 and so as not child-directed; a stored age of 10 falls in the
    // second branch, which also opts the device id out and refuses consent.
    const int age = prefs.getInt("mem_age_child", 14);
    if (age >= kAdultAge) {
        levelPlay->setMetaData("is_child_directed", "false");
    } else if (age >= kChildAge) {
        levelPlay->setMetaData("is_child_directed", "true");
        levelPlay->setMetaData("is_deviceid_optout", "true");
        levelPlay->setConsent(false);
    }
    levelPlay->shouldTrackNetworkState(true);
    const int stored = prefs.getInt(kConsentKey, -1);
    // Zero is a stored refusal and is passed on as such; only -1 means that no answer has been
    // saved.
    if (stored != -1) {
        levelPlay->setConsent(stored == 1);
        checkInit();
    } else if (prefs.getInt("mem_show_CMP", 0) == 1) {
        checkInit();
    } else {
        // An answer may start the client during this wait; the delayed call then finds isCallInit
        // set and does nothing.
        invoke("checkInit", kConsentWaitSeconds, [this] { checkInit(); });
    }
}

void AdsIron::buildPlacements() {
    const auto build = [](auto& table, std::string_view name, const std::string& ids) {
        table.clear();
        auto& record = table.add(std::string(name));
        // Each table is emptied first and gets a single default record, the one that the
        // impression handler later looks up.
        record.adECPM.idxHighPriority = -1;
        record.adECPM.listFromDstring(ids);
    };
    build(dicPLBanner, PLBnDefault, bannerId);
    build(dicPLFull, PLFullDefault, fullId);
    build(dicPLGift, PLGiftDefault, giftId);
}

void AdsIron::onShowCmp(int state, const std::string& des) {
    auto* levelPlay = client();
    if (state == 1) {
        // Consent is judged by the length of the text alone: six characters or more grant it, five
        // or fewer refuse it.
        const bool granted = charCount(des) >= kConsentTextLength;
        // Saved even when there is no client, so that a later InitAds can apply the answer.
        PlayerPrefsBase::Instance().setInt(kConsentKey, granted ? 1 : 0);
        if (levelPlay) levelPlay->setConsent(granted);
    } else if (state == 0) {
        Log::info("korvelsdk: ads iron onshow cmp");
        // Any other text means the form is on screen: its answer comes as state 1.
        if (des != "0") return;
    } else {
        return;
    }
    // Reached after an answer, or when state 0 came with the text "0"; the latter goes on without
    // storing any consent.
    if (isAllowInit) return checkInit();
    waitForInitAds();
}

// Schedules itself again after each interval until InitAds has set isAllowInit.
void AdsIron::waitForInitAds() {
    // The client needs its metadata first, so the start waits for the controller's initialisation.
    invoke("checkInit", kConsentRetrySeconds, [this] {
        if (isAllowInit)
            checkInit();
        else
            waitForInitAds();
    });
}

void AdsIron::checkInit() {
    Log::info("korvelsdk: ads iron checkInit isCallInit={}", isCallInit ? "True" : "False");
    if (isCallInit) return;
    auto* levelPlay = client();
    // Leaves before the flag is set, so a later call can still start a client that appears in the
    // meantime.
    if (!levelPlay) return;
    isCallInit = true;
    Log::info("korvelsdk: ads iron init ironsdk");
    // The handlers are attached before init, so an early success or failure is not missed.
    addEvent(*levelPlay);
    levelPlay->validateIntegration();
    // Manual loading is chosen before init, so that it already holds when the client starts up.
    levelPlay->setManualLoadRewardedVideo(true);
    levelPlay->init(appId, SdkPlatform::current().device.uniqueIdentifier,
                    {LevelPlayAdFormat::Banner, LevelPlayAdFormat::Interstitial, LevelPlayAdFormat::Rewarded});
}

void AdsIron::addEvent(LevelPlayClient& levelPlay) {
    levelPlay.onInitSuccess.subscribe(Owner(*this), [this] { SdkInitializationCompletedEvent(); });
    levelPlay.onInitFailed.subscribe(Owner(*this),
                                     [](const std::string& error) { Log::info("Initialization error: {}", error); });
    levelPlay.onImpressionDataReady.subscribe(
        Owner(*this), [this](const LevelPlayImpression& impression) { irOnImpressionDataReadyEvent(impression); });
}

void AdsIron::SdkInitializationCompletedEvent() {
    Log::info("korvelsdk: ads iron SdkInitializationCompletedEvent");
    isAdsInited = true;
    const Handle<AdsIron> self(this);
    // The report to the helper is queued with a delay, and the adapter may be gone by then; the
    // handle is therefore checked again when the job runs.
    AdsProcessCB::Enqueue(
        [self] {
            auto* live = self.tryGet();
            if (!live) return;
            if (auto* helper = live->advhelper.tryGet()) helper->onAdsInitSuc();
        },
        kInitReportSeconds);
}

void AdsIron::onPause(bool paused) {
    if (auto* levelPlay = client()) levelPlay->onApplicationPause(paused);
}

// The format is matched by a case-sensitive substring, so "rewarded_video" counts as rewarded.
// Counters rise even without a revenue, whereas both paid reports need one.
void AdsIron::irOnImpressionDataReadyEvent(const LevelPlayImpression& impression) {
    const std::string& format = impression.adFormat;
    const auto revenue = impression.revenue;
    const std::string source = FIRhelper::getAdsourceIron(impression.adNetwork);
    const auto counters = [](std::initializer_list<std::string_view> events) {
        for (const auto event : events) FIRhelper::logEvent(event);
    };
    std::string placement;
    std::string reportFormat = format;
    if (format.find("banner") != std::string::npos) {
        counters({"show_ads_bn", "show_ads_bn_nm_3"});
        placement = currentPlacement();
        reportFormat = "banner";
        if (revenue)
            AdsHelper::onAdImpresstion(placement, impression.mediationAdUnitId, reportFormat, "iron", source,
                                       static_cast<float>(*revenue), -1);
    } else if (format.find("interstitial") != std::string::npos) {
        // An interstitial shown as the second ad is left out of the counters, but its revenue is
        // still reported.
        if (!isFull2) counters({"show_ads_total_imp", "show_ads_full_imp", "show_ads_full_imp_3"});
        placement = plFullShow;
        reportFormat = "interstitial";
        // AdsHelper gets the placement saved in the record, while the paid-ad log below gets
        // plFullShow; without a record only the log is written.
        if (const auto* record = dicPLFull.find(PLFullDefault); revenue && record)
            AdsHelper::onAdImpresstion(record->showPl, impression.mediationAdUnitId, reportFormat, "iron", source,
                                       static_cast<float>(*revenue), -1);
    } else if (format.find("rewarded") != std::string::npos) {
        counters({"show_ads_total_imp", "show_ads_reward_imp", "show_ads_reward_imp_3"});
        placement = plGiftShow;
        reportFormat = "rewarded";
        if (const auto* record = dicPLGift.find(PLGiftDefault); revenue && record)
            AdsHelper::onAdImpresstion(record->showPl, impression.mediationAdUnitId, reportFormat, "iron", source,
                                       static_cast<float>(*revenue), -1);
    }
    if (!revenue) return;
    // An unmatched format gets here with an empty placement and its own name, which is why it is
    // lowered; the three known names are lower case already.
    FIRhelper::logEventAdsPaidIron(placement, toLower(reportFormat), impression.adNetwork, impression.mediationAdUnitId,
                                   *revenue, impression.country);
}

// Queues one job per state in list order. Each job holds its own copy of the callback, so the
// caller's reference need not outlive this call, and it does nothing once the adapter is gone.
void AdsIron::deliver(const AdCallBack& cb, std::initializer_list<AD_State> states) {
    const Handle<AdsIron> self(this);
    for (const AD_State state : states)
        AdsProcessCB::Enqueue([self, cb, state] {
            if (self) callBack(cb, state);
        });
}

} // namespace korvel
