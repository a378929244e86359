#pragma once
// The attribution client's object: starts the service, turns conversion data and deep links into the SDK core's
// media source and campaign, and carries in-app events, level milestones and ad revenue to the service.

#include "platform/clients/AttributionClient.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvel {

enum class AFMediationNetwork : std::uint64_t {
    GoogleAdMob = 1,
    IronSource = 2,
    ApplovinMax = 3,
    Fyber = 4,
    Appodeal = 5,
    Admost = 6,
    Topon = 7,
    Tradplus = 8,
    Yandex = 9,
    ChartBoost = 10,
    Unity = 11,
    ToponPte = 12,
    Custom = 13,
    DirectMonetization = 14,
};

class AppsFlyerHelperScript : public Component, public AttributionListener {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    static Handle<AppsFlyerHelperScript> Instance;
    /// Raised after conversion data (true, the data) or its failure (false, the error).
    static Event<bool, std::string>& OnConversionDataDone();

    // Scene settings.
    std::string devKey;
    std::string appID;
    std::string UWPAppID;
    bool isDebug = false;
    bool getConversionData = true;

    int isLogCon = 1;
    bool isStartAf = false;
    /// Attribution data (conversion or deep link) has arrived in this run.
    bool isGetData = false;
    /// Short code to full media-source name, in the order they were added.
    Texts dicMediaSource;

    void checkStartAF();
    [[nodiscard]] bool checkSameSource(const std::optional<std::string>& shortCode) const;
    void mapNewMediaSource(std::string_view data);
    void OnDeepLink(const DeepLinkResult& result);

    /// checkSameSource of the live object; false without one.
    [[nodiscard]] static bool sourceMatches(std::string_view shortCode);
    /// isGetData of the live object; false without one.
    [[nodiscard]] static bool dataArrived();

    static void logEvent(const std::string& name, const std::optional<Texts>& params);
    static void logAdRevenue(std::string_view placement, AFMediationNetwork mediaNet, std::string_view adSource,
                             std::string_view adformat, std::string_view adunitId, std::string_view countrycode,
                             double revenue, std::string_view currency);
    static void logLevelAchieve(int lv, std::string_view rules);
    [[nodiscard]] static bool isMatchRules(int lv, const std::optional<std::string>& rules);

    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

    /// Plays a campaign arriving, as on a device; nothing starts it in the game.
    Routine test4Editor();

    static void resetStatics();

protected:
    void onCreate() override;
    void onStart() override;
    void onDestroy() override;
};

} // namespace korvel
