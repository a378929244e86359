#pragma once
// The analytics envelope's bookkeeping: a persistent user id, sessions and session ids, the first start, install,
// retention and active days, the A/B-test label and a sequence number. It can wrap an event into an envelope with
// all of these and hand envelopes to sinks; this build has no sink, so what runs is the bookkeeping.

#include "platform/core/Json.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

/// One envelope: its fields, in the order they were added.
struct ObjectLog {
    JsonValue log = JsonValue::object();
    bool sended = false;
    bool sendedServer = false;
};

/// A place envelopes go to.
class ILogEvent {
public:
    virtual ~ILogEvent() = default;
    [[nodiscard]] virtual bool EnableLog() const = 0;
    virtual void Initialized() = 0;
    virtual void AddLogCache(const ObjectLog& log) = 0;
    virtual void LogData() = 0;
};

class LogEventManager : public Component {
public:
    static constexpr std::int64_t kSessionGapMillis = 1800000;
    static constexpr float kNewDaySeconds = 10;

    /// The live object, or null.
    static LogEventManager* Instance();

    /// Unset until loaded; a text that is not a JSON array of texts unsets it.
    static inline std::optional<std::vector<std::string>> ABTestKeys;
    static inline std::string SessionID;
    static inline int logSequenceID = 0;

    static void SetABTestKey(const std::string& value);
    [[nodiscard]] static std::string GetLogABTest();
    static int NextLogSequenceID();
    [[nodiscard]] static std::string GetConnectionType();
    static void resetStatics();

    // Stored values.
    [[nodiscard]] static std::string User_ID();
    [[nodiscard]] static int InstallDay();
    [[nodiscard]] static int RetentionDay();
    [[nodiscard]] static int ActiveDay();
    [[nodiscard]] static int IsAllowTracking();
    [[nodiscard]] static std::string CF_LogABTestKey();
    static void CF_LogABTestKey(const std::string& value);

    void CheckNewDay();
    /// propertys and parameters may be null; an "eventData" already among the properties stays.
    [[nodiscard]] ObjectLog BuildObjectLog(std::string_view eventName, const JsonValue* propertys,
                                           const JsonValue* parameters);
    void LogEvent(const ObjectLog* log);
    void LogData();
    void CheckInternetConnection(std::function<void(bool)> callback);
    bool IsDuplicate(const ObjectLog& log);
    [[nodiscard]] static std::string GetHash(const ObjectLog& log);
    [[nodiscard]] static std::string GetMD5Hash(std::string_view input);
    [[nodiscard]] static std::string ToDataBucket(const ObjectLog& objectLog);

    /// Serializer rules for envelopes: nulls, defaults, empty texts and doubles of exactly -1 are left out.
    struct IgnoreEmptyStringResolver {
        [[nodiscard]] static JsonValue apply(const JsonValue& value);
    };

    // Level and session events of the envelope; nothing calls them in this build.
    void LogLevelPlay(int, const std::string&, int, const std::string&) {}
    void LogLevelEnd(int, float, const std::string&, int, const std::string&, const std::string&) {}
    void LogLevelSecondChance(int, const std::string&, int) {}
    void LogEvent(const std::string&, const JsonValue*) {}
    void FirstOpen() {}
    void SessionStart() {}

    // Called by the ad tracking hub; they do nothing in this build.
    void LogAdsShow(const std::string&, const std::string&, const std::string&, const std::string&, bool,
                    const std::string&, float) {}
    void LogAdsRevenue(const std::string&, const std::string&, const std::string&, const std::string&, double) {}
    void LogAdLoad(const std::string&, const std::string&, const std::string&, const std::string&, bool, float) {}
    void LogAdClick(const std::string&, const std::string&, const std::string&, const std::string&) {}

    std::set<std::string> recentLogHashes;
    std::deque<std::string> hashQueue;
    bool isReady = false;
    /// Whether the new-day timer runs.
    [[nodiscard]] bool checkDayRunTime() const { return isInvoking("CheckNewDay"); }
    std::int64_t sessionStartTime = 0;
    std::vector<ILogEvent*> logEvents;

    void onPause(bool paused) override;
    void onFocus(bool focused) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void startTimer();
    void stopTimer();
    void newSession(std::int64_t now);
};

} // namespace korvel
