#pragma once
// The attribution service as the SDK reaches it: start, conversion data, deep links, in-app events and ad revenue.
// Its callbacks arrive on the main thread, later, never inside a call.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvel {

using AttributionTexts = std::vector<std::pair<std::string, std::string>>;

/// What the service tells the app about its install.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;
    /// The conversion data as the service's JSON text.
    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

enum class DeepLinkStatus { Found, NotFound, Error };

struct DeepLinkResult {
    DeepLinkStatus status = DeepLinkStatus::NotFound;
    /// The deep link's entries, e.g. "deep_link_value".
    AttributionTexts values;
};

struct AdRevenueReport {
    std::string monetizationNetwork;
    std::uint64_t mediationNetwork = 0;
    std::string currency;
    double revenue = 0;
    AttributionTexts extra;
};

class AttributionClient {
public:
    virtual ~AttributionClient() = default;

    virtual void setDebug(bool on) = 0;
    virtual void setHost(const std::string& prefix, const std::string& host) = 0;
    /// A null listener receives no conversion callbacks.
    virtual void init(const std::string& devKey, const std::string& appId, AttributionListener* listener) = 0;
    virtual void setDeepLinkHandler(std::function<void(DeepLinkResult)> handler) = 0;
    virtual void start() = 0;
    virtual void logEvent(const std::string& name, const AttributionTexts& values) = 0;
    virtual void logAdRevenue(const AdRevenueReport& report) = 0;
    /// A cross-promotion impression of another of the makers' games.
    virtual void logCrossPromoteImpression(const std::string& /*appId*/, const std::string& /*campaign*/,
                                           const AttributionTexts& /*params*/) {}
    /// Attributes a cross-promotion click and opens that game's store page.
    virtual void attributeAndOpenStore(const std::string& /*appId*/, const std::string& /*campaign*/,
                                       const AttributionTexts& /*params*/) {}
    /// Forget the listener and handler: their object is going.
    virtual void detach(AttributionListener* listener) = 0;

    static AttributionClient* current();
    static void install(AttributionClient* client);
};

} // namespace korvel
