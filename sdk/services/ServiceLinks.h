#pragma once
// Everything the services reach of the SDK core, the ads controller, its adapters and the in-scene ad managers, in
// one place. Each call says what it does when its object is absent: the services never throw for a missing object,
// they skip the push and go on.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvel {

class DataFolder;
class HttpClient;
class ObjectAdsCf;
struct RegionWaitEntry;

/// The attribution texts the SDK core keeps.
enum class AttributionField { MediaSource, MediaCampain, AfAdset, AfAd, AfAdId };

/// Adapter keys of the ads controller's registry.
enum class AdapterKey { AdmobMy = 0, Fb = 1, Iron = 3, ApplovinMax = 6, AdmobMyLower = 10, ApplovinMaxMy = 60 };
enum class AdIdKind { Banner, Full, Gift };

class ServiceLinks {
public:
    // SDK core.
    /// The core's active-day counter; nothing while its manager is absent.
    [[nodiscard]] static std::optional<int> activeDay();
    /// The stored region flag, a bit set.
    [[nodiscard]] static int flagVn();
    [[nodiscard]] static bool gameHelperExists();
    /// Lower case; empty while unknown or without the device-services object.
    [[nodiscard]] static std::string countryCode();
    [[nodiscard]] static std::string deviceId();
    [[nodiscard]] static std::string advertisingId();
    [[nodiscard]] static std::string languageCode();
    /// The device's real time, Unix ms: request ids and day arithmetic.
    [[nodiscard]] static std::int64_t realTimeMillis();
    /// The UTC system time, Unix ms.
    [[nodiscard]] static std::int64_t unixMillis();
    /// The local offset east of UTC, in seconds, at that instant.
    [[nodiscard]] static int utcOffsetSeconds(std::int64_t unixMillis);
    [[nodiscard]] static int androidApiLevel();
    /// Empty while the SDK manager is absent.
    [[nodiscard]] static std::optional<std::string> attribution(AttributionField field);
    static void setAttribution(AttributionField field, const std::string& value);
    [[nodiscard]] static int levelCommon();
    [[nodiscard]] static std::string playerId();
    static void updateTimeSplash(int seconds);
    static void showUpdate(int verup, int status, const std::string& gameid, const std::string& link,
                           const std::string& title, const std::string& des);
    static void cfCheckAdErr(bool on);
    static void parserPromo(const std::string& remoteText);
    static void parserMoregame(const std::string& remoteText);
    static void checkOvertimePromoClick();
    /// The app's HTTP client and data folder; null outside a running app.
    [[nodiscard]] static HttpClient* http();
    [[nodiscard]] static DataFolder* dataFolder();
    /// The download cache's file name of an address: Base64 of the address with "/" as "_", keeping a short
    /// extension, else ".txt", ".jpg" or ".dat" by typeData.
    [[nodiscard]] static std::string cacheFileName(const std::string& url, int typeData);
    /// Ends normal play for this run in an orderly way.
    static void stopGame();

    // Ads controller.
    [[nodiscard]] static bool adsExists();
    /// Clears the controller's instance for the rest of the run.
    static void dropAds();
    /// The live configuration, for the remote configuration to write into; null without the controller.
    [[nodiscard]] static ObjectAdsCf* editConfig();
    /// The parked region entries; null without the controller. create makes the list when it is missing.
    [[nodiscard]] static std::vector<RegionWaitEntry>* regionWait(bool create);
    [[nodiscard]] static std::optional<int> statusLogicIron();
    static void setStatusLogicIron(int value);
    static void setIsNewlogFirtOpen(int value);
    static void setUseNativeCollapse(int value);
    static void setIsNtclCloseWhenClick(int value);
    static void setIsApplyLogicSkip(int value);
    [[nodiscard]] static int isApplyLogicSkip();
    static void configWithRegion(bool isRemote);
    static void parserConfigAdsPlacement(const std::string& text);
    static void checkCampain(bool changed);
    [[nodiscard]] static bool adapterRegistered(AdapterKey key);
    /// False when the adapter is not registered.
    static bool setAdId(AdapterKey key, AdIdKind kind, const std::string& id);

    // Adapter settings; each does nothing when its adapter is absent.
    static void admobSetCfNtFull(const std::string& text);
    static void admobSetCfNtdayClick(const std::string& text);
    static void admobSetCfNtFullFbExcluse(const std::string& text);
    static void admobSetCfNtClFbExcluse(const std::string& text);
    static void admobSetTypeBnnt(int value);
    static void admobSetCfNtCl(const std::string& text);
    static void admobTargetTing(const std::string& text);
    static void maxSetCfNtFull(const std::string& text);
    static void fbSetCfNtFull(const std::string& text);
    static void fbSetCfNtFullFbExcluse(const std::string& text);
    static void fbSetPerPost(float value);
    static void admobLowInitIdLow(const std::string& text);

    // In-scene and audio ads; each does nothing when its manager is absent.
    [[nodiscard]] static bool adCanvasExists();
    static void adCanvasConfigDefault();
    static void adCanvasInitList(const std::string& text);
    static void adAudioSetCountShow(int value);
    static void adAudioInitList(const std::string& text);
    static void googleInitListIds(const std::string& text);
};

} // namespace korvel
