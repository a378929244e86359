/*
 * Builds event bodies as JSON text, posts them to the event-log server and keeps the failed ones
 * for a resend. The typed log methods end in the LogEvent that takes a kind; its reply either
 * starts a resend through pushMemLog or puts the event in the file and in listQueueLog. An
 * accepted resend removes its record and starts the next, so one good reply can drain the queue
 * until a resend fails. A failed resend leaves its record at the head, where it waits for the next
 * successful send.
 */
#include "sdk/services/LogEventApi.h"

#include "platform/core/Encoding.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/io/DataFolder.h"
#include "platform/io/Prefs.h"
#include "sdk/services/ApiManager.h"
#include "sdk/services/ServerAddresses.h"
#include "sdk/services/ServiceLinks.h"

#include <fmt/core.h>

#include <array>
#include <memory>

namespace korvel {
namespace {

constexpr std::string_view kSeparator = ";s;";
constexpr int kNoTimeout = -1;
constexpr int kMaxTries = 3;

std::unique_ptr<LogEventApi>& instanceSlot() {
    static std::unique_ptr<LogEventApi> slot;
    return slot;
}

// The quotes are added here because eventText strips the ones that the JSON dump brings.
std::string textValue(std::string_view text) {
    return "\"" + eventText(text) + "\"";
}

/// A body that goes into the retry file: a ";s;" or a line break in it would split the line.
std::string guardBody(std::string body) {
    body = replaceAll(body, "\r", " ");
    body = replaceAll(body, "\n", " ");
    std::string out;
    out.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == ';' && body.compare(i + 1, 2, "s;") == 0)
            out += "\\u003b";
        else
            out += body[i];
    }
    return out;
}

/// Whether the record's line reads back as the same record: a ";s;" or a line break in its address would split it,
/// or forge a line whose address a later start posts to.
bool readsBack(const Myapi::ObjectLog& record) {
    Myapi::ObjectLog check;
    // The comparison catches what the count of parts lets through: an address "x;s" with the body
    // "b" is written as "x;s;s;b", which splits into "x" and "s;b", still four parts in all but a
    // different record.
    return check.fromData(record.toString()) && check == record;
}

void logException(const std::exception& error) {
    Log::info(std::string("korvelsdk: ex=") + error.what());
}

} // namespace

// The table follows the order of MyEventLog and is read without a range check, so a new member
// needs its name here at the same position.
std::string_view myEventLogName(MyEventLog kind) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "login", "logLevel", "logResource", "logSessionMode", "logAd", "logDie", "AdsMaxConversionData"};
    return kNames[static_cast<std::size_t>(kind)];
}

std::string_view adsTypeLogName(AdsTypeLog type) {
    return type == AdsTypeLog::Reward ? "Reward" : "Interstitial";
}

std::string eventText(std::string_view text) {
    const auto json = JsonValue(text).dump();
    // The dump of a string is at least its two quotes, so cutting one character at each end is
    // valid even for an empty text.
    return guardBody(json.substr(1, json.size() - 2));
}

bool eventLogAccepted(bool ok, std::string_view reply) {
    if (!ok) return false;
    constexpr std::string_view kKey = "\"status\":1";
    // A match followed by another digit is passed over and the search goes on: "status":10 is
    // refused, while "status":1} or a reply that ends right after the 1 is accepted.
    for (auto at = reply.find(kKey); at != std::string_view::npos; at = reply.find(kKey, at + 1)) {
        const auto next = at + kKey.size();
        if (next >= reply.size() || reply[next] < '0' || reply[next] > '9') return true;
    }
    return false;
}

namespace Myapi {

std::string ObjectLog::toString() const {
    return std::to_string(logId) + std::string(kSeparator) + std::to_string(tryCount) + std::string(kSeparator) + url +
           std::string(kSeparator) + jsonData;
}

bool ObjectLog::fromData(std::string_view sdata) {
    // The line "5;s;2;s;u;s;{}" gives logId 5, tryCount 2, the address "u" and the body "{}". Both
    // numbers are parsed before a field is written, which is what keeps a refused record
    // unchanged.
    const auto parts = split(sdata, kSeparator);
    if (parts.size() != 4) return false;
    const auto id = parseInt64(parts[0]);
    const auto tries = parseInt(parts[1]);
    if (!id || !tries) {
        Log::info("korvelsdk: ex=the record's id or count is not a number: " + std::string(cut(sdata, 40)));
        return false;
    }
    logId = *id;
    tryCount = *tries;
    url = parts[2];
    jsonData = parts[3];
    return true;
}

} // namespace Myapi

LogEventApi& LogEventApi::Instance() {
    auto& slot = instanceSlot();
    if (!slot) {
        // The constructor is private, so make_unique could not call it.
        slot.reset(new LogEventApi());
        slot->readLog();
    }
    return *slot;
}

void LogEventApi::resetInstance() {
    instanceSlot().reset();
}

std::string LogEventApi::getbaseParam(MyEventLog eventlog) const {
    // A stored "mem_url_log" takes the place of the built-in address.
    const auto base = Prefs::current().getString("mem_url_log", ServerAddresses::eventLog());
    const auto advertising = ServiceLinks::advertisingId();
    // An advertising id of two characters or fewer counts as absent, and the device id is sent
    // instead.
    const auto device = charCount(advertising) > 2 ? advertising : ServiceLinks::deviceId();
    return fmt::format("{}/{}?gameid={}&deviceid={}&version={}&platform={}&country={}&createTime={}", base,
                       myEventLogName(eventlog), kGameId, percentEncodeComponent(device), kVersion,
                       percentEncodeComponent(platform), percentEncodeComponent(ServiceLinks::countryCode()),
                       ServiceLinks::realTimeMillis() / 1000);
}

void LogEventApi::logLogin() {
    LogEvent(MyEventLog::login, "{\"country\":" + textValue(ServiceLinks::countryCode()) + "}", false);
}

// In the format strings of these methods a doubled brace stands for a literal one. Numbers go in
// bare, and texts pass through textValue, which escapes them and brings the quotes.
void LogEventApi::logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                           std::string_view where) {
    // "duration" goes in quotes, unlike "level": the server reads it so.
    LogEvent(MyEventLog::logLevel,
             fmt::format("{{\"level\":{},\"mode\":{},\"levelDifficulty\":{},\"duration\":\"{}\",\"passLevelStatus\":{},"
                         "\"where\":{}}}",
                         lv, textValue(gameMode), textValue(typeDifName(typeDif)), dua,
                         textValue(levelPassStatusName(passLevelStatus)), textValue(where)),
             false);
}

void LogEventApi::logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                              std::string_view currency, int amount, int vaB, int vaA, std::string_view des) {
    LogEvent(MyEventLog::logResource,
             fmt::format("{{\"level\":{},\"flowType\":{},\"itemType\":{},\"itemId\":{},\"currency\":{},\"amount\":{},"
                         "\"valueBefore\":{},\"valueAfter\":{},\"dictionaryDetail\":{}}}",
                         lv, textValue(flowtype), textValue(itemtype), itemid, textValue(currency), amount, vaB, vaA,
                         textValue(des)),
             false);
}

void LogEventApi::logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime,
                                 int duration) {
    LogEvent(MyEventLog::logSessionMode,
             fmt::format("{{\"level\":{},\"mode\":{},\"startTime\":{},\"endTime\":{},\"duration\":{}}}", lv,
                         textValue(mode), startTime, endTime, duration),
             false);
}

void LogEventApi::LogAds(AdsTypeLog typeLog, std::string_view where) {
    auto& prefs = Prefs::current();
    // The event carries the count from before the rise: with nothing stored, the first ad logs 1
    // and leaves 2 for the next.
    const int count = prefs.getInt("gameResCountAds", 1);
    LogEvent(MyEventLog::logAd,
             fmt::format("{{\"level\":{},\"typeAd\":{},\"where\":{},\"count\":{}}}", ServiceLinks::levelCommon(),
                         textValue(adsTypeLogName(typeLog)), textValue(where), count),
             false);
    // The count rises even when sending is off.
    prefs.setInt("gameResCountAds", count + 1);
}

void LogEventApi::LogEvent(MyEventLog eventLog, std::string jsonData, bool) {
    // The address holds the creation time and is stored with a failed event, so a resend still
    // reports when the event happened and not when it was resent.
    const auto url = getbaseParam(eventLog);
    // With the flag at a value other than 1 the event is dropped, not queued.
    if (Prefs::current().getInt("mem_flag_log", 1) != 1) return;
    jsonData = guardBody(std::move(jsonData));
    auto done = [self = std::weak_ptr(m_self), url, jsonData](bool ok, const std::string& text) {
        const auto alive = self.lock();
        if (!alive) return;
        auto& api = **alive;
        if (eventLogAccepted(ok, text)) {
            api.pushMemLog();
            return;
        }
        // A failed new event joins the back of the queue with no tries counted. No resend starts
        // from here, so a dead connection does not set off a chain of failing requests.
        api.listQueueLog.push_back(api.saveLog(url, jsonData));
    };
    if (auto* api = ApiManager::Instance.tryGet())
        api->postRequest(url, jsonData, std::move(done), kNoTimeout, false, false);
    else
        ApiManager::failWithoutManager(std::move(done));
}

void LogEventApi::pushMemLog() {
    // A resend on its way owns the head: a second one would deliver the event twice.
    if (listQueueLog.empty() || m_inFlight) return;
    try {
        // The try is counted and saved before the request leaves, so an attempt cut short by the
        // end of the app still counts at the next load.
        ++listQueueLog.front().tryCount;
        saveListLog();
        LogEvent(listQueueLog.front());
    } catch (const std::exception& error) {
        // LogEvent raises the flag before it posts. Left up after an exception, it would block
        // later resends.
        m_inFlight = false;
        logException(error);
    }
}

void LogEventApi::LogEvent(const Myapi::ObjectLog& oblog) {
    m_inFlight = true;
    // The record is captured by copy, since the queue can grow or be reloaded before the reply
    // comes.
    auto done = [self = std::weak_ptr(m_self), oblog](bool ok, const std::string& text) {
        const auto alive = self.lock();
        if (!alive) return;
        auto& api = **alive;
        // This has to come down before pushMemLog runs below, which returns at once while the flag
        // is up. The record must also be removed first, or the same head would be sent again.
        api.m_inFlight = false;
        if (!eventLogAccepted(ok, text)) return;
        api.removeLogwhenLogOkOrOvertime(oblog);
        api.pushMemLog();
    };
    if (auto* api = ApiManager::Instance.tryGet())
        api->postRequest(oblog.url, oblog.jsonData, std::move(done), kNoTimeout, false, false);
    else
        ApiManager::failWithoutManager(std::move(done));
}

Myapi::ObjectLog LogEventApi::saveLog(const std::string& url, const std::string& jsonData) {
    // The id is the time of queueing in milliseconds, and readLog uses it as the record's age.
    // Guarding a body a second time changes nothing.
    Myapi::ObjectLog record{.logId = ServiceLinks::realTimeMillis(), .url = url, .jsonData = guardBody(jsonData)};
    if (!readsBack(record)) {
        Log::info("korvelsdk: ex=the event cannot be written as one line of the retry file");
        return record;
    }
    try {
        if (auto* data = ServiceLinks::dataFolder()) {
            // When the file stops in the middle of a line, a leading break ends that line first;
            // otherwise the new record would be joined to it and neither could be read.
            data->append(kFileName, (m_fileEndsLine ? "" : "\n") + record.toString() + "\n");
            m_fileEndsLine = true;
        }
    } catch (const std::exception& error) {
        logException(error);
    }
    return record;
}

void LogEventApi::saveListLog() {
    if (m_keepFile) return;
    try {
        auto* data = ServiceLinks::dataFolder();
        if (!data) return;
        std::string text;
        // A record that cannot be one line stays in memory only, as it did when it was queued.
        for (const auto& record : listQueueLog)
            if (readsBack(record)) text += record.toString() + "\n";
        // A whole new file or the old one, even when the app is killed midway.
        data->replace(kFileName, text);
        m_fileEndsLine = true;
    } catch (const std::exception& error) {
        logException(error);
    }
}

void LogEventApi::readLog() {
    auto* data = ServiceLinks::dataFolder();
    if (!data) return;
    try {
        const auto text = data->read(kFileName);
        if (!text) return;
        listQueueLog.clear();
        const auto now = ServiceLinks::realTimeMillis();
        // Noted from the raw text, because the split below drops empty pieces and would hide
        // whether the last line was ended.
        m_fileEndsLine = text->empty() || text->back() == '\n';
        for (const auto& line : split(*text, '\n', SplitMode::DropEmpty)) {
            Myapi::ObjectLog record;
            // An unreadable line is skipped by itself and the rest still load. It disappears from
            // the file at the next rewrite.
            if (!record.fromData(line)) continue;
            // Both limits must be passed before a record is dropped. With 4 tries and an age of
            // four days it goes; with 4 tries after an hour, or 3 tries at whatever age, it stays.
            // The age limit is 259200000 ms, which is three days.
            if (record.tryCount > kMaxTries && now - record.logId > kStaleMillis) continue;
            listQueueLog.push_back(std::move(record));
        }
    } catch (const std::exception& error) {
        m_keepFile = true;
        logException(error);
    }
}

void LogEventApi::removeLogwhenLogOkOrOvertime(const Myapi::ObjectLog& log) {
    // The match covers all the fields, the try count included, and just the first equal record is
    // erased. A record no longer in the queue leaves the file untouched.
    const auto found = std::find(listQueueLog.begin(), listQueueLog.end(), log);
    if (found == listQueueLog.end()) return;
    listQueueLog.erase(found);
    saveListLog();
}

} // namespace korvel
