/*
 * Pairs a start report with its end report to get a duration. Starts are stored as clock
 * milliseconds in two maps, one for loads and one for shows, and the matching end takes its entry
 * out again, so both sides must build the same key. Log lines carry milliseconds, while the event
 * envelope gets seconds and is skipped when there is none. Load results, show ends and impressions
 * of the splash placement also send an analytics event whose name is assembled from the reported
 * values.
 */
#include "sdk/ads/core/TrackingHub.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "sdk/core/SDKManager.h"
#include "sdk/core/SdkUtil.h"
#include "sdk/services/FIRhelper.h"
#include "sdk/services/LogEventManager.h"

#include <fmt/format.h>

namespace korvel {

namespace {

constexpr std::string_view kSplash = "full_splash";
// The AdMob adapter's two built-in interstitial entries; the built-in ids of its other kinds do not count.
constexpr std::string_view kBuiltInFullEntries[] = {
    "full_default,-1,ca-app-pub-7160212873120048/1000000004",
    "full_splash,-1,ca-app-pub-7160212873120048/1000000004",
};

void logLine(const std::string& line) {
    Log::info("korvelsdk: " + line);
}

std::string flag(bool value) {
    return value ? "1" : "0";
}

// Whole milliseconds become fractional seconds for the envelope: 1500 gives 1.5.
float seconds(std::int64_t millis) {
    return static_cast<float>(millis) / 1000.0f;
}

} // namespace

int TrackingHub::builtInId(const std::string& adUnitId) {
    for (const auto entry : kBuiltInFullEntries)
        if (contains(entry, adUnitId)) return 1;
    return 0;
}

// Serves both maps; the caller passes the beginning of the log line, so that a missing start can
// be told apart as a load or a show.
std::int64_t TrackingHub::takeDuration(std::map<std::string, std::int64_t>& starts, const std::string& key,
                                       std::string_view missingLine) {
    const auto it = starts.find(key);
    if (it == starts.end()) {
        logLine(std::string(missingLine) + key + " errrrrrrrrrrrr!!!!!");
        return 0;
    }
    const std::int64_t duration = SdkUtil::CurrentTimeMilis() - it->second;
    // Removing the start frees the key; otherwise the next load or show under it would count as a
    // duplicate and keep this old time.
    starts.erase(it);
    return duration;
}

void TrackingHub::onAdLoad(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                           const std::string& mediation) {
    logLine("ads onAdLoad pl=" + placement + " adformat=" + adFormat + " adplatform=" + mediation + " id=" + adUnitId);
    // The placement is not part of the key, so two placements loading the same unit at once share
    // one timer. onAdLoadResult has to join the same three parts in this order.
    const std::string key = adFormat + "_" + mediation + "_" + adUnitId;
    // A second start before the result keeps the first time, so the duration runs from the earlier
    // request, and a second result then finds no start and reports 0.
    if (dicforTimeLoad.contains(key)) {
        logLine("ads onAdLoad key=" + key + " errrrrrrrrrrrr!!!!!");
        return;
    }
    dicforTimeLoad[key] = SdkUtil::CurrentTimeMilis();
}

void TrackingHub::onAdLoadResult(const std::string& placement, const std::string& adFormat, const std::string& adUnitId,
                                 const std::string& mediation, const std::string& adNetwork, bool loadResult,
                                 int isNtfullNewId) {
    // Taken before any reporting, so the start leaves the map whatever the placement or the
    // result.
    const std::int64_t duration =
        takeDuration(dicforTimeLoad, adFormat + "_" + mediation + "_" + adUnitId, "ads onAdLoadResult key=");
    if (placement == kSplash) {
        // With format full, a built-in id, isNtfullNewId 0, isCallShowSplash set and a failed
        // load, the values read full_1_0_1_f; without an SDKManager the fourth one is 0.
        const auto* sdk = SDKManager::Instance.tryGet();
        const std::string values = fmt::format("{}_{}_{}_{}_{}", adFormat, builtInId(adUnitId), isNtfullNewId,
                                               flag(sdk && sdk->isCallShowSplash), loadResult ? "t" : "f");
        FIRhelper::logEvent("splash_load_" + values);
        logLine("ads splash load: " + values);
    }
    if (auto* envelope = LogEventManager::Instance())
        envelope->LogAdLoad(adFormat, mediation, adNetwork, placement, loadResult, seconds(duration));
    logLine(fmt::format("ads onAdLoadResult pl={} adformat={} adplatform={} net={} id={} loadResult={} t={}", placement,
                        adFormat, mediation, adNetwork, adUnitId, boolText(loadResult), duration));
}

void TrackingHub::onAdShowStart(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                                const std::string& adUnitId) {
    logLine("ads onAdShowStart pl=" + placement + " adformat=" + adFormat + " adplatform=" + mediation +
            " id=" + adUnitId);
    // Unlike the load key, this one holds the placement and leaves out the unit id, so two units
    // of the same placement, format and mediation cannot be timed side by side.
    const std::string key = placement + "_" + adFormat + "_" + mediation;
    if (dicforTimeShow.contains(key)) {
        logLine("ads onAdShowStart key=" + key + " errrrrrrrrrrrr!!!!!");
        return;
    }
    dicforTimeShow[key] = SdkUtil::CurrentTimeMilis();
}

void TrackingHub::onAdShowEnd(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                              const std::string& adNetwork, const std::string& adUnitId, bool isShow,
                              const std::string& resion, int isNtfullNewId) {
    const std::int64_t duration =
        takeDuration(dicforTimeShow, placement + "_" + adFormat + "_" + mediation, "ads onAdShowEnd key=");
    if (auto* envelope = LogEventManager::Instance())
        envelope->LogAdsShow(placement, adFormat, mediation, adNetwork, isShow, resion, seconds(duration));
    logLine(fmt::format("ads onAdShowEnd pl={} adformat={} adplatform={} net={} id={}-is={} r={}, tshow={}", placement,
                        adFormat, mediation, adNetwork, adUnitId, boolText(isShow), resion, duration));
    if (placement == kSplash) {
        // Three values here against five for a load: full_1_0 for format full, a built-in id and
        // isNtfullNewId 0.
        const std::string values = fmt::format("{}_{}_{}", adFormat, builtInId(adUnitId), isNtfullNewId);
        FIRhelper::logEvent("splash_showend_" + values);
        logLine("ads splash showend: " + values);
    }
}

void TrackingHub::onAdClick(const std::string& placement, const std::string& adFormat, const std::string& mediation,
                            const std::string& adNetwork, const std::string& adUnitId) {
    // Clicks may arrive on a plugin's thread, so the envelope, whose click record does nothing, is left alone.
    logLine("ads onAdClickAd pl=" + placement + " adformat=" + adFormat + " adplatform=" + mediation +
            " net=" + adNetwork + " id=" + adUnitId);
}

// Revenue goes to the envelope as revalue; originMicro reaches only the log line.
void TrackingHub::onAdImpresstion(const std::string& placement, const std::string& adUnitId,
                                  const std::string& adFormat, const std::string& mediation,
                                  const std::string& adNetwork, float revalue, std::int64_t originMicro) {
    if (auto* envelope = LogEventManager::Instance())
        envelope->LogAdsRevenue(adFormat, placement, adNetwork, mediation, revalue);
    if (placement == kSplash) {
        const std::string values = fmt::format("{}_{}", adFormat, builtInId(adUnitId));
        FIRhelper::logEvent("splash_imp_" + values);
        logLine("ads splash impl: " + values);
    }
    logLine(fmt::format("ads onAdImpresstion pl={} adformat={} adplatform={} net={} id={} va={} originva={}", placement,
                        adFormat, mediation, adNetwork, adUnitId, formatFloat(revalue), originMicro));
}

} // namespace korvel
