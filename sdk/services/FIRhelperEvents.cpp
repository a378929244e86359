// The analytics front of FIRhelper: the wait queue, parameter typing, timing buckets and the stored settings read
// when the object is created.

#include "sdk/services/FIRhelper.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/Prefs.h"
#include "sdk/services/ServiceLinks.h"
#include "sdk/services/ServicesState.h"

namespace korvel {

Handle<FIRhelper> FIRhelper::Instance;

// Built on first use, so a subscriber may reach it during static initialisation. The accessors
// below follow the same pattern.
Event<>& FIRhelper::CBGetconfig() {
    static Event<> event;
    return event;
}

// Guards the wait queue, the recent names and s_ready together. The mutex is not recursive: code
// that holds it must not call logEvent, setUserProperty or the two copying readers.
std::mutex& FIRhelper::queueLock() {
    static std::mutex lock;
    return lock;
}

std::vector<QueueLogFir>& FIRhelper::listWaitLog() {
    static std::vector<QueueLogFir> queue;
    return queue;
}

std::vector<FIRhelper::LoggedEvent>& FIRhelper::recentEvents() {
    static std::vector<LoggedEvent> events;
    return events;
}

std::vector<FIRhelper::LoggedEvent> FIRhelper::queuedEvents() const {
    std::lock_guard lock(queueLock());
    return recentEvents();
}

std::vector<QueueLogFir> FIRhelper::waitingEntries() {
    std::lock_guard lock(queueLock());
    return listWaitLog();
}

// These values repeat the initialisers in the class, not the stored defaults that onCreate reads:
// perPostAdsNtSplash goes back to 0.05, while onCreate falls back to 1.0. A new static setting has
// to be added here as well.
void FIRhelper::resetStatics() {
    {
        std::lock_guard lock(queueLock());
        listWaitLog().clear();
        recentEvents().clear();
        s_ready = false;
    }
    Instance.reset();
    CBGetconfig().clear();
    isFetchConfig = 0;
    perPostAdVa = 100;
    flagLog4CheckErr = 0;
    AdmobRevenewDivide = 1000000000;
    isLogAdmobRevenueAppsFlyer = 1;
    isLogAdmobRevenueAppsFlyerinMe = 0;
    perPostAdsNtSplash = 0.05f;
    perPostAdsNtFull2 = 0.5f;
    ValueDailyAdRevenew = 0.04f;
    TroasTier = {0.1f, 0.04f, 0.01f};
    IdxTier = 1;
    AdTopThreshold = {0.047f, 0.066f, 0.097f, 0.135f, 0.234f};
}

void FIRhelper::onCreate() {
    enlistServicesState();
    // A second object leaves the first one in charge and reads no settings, so its own fields keep
    // their initial values.
    if (Instance) return;
    Instance = this;
    auto& prefs = Prefs::current();
    gcm_id = prefs.getString("get_gcm_id", "");
    isLogAdmobRevenueAppsFlyer = prefs.getInt("is_log_admob_va2af", 1);
    isLogAdmobRevenueAppsFlyerinMe = prefs.getInt("is_log_admob_va2af_me", 0);
    perPostAdsNtSplash = prefs.getFloat("cf_post_ad_ntsplash", 1.0f);
    perPostAdsNtFull2 = prefs.getFloat("cf_post_ad_ntfull2", 1.0f);
    flagLog4CheckErr = prefs.getInt("flag_log_4check_err", 0);
    AdmobRevenewDivide = prefs.getInt("ad_va_divide", 1000000000);
    ValueDailyAdRevenew = static_cast<float>(prefs.getInt("cf_threshold_troas", 40)) / 10000.0f;
    parThresholdTroas(prefs.getString("cf_threshold_troasgr", "1000,40,10"));
    // Values are stored as ten-thousandths: the first piece, 470, becomes 0.047.
    parThresholdTop(prefs.getString("cf_threshold_top", "470,660,920,1350,2340"));
    if (auto* engine = EngineAnalytics::current()) engine->customEvent("Login", {{"Login", std::int64_t{1}}});
    ServiceLinks::checkOvertimePromoClick();
    {
        // Entries from before the object existed are dropped: create it early.
        std::lock_guard lock(queueLock());
        listWaitLog().clear();
        recentEvents().clear();
    }
    t4tLoadrm = ServiceLinks::unixMillis();
}

// Narrows the caller's six kinds to three: double, 64-bit integer and text. Order is kept, and
// absent parameters give an empty list.
AnalyticsParams FIRhelper::DicParamsToParams(const std::optional<Params>& params) {
    AnalyticsParams typed;
    if (!params) return typed;
    for (const auto& [name, value] : *params) {
        AnalyticsParam param{name, std::string()};
        // The tests compare exact types, so a bool is never taken for an integer and goes out as
        // text. A float is widened, which shows its rounding: 0.1f arrives as about 0.100000001.
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, double>)
                    param.value = v;
                else if constexpr (std::is_same_v<V, float>)
                    param.value = static_cast<double>(v);
                else if constexpr (std::is_same_v<V, int> || std::is_same_v<V, std::int64_t>)
                    param.value = static_cast<std::int64_t>(v);
                else if constexpr (std::is_same_v<V, bool>)
                    param.value = std::string(boolText(v));
                else
                    param.value = v;
            },
            value);
        typed.push_back(std::move(param));
    }
    return typed;
}

void FIRhelper::logEvent(std::string_view eventName, std::optional<Params> params) {
    _logEvent(eventName, params);
    // The engine is called after _logEvent has released the queue lock, and whether or not the
    // analytics client is ready.
    if (auto* engine = EngineAnalytics::current())
        engine->customEvent(std::string(eventName), DicParamsToParams(params));
}

void FIRhelper::_logEvent(std::string_view eventName, const std::optional<Params>& params) {
    const std::string name(eventName);
    {
        // The readiness test and the append share the lock with the flush, so nothing lands in an emptied queue.
        std::lock_guard lock(queueLock());
        auto& recent = recentEvents();
        // Dropping the oldest name before the append keeps the list at 512 entries at most.
        if (recent.size() >= kRecentEvents) recent.erase(recent.begin());
        recent.push_back({name});
        if (!s_ready) {
            // The parameters are copied here and typed when the queue is flushed.
            listWaitLog().push_back({.eventName = name, .memParams = params});
            Log::info("korvelsdk: fir memlog=" + name);
            return;
        }
        // Sent while the lock is held, so a direct event cannot overtake entries that a flush on
        // another thread is still sending.
        if (auto* client = AnalyticsClient::current()) client->logEvent(name, DicParamsToParams(params));
    }
    Log::info("korvelsdk: fir log event=" + name);
}

void FIRhelper::setUserProperty(std::string_view name, std::string_view value) {
    std::lock_guard lock(queueLock());
    if (!s_ready) {
        // The isProperty mark is what lets an empty value through the flush as a property; without
        // it the entry would go out as an event. Properties do not enter the recent names.
        listWaitLog().push_back({.eventName = std::string(name), .extral = std::string(value), .isProperty = true});
        return;
    }
    if (auto* client = AnalyticsClient::current()) client->setUserProperty(std::string(name), std::string(value));
}

void FIRhelper::logEvent4CheckErr(std::string_view eventName) {
    // Any value other than 101 turns these events off. They go through _logEvent, so the engine's
    // analytics does not receive them.
    if (flagLog4CheckErr == 101) _logEvent(eventName, std::nullopt);
}

// Sends the waiting entries in the order they were added, holding the lock throughout so that
// other threads can neither add nor send in between. The queue is emptied even when there is no
// client, in which case the entries are only written to the log.
void FIRhelper::flushWaitQueue() {
    std::lock_guard lock(queueLock());
    auto* client = AnalyticsClient::current();
    for (const auto& entry : listWaitLog()) {
        if (entry.isProperty || !entry.extral.empty()) {
            if (client) client->setUserProperty(entry.eventName, entry.extral);
            Log::info("korvelsdk: fir set property wait name=" + entry.eventName + " Property=" + entry.extral);
        } else if (entry.memParams && !entry.memParams->empty()) {
            if (client) client->logEvent(entry.eventName, DicParamsToParams(entry.memParams));
            Log::info("korvelsdk: fir log wait2 event=" + entry.eventName);
        } else {
            if (client) client->logEvent(entry.eventName, {});
            Log::info("korvelsdk: fir log wait1 event=" + entry.eventName);
        }
    }
    listWaitLog().clear();
}

// Rounds milliseconds up to whole seconds, with the upper bound included: 1000 gives "_1", 1001
// gives "_2", and everything above 9000 gives "_10". Zero and negative times fall into "_1".
std::string FIRhelper::timeBucket(std::int64_t dt) {
    for (int bucket = 1; bucket < 10; ++bucket)
        if (dt <= bucket * 1000) return "_" + std::to_string(bucket);
    return "_10";
}

void FIRhelper::logTime4Firebase(std::string_view key, std::int64_t dt) {
    // A key "load" with 2500 ms is logged as "fir_load_3".
    logEvent("fir_" + std::string(key) + timeBucket(dt));
}

namespace {
// Reads the first count pieces as integers / 10000 into the targets; a bad piece stops there.
template <std::size_t N>
bool parseThresholds(std::string_view text, std::array<float, N>& into) {
    // Empty pieces do not count, so "470,,660" has two. Pieces beyond the first N are ignored, and
    // too few leave every target unchanged.
    const auto pieces = split(text, ',', SplitMode::DropEmpty);
    if (pieces.size() < N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const auto value = parseInt(pieces[i]);
        // Targets before the bad piece have already changed: "500,x,10" sets the first to 0.05 and
        // leaves the other two as they were.
        if (!value) return false;
        into[i] = static_cast<float>(*value) / 10000.0f;
    }
    return true;
}
} // namespace

void FIRhelper::parThresholdTroas(std::string_view text) {
    if (parseThresholds(text, TroasTier)) Log::info("korvelsdk: fir parThresholdGroup data=" + std::string(text));
}

void FIRhelper::parThresholdTop(std::string_view text) {
    if (parseThresholds(text, AdTopThreshold)) Log::info("korvelsdk: fir parThresholdTop data=" + std::string(text));
}

} // namespace korvel
