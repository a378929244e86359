/*
 * Keeps the player's install, day and session figures in the prefs, wraps events in an envelope of
 * common fields and passes them to the sinks in logEvents. LogEvent gives an envelope to the sinks
 * and then calls LogData, which tells them to send once a reachability request has succeeded.
 * Nothing is sent before onStart has initialised the sinks and set isReady. Pausing or losing
 * focus triggers a send and stops the new-day timer, and coming back starts it again.
 */
#include "sdk/services/LogEventManager.h"

#include "platform/clients/Reachability.h"
#include "platform/core/Dates.h"
#include "platform/core/Encoding.h"
#include "platform/core/Guid.h"
#include "platform/core/Text.h"
#include "platform/io/Http.h"
#include "platform/io/Prefs.h"
#include "platform/scene/Engine.h"
#include "sdk/core/SdkPlatform.h"
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServiceLinks.h"
#include "sdk/services/ServicesState.h"

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr std::int64_t kDayMillis = 86400000;
constexpr int kSequenceWrap = 2147483646;
constexpr double kReachabilityTimeout = 10;
Handle<LogEventManager> g_instance;

std::int64_t now() {
    return ServiceLinks::realTimeMillis();
}

std::int64_t storedMillis(std::string_view key) {
    // A stored time that does not read counts as never.
    return parseInt64(Prefs::current().getString(key, "0")).value_or(0);
}

int utcDate(std::int64_t millis) {
    return dateNumber(civilTime(millis));
}

} // namespace

// Removes empty members from objects at every depth but keeps array elements, so positions in an
// array do not shift. A member is tested before its own content is cleaned, so an object that ends
// up empty stays: {"a":0,"b":[0,""],"c":{"d":null}} becomes {"b":[0,""],"c":{}}.
JsonValue LogEventManager::IgnoreEmptyStringResolver::apply(const JsonValue& value) {
    if (const auto* members = value.asObject()) {
        auto out = JsonValue::object();
        for (const auto& member : *members) {
            const auto& v = member.value;
            if (v.isNull()) continue;
            if (v.kind() == JsonValue::Kind::Bool && !*v.asBool()) continue;
            if (v.kind() == JsonValue::Kind::Int && *v.asInt64() == 0) continue;
            // Among floating-point values -1 counts as empty too, whereas an integer -1 is kept.
            if (v.kind() == JsonValue::Kind::Double && (*v.asDouble() == 0 || *v.asDouble() == -1)) continue;
            if (const auto* text = v.asString(); text && text->empty()) continue;
            out.set(member.key, apply(v));
        }
        return out;
    }
    if (const auto* elements = value.asArray()) {
        auto out = JsonValue::array();
        for (const auto& element : *elements) out.push(apply(element));
        return out;
    }
    return value;
}

LogEventManager* LogEventManager::Instance() {
    return g_instance.tryGet();
}

void LogEventManager::resetStatics() {
    g_instance.reset();
    ABTestKeys.reset();
    SessionID.clear();
    logSequenceID = 0;
}

// An empty value leaves the current keys alone. A text that is not an array of strings and nulls
// clears the keys in memory but does not touch the stored ones: ["a",null] gives the keys "a" and
// "", while ["a",1] gives none.
void LogEventManager::SetABTestKey(const std::string& value) {
    if (value.empty()) return;
    const auto json = parseJson(value);
    const auto* elements = json ? json->asArray() : nullptr;
    std::vector<std::string> keys;
    bool valid = elements != nullptr;
    if (elements)
        for (const auto& element : *elements) {
            if (const auto* text = element.asString())
                keys.push_back(*text);
            else if (element.isNull())
                keys.emplace_back();
            else
                valid = false;
        }
    if (!valid) {
        ABTestKeys.reset();
        return;
    }
    ABTestKeys = std::move(keys);
    Prefs::current().setString("cf_log_ab_test_key", value);
}

// Each key is the name of a pref whose value is the player's group. With the keys "x" and "y", "x"
// stored as "b" and "y" as "default", the result is "b".
std::string LogEventManager::GetLogABTest() {
    if (!ABTestKeys) return "default";
    std::vector<std::string> texts;
    for (const auto& key : *ABTestKeys) {
        if (key.empty()) continue;
        auto text = Prefs::current().getString(key, "");
        if (!text.empty() && text != "default") texts.push_back(std::move(text));
    }
    return texts.empty() ? "default" : join(texts, ",");
}

int LogEventManager::NextLogSequenceID() {
    // Zero means that the number has not been loaded yet, which is why the sequence restarts at 1
    // and not at 0.
    if (logSequenceID == 0) logSequenceID = Prefs::current().getInt("logsequenceid", 1);
    const int current = logSequenceID;
    // The highest number handed out is 2147483645: its successor reaches the wrap value and
    // becomes 1, so the addition cannot overflow. The successor is stored before this number is
    // used, so a restart goes on from there.
    logSequenceID = current + 1 >= kSequenceWrap ? 1 : current + 1;
    Prefs::current().setInt("logsequenceid", logSequenceID);
    return current;
}

std::string LogEventManager::GetConnectionType() {
    switch (Reachability::current()) {
    case NetworkReachability::NotReachable: return "offline";
    case NetworkReachability::ViaCarrierDataNetwork: return "mobile_data";
    case NetworkReachability::ViaLocalAreaNetwork: return "wifi";
    }
    return "unknown";
}

// The id is made at the first request and stored, so later runs report the same one.
std::string LogEventManager::User_ID() {
    auto id = Prefs::current().getString("log_user_id", "");
    if (!id.empty()) return id;
    id = newGuid(Engine::current().random());
    Prefs::current().setString("log_user_id", id);
    return id;
}

int LogEventManager::InstallDay() {
    const auto first = storedMillis("log_first_time_join_game");
    // Without a stored first start, today's date stands in.
    return utcDate(first == 0 ? now() : first);
}

int LogEventManager::RetentionDay() {
    const auto first = storedMillis("log_first_time_join_game");
    // Counts full spans of 24 hours since the first start, not calendar dates: 47 hours later the
    // result is still 1.
    return first == 0 ? 0 : static_cast<int>((now() - first) / kDayMillis);
}

int LogEventManager::ActiveDay() {
    return Prefs::current().getInt("active_day", -1);
}

int LogEventManager::IsAllowTracking() {
    return Prefs::current().getInt("user_allow_track_ads", 0);
}

std::string LogEventManager::CF_LogABTestKey() {
    return Prefs::current().getString("cf_log_ab_test_key", "");
}

void LogEventManager::CF_LogABTestKey(const std::string& value) {
    Prefs::current().setString("cf_log_ab_test_key", value);
}

void LogEventManager::onCreate() {
    enlistServicesState();
    // The first live instance keeps the slot; a later one does not replace it.
    if (!g_instance) g_instance = this;
    SetABTestKey(CF_LogABTestKey());
    // Written just once, because InstallDay and RetentionDay both count from this time.
    if (storedMillis("log_first_time_join_game") == 0)
        Prefs::current().setString("log_first_time_join_game", std::to_string(now()));
}

void LogEventManager::onStart() {
    for (auto* sink : logEvents) sink->Initialized();
    const auto start = now();
    // The session id joins the user id and the start time, and sessionStartTime takes the same
    // reading of the clock so that the two agree.
    SessionID = fmt::format("{}:{}", User_ID(), start);
    sessionStartTime = start;
    auto& prefs = Prefs::current();
    prefs.countUp("log_session_number");
    isReady = true;
    // Checked at once, since the timer first fires only after a full kNewDaySeconds.
    CheckNewDay();
    startTimer();
}

void LogEventManager::onDestroy() {
    // A second instance that goes away must not clear the slot of the registered one.
    if (g_instance.tryGet() == this) g_instance.reset();
}

void LogEventManager::startTimer() {
    // Both onPause and onFocus start the timer when the app comes back, and this keeps a second
    // one from being added.
    if (isInvoking("CheckNewDay")) return;
    invokeRepeating("CheckNewDay", kNewDaySeconds, kNewDaySeconds, [this] { CheckNewDay(); });
}

void LogEventManager::stopTimer() {
    cancelInvoke("CheckNewDay");
}

void LogEventManager::newSession(std::int64_t at) {
    sessionStartTime = at;
    auto& prefs = Prefs::current();
    prefs.countUp("log_session_number");
    SessionID = fmt::format("{}:{}", User_ID(), at);
}

void LogEventManager::onPause(bool paused) {
    if (paused) {
        LogData();
        // During a pause this field holds the moment the pause began, so that the return can
        // measure how long the app was away.
        sessionStartTime = now();
        stopTimer();
        return;
    }
    if (sessionStartTime == 0) return;
    CheckNewDay();
    const auto at = now();
    // A gap of exactly kSessionGapMillis or less continues the old session with its id and number.
    if (at - sessionStartTime > kSessionGapMillis) newSession(at);
    startTimer();
}

void LogEventManager::onFocus(bool focused) {
    if (focused) {
        startTimer();
        return;
    }
    LogData();
    stopTimer();
}

void LogEventManager::CheckNewDay() {
    const auto at = now();
    // Days change at midnight UTC, so 23:59 and 00:01 count as two days. A time never stored reads
    // as 0, a date in 1970, and so the first check counts a day. A clock set back to an earlier
    // date changes nothing.
    if (utcDate(at) <= utcDate(storedMillis("log_last_day_login"))) return;
    auto& prefs = Prefs::current();
    prefs.setString("log_last_day_login", std::to_string(at));
    prefs.countUp("active_day", -1);
}

ObjectLog LogEventManager::BuildObjectLog(std::string_view eventName, const JsonValue* propertys,
                                          const JsonValue* parameters) {
    ObjectLog envelope;
    if (propertys && propertys->asObject()) envelope.log = *propertys;
    // An "eventData" already among the properties wins over the parameters.
    if (parameters && !parameters->isNull() && !envelope.log.find("eventData"))
        envelope.log.set("eventData", *parameters);
    const auto at = now();
    const auto utc = civilTime(at);
    const auto local = civilTime(at, ServiceLinks::utcOffsetSeconds(at));
    // The fallback has the same six comma-separated parts as the text built from the device.
    std::string deviceInfo = "unknown,unknown,0,unknown,0,0";
    if (SdkPlatform::exists()) {
        const auto& device = SdkPlatform::current().device;
        deviceInfo = fmt::format("{},{},{},{},{},{}", device.model, device.model, device.memoryMB, "ARM64",
                                 device.processorCount, device.processorMHz);
    }
    // The whole table is evaluated for each envelope, so a sequence number is used up even when
    // the properties bring their own "sequenceId".
    const std::pair<const char*, JsonValue> fields[] = {
        {"eventName", std::string(eventName)},
        {"sequenceId", NextLogSequenceID()},
        {"_ts", at},
        {"timestamp", at},
        {"user_id", User_ID()},
        {"app_name", "Velmora"},
        {"app_version", "216"},
        {"language", ServiceLinks::languageCode()},
        {"country", ServiceLinks::countryCode()},
        {"device_info", deviceInfo},
        {"event_date", dateNumber(utc)},
        {"session_number", Prefs::current().getInt("log_session_number", 0)},
        {"session_id", SessionID},
        {"install_day", InstallDay()},
        {"retention_day", RetentionDay()},
        {"active_day", ActiveDay()},
        {"local_hour", local.hour},
        {"local_weekday", fmt::format("{} - {}", utc.weekday, weekdayName(utc.weekday))},
        {"allow_tracking", IsAllowTracking()},
        {"connection_type", GetConnectionType()},
        {"media_source", ServiceLinks::attribution(AttributionField::MediaSource).value_or("")},
        {"campaign", ServiceLinks::attribution(AttributionField::MediaCampain).value_or("")},
        {"af_adset", ServiceLinks::attribution(AttributionField::AfAdset).value_or("")},
        {"af_ad", ServiceLinks::attribution(AttributionField::AfAd).value_or("")},
        {"af_ad_id", ServiceLinks::attribution(AttributionField::AfAdId).value_or("")},
        {"ab_test", GetLogABTest()},
        {"current_level", ServiceLinks::levelCommon()},
        {"platform", "Android"},
    };
    // Fields already set by the caller are kept: a "country" in the properties is not replaced by
    // the common one.
    for (const auto& [key, value] : fields)
        if (!envelope.log.find(key)) envelope.log.set(key, value);
    return envelope;
}

void LogEventManager::LogEvent(const ObjectLog* log) {
    if (!log) return;
    // The sinks get the event before the send is tried, so one logged before onStart or while
    // offline has already been handed to them.
    for (auto* sink : logEvents) sink->AddLogCache(*log);
    LogData();
}

void LogEventManager::LogData() {
    if (!isReady) return;
    CheckInternetConnection([this](bool online) {
        if (!online) return;
        for (auto* sink : logEvents) sink->LogData();
    });
}

void LogEventManager::CheckInternetConnection(std::function<void(bool)> callback) {
    auto* http = ServiceLinks::http();
    if (!http) {
        // Without an HTTP client the answer is "offline", given before this method returns.
        if (callback) callback(false);
        return;
    }
    auto request = HttpRequest::get(ServerAddresses::reachability());
    request.timeoutSeconds = kReachabilityTimeout;
    http->send(std::move(request), *this, [callback = std::move(callback)](HttpResponse response) {
        if (callback) callback(response.ok());
    });
}

std::string LogEventManager::ToDataBucket(const ObjectLog& objectLog) {
    return IgnoreEmptyStringResolver::apply(objectLog.log).dump();
}

std::string LogEventManager::GetMD5Hash(std::string_view input) {
    return md5Hex(input);
}

// Two envelopes that differ only in the three erased fields get the same hash. Members that the
// resolver treats as empty do not count either, so a missing field and a zero one hash alike.
std::string LogEventManager::GetHash(const ObjectLog& log) {
    auto form = IgnoreEmptyStringResolver::apply(log.log);
    for (const auto* key : {"sequenceId", "_ts", "balance_hearttime"}) form.erase(key);
    return GetMD5Hash(form.dump());
}

bool LogEventManager::IsDuplicate(const ObjectLog& log) {
    const auto hash = GetHash(log);
    if (recentLogHashes.contains(hash)) return true;
    recentLogHashes.insert(hash);
    hashQueue.push_back(hash);
    // The set and the queue change together and remember just the latest hash. After A then B the
    // queue holds both, A is dropped, and a further A counts as new; only an event equal to the
    // one just before it is a duplicate.
    if (hashQueue.size() >= 2) {
        recentLogHashes.erase(hashQueue.front());
        hashQueue.pop_front();
    }
    return false;
}

} // namespace korvel
