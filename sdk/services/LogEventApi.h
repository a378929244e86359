#pragma once
// The server event log: one POST per event to the makers' event-log server. A new event whose POST fails is kept
// in the retry file "log.dat" and in memory, and resent one record at a time: after every successful send, and
// 5 s after the login event.

#include "sdk/services/LevelPassStatus.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace korvel {

enum class MyEventLog { login, logLevel, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class AdsTypeLog { Interstitial = 0, Reward = 1 };

/// The member's name: the last path segment of the request.
[[nodiscard]] std::string_view myEventLogName(MyEventLog kind);
[[nodiscard]] std::string_view adsTypeLogName(AdsTypeLog type);

/// A text as it goes inside a JSON string of an event body: escaped, and with ";" written as \u003b where "s;"
/// follows, so that no body can split or forge a line of the retry file.
[[nodiscard]] std::string eventText(std::string_view text);
/// Whether a server reply counts as success: "status" directly followed by ":1" and no further digit.
[[nodiscard]] bool eventLogAccepted(bool ok, std::string_view reply);

namespace Myapi {

/// One queued event, as a line of the retry file: "logId;s;tryCount;s;url;s;jsonData".
struct ObjectLog {
    std::int64_t logId = 0;
    std::string url;
    std::string jsonData;
    int tryCount = 0;

    [[nodiscard]] std::string toString() const;
    /// False when the line does not decode; the record is then unchanged.
    bool fromData(std::string_view sdata);
    bool operator==(const ObjectLog&) const = default;
};

} // namespace Myapi

class LogEventApi {
public:
    static constexpr const char* kFileName = "log.dat";
    static constexpr int kGameId = 1038;
    static constexpr int kVersion = 216;
    static constexpr std::int64_t kStaleMillis = 259200000;

    /// The first call makes the shared instance and loads the retry file.
    static LogEventApi& Instance();
    /// Forgets the shared instance, as a new process would.
    static void resetInstance();

    std::string platform = "ANDROID";
    std::deque<Myapi::ObjectLog> listQueueLog;

    void logLogin();
    void logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                  std::string_view where);
    void logResource(int lv, std::string_view flowtype, std::string_view itemtype, int itemid,
                     std::string_view currency, int amount, int vaB, int vaA, std::string_view des);
    void logSessionMode(int lv, std::string_view mode, std::int64_t startTime, std::int64_t endTime, int duration);
    void LogAds(AdsTypeLog typeLog, std::string_view where);
    void LogEvent(MyEventLog eventLog, std::string jsonData, bool isFoceLog);
    /// Resends the head of the queue, unless a resend is already on its way.
    void pushMemLog();
    void LogEvent(const Myapi::ObjectLog& oblog);
    [[nodiscard]] std::string getbaseParam(MyEventLog eventlog) const;
    /// Appends a new record to the file and returns it; the record is kept in memory even when the file fails.
    Myapi::ObjectLog saveLog(const std::string& url, const std::string& jsonData);
    void saveListLog();
    void readLog();
    void removeLogwhenLogOkOrOvertime(const Myapi::ObjectLog& log);

    [[nodiscard]] bool resendInFlight() const { return m_inFlight; }

private:
    LogEventApi() = default;

    /// Replies hold it weakly: one that arrives after the instance was reset does nothing.
    std::shared_ptr<LogEventApi*> m_self = std::make_shared<LogEventApi*>(this);
    bool m_inFlight = false;
    /// After a load that failed, the file holds lines not in memory: it is only appended to, never rewritten.
    bool m_keepFile = false;
    /// Whether the file's last line is ended, so that an append starts on a line of its own.
    bool m_fileEndsLine = true;
};

} // namespace korvel
