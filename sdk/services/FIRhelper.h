#pragma once
// The analytics and remote-configuration object of the first scene. Its static logEvent is the one analytics entry
// of the whole system: events wait in a queue until the analytics client is ready, and are mirrored at once to the
// engine's own analytics. It also fetches the remote configuration once per run, parses it into stored
// preferences and live objects, and reports paid ad impressions.

#include "platform/clients/AnalyticsClient.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace korvel {

struct PushMessage;
struct PromoGameOb;
class JsonValue;

/// One parameter value as callers pass it; the kind decides how the analytics service types it.
using FirParamValue = std::variant<std::string, bool, int, std::int64_t, float, double>;
/// Parameters in the order they were added.
using FirParams = std::vector<std::pair<std::string, FirParamValue>>;

/// One waiting entry of the analytics queue: an event, or a user property when extral is not empty.
struct QueueLogFir {
    std::string eventName;
    std::string extral;
    /// A copy of the caller's parameters; none when the event has none.
    std::optional<FirParams> memParams;
    /// A user property whose value is empty is still a property, never an event.
    bool isProperty = false;
};

class FIRhelper : public Component {
public:
    using Params = FirParams;

    static Handle<FIRhelper> Instance;

    // Remote configuration (start-up and fetch).
    static inline int isFetchConfig = 0;
    static inline int perPostAdVa = 100;
    /// Raised after every completed parse.
    static Event<>& CBGetconfig();
    int statusInitFir = 0;
    std::int64_t t4tLoadrm = 0;
    std::int64_t tStartFetch = 0;
    std::string gcm_id;

    // Analytics settings.
    static inline int flagLog4CheckErr = 0;
    std::string playerName;
    int idxOther = 0;
    std::int64_t tMemPromo4Native = -1;
    /// The app-open skip code; a scene setting that no code writes.
    std::uint8_t isAdSkip = 0;

    // Revenue settings.
    static inline std::int64_t AdmobRevenewDivide = 1000000000;
    static inline int isLogAdmobRevenueAppsFlyer = 1;
    static inline int isLogAdmobRevenueAppsFlyerinMe = 0;
    static inline float perPostAdsNtSplash = 0.05f;
    static inline float perPostAdsNtFull2 = 0.5f;
    static inline float ValueDailyAdRevenew = 0.04f;
    static inline std::array<float, 3> TroasTier = {0.1f, 0.04f, 0.01f};
    static inline int IdxTier = 1;
    static constexpr std::string_view GroupTier1Code = ",AT,AU,CA,CH,DE,DK,FR,GB,JP,KR,NO,NZ,SE,TW,US,";
    static constexpr std::string_view GroupTier2Code = ",AE,BE,CN,CZ,ES,FI,HK,IE,IL,IS,IT,KW,LU,NL,PL,PR,SA,ZA,";
    static inline std::array<float, 5> AdTopThreshold = {0.047f, 0.066f, 0.097f, 0.135f, 0.234f};

    // Analytics (events.cpp).
    /// Any thread. Never fails toward the caller.
    static void logEvent(std::string_view eventName, std::optional<Params> params = std::nullopt);
    static void _logEvent(std::string_view eventName, const std::optional<Params>& params);
    static void setUserProperty(std::string_view name, std::string_view value);
    static void logEvent4CheckErr(std::string_view eventName);
    void logTime4Firebase(std::string_view key, std::int64_t dt);
    [[nodiscard]] static std::string timeBucket(std::int64_t dt);
    [[nodiscard]] static AnalyticsParams DicParamsToParams(const std::optional<Params>& params);
    static void parThresholdTroas(std::string_view text);
    static void parThresholdTop(std::string_view text);
    /// A copy of the waiting entries, for tests and diagnostics. Any thread.
    [[nodiscard]] static std::vector<QueueLogFir> waitingEntries();
    /// The names of the latest events logged since this object was made, sent or waiting, oldest first; for tests
    /// and diagnostics. Any thread.
    struct LoggedEvent {
        std::string name;
    };
    static constexpr std::size_t kRecentEvents = 512;
    [[nodiscard]] std::vector<LoggedEvent> queuedEvents() const;

    // Remote configuration (remote.cpp).
    void InitializeFirebase();
    void fetchDataConfig();
    void fetchRemote();
    void parserConfig();
    void SetActivePushNotificationsForUser(bool active);
    void requestPermissionNoti();
    /// Seconds between two permission requests after `count` of them: 1 day, then 2, then 5.
    [[nodiscard]] static int permissionWaitSeconds(int count);
    [[nodiscard]] static int AndroidVersion();
    void checkand() {}
    void checkcounty();
    void checkCoty();
    void callUpdateGcm() {}
    [[nodiscard]] std::string FirConfigGet(std::string_view key, std::string_view defaultValue) const;
    [[nodiscard]] std::int64_t FirConfigGet(std::string_view key, std::int64_t defaultValue) const;
    [[nodiscard]] double FirConfigGet(std::string_view key, double defaultValue) const;

    // The parse steps.
    void parserUpdateGame();
    void checkUpdate();
    void parserCfGame();

    // Cross-promotion catalogue (promo.cpp).
    std::shared_ptr<PromoGameOb> gamePromoCurr;
    std::shared_ptr<PromoGameOb> gameNtPromoCurr;
    void checkOvertimePromoClick();
    [[nodiscard]] static std::shared_ptr<PromoGameOb> getGameObFromData(const JsonValue& gameData);
    std::shared_ptr<PromoGameOb> getGamePromo();
    std::shared_ptr<PromoGameOb> nextGamePromo();
    [[nodiscard]] std::shared_ptr<PromoGameOb> getGameHasIcon() const;
    /// Null when there is no stored catalogue.
    std::optional<std::vector<std::shared_ptr<PromoGameOb>>> getListGamePromo(int num);
    /// Takes its own hold of the game, which may be the current one that the click replaces.
    void onClickPromoGame(std::shared_ptr<PromoGameOb> game);
    static void downLoadIconPromoGame(const std::vector<JsonValue>& listmemgames, const std::string& pkgstart);
    std::shared_ptr<PromoGameOb> nextPromo4Native();
    /// The native slots' current promoted game for the orientation (0 vertical, 1 horizontal), or null: kept for the
    /// run's first 10 s, then the stored next game with a picture of that orientation, untapped ones first.
    std::shared_ptr<PromoGameOb> getGame4Native(int orient);
    /// A tap on a promoted game of a native slot: records and reports it, moves the choice on and opens the game.
    void onclickNativePromo(std::shared_ptr<PromoGameOb> game);
    /// Throws when a game lacks a required key, which ends the remote parse.
    void parserPromo(const std::string& remoteText);
    void parserMoregame(const std::string& remoteText);

    // Ad revenue (revenue.cpp).
    static void logEventAdsPaidAdmob(std::string_view placement, std::string_view adformat, std::string_view adSource,
                                     std::string_view adunitId, std::int64_t vaMicros, std::int64_t originVaM,
                                     std::string_view currencyCode);
    static void logEventAdsPaidFb(std::string_view placement, std::string_view adformat, std::string_view adunitId,
                                  double revenue);
    static void logEventAdsPaidMax(std::string_view placement, std::string_view adformat, std::string_view adSource,
                                   std::string_view adunitId, double revenue, std::string_view adUnitIdentifier,
                                   std::string_view countrycode);
    static void logEventAdsPaidIron(std::string_view placement, std::string_view adformat, std::string_view adSource,
                                    std::string_view adunitId, double revenue, std::string_view countrycode);
    [[nodiscard]] static std::string getAdformatAdmob(int adKind);
    [[nodiscard]] static std::string getAdsourceAdmob(const std::optional<std::string>& source);
    [[nodiscard]] static std::string getAdsourceMax(const std::optional<std::string>& source);
    [[nodiscard]] static std::string getAdsourceIron(const std::optional<std::string>& source);
    static void checkGroupTier(std::string_view countrycode);
    static double calculatorDaily4Troas(int typeAd, double newrevenue);
    [[nodiscard]] static Params getParamAdrevenue(std::string_view adPlatform, std::string_view adSource,
                                                  std::string_view adunitId, std::string_view adformat, double revenue,
                                                  std::string_view currency);
    static void logEventAdsPaid(const Params& params, double ltv, float newVa);
    static void logEventTroasAdrevenue(double ltv);
    static void logCustomTcpa(float preva, float currVa);
    /// The AdMob divisor in use: one of 0 or less would turn every sum into infinity, so it counts as 10^9.
    [[nodiscard]] static std::int64_t admobDivisor();

    /// Back to what a fresh process holds.
    static void resetStatics();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;

private:
    void flushWaitQueue();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    [[nodiscard]] std::string remoteText(std::string_view key) const;

    static std::mutex& queueLock();
    static std::vector<QueueLogFir>& listWaitLog();
    /// Whether events go straight to the service; changed only under the queue's lock.
    static inline bool s_ready = false;
    /// Guarded by the queue's lock.
    static std::vector<LoggedEvent>& recentEvents();
};

} // namespace korvel
