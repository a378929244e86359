#pragma once
// Plays the attribution service: answers the start with scripted conversion data (organic by default) and keeps
// the events and revenue reports it was sent.

#include "platform/clients/AttributionClient.h"
#include "platform/core/Dispatcher.h"

#include <optional>
#include <string>
#include <vector>

namespace korvel {

/// Tracked, so that answers still on their way when it goes do nothing.
class StandinAttribution final : public AttributionClient, public Tracked {
public:
    static constexpr const char* kOrganic = R"({"af_status":"Organic","media_source":"organic","campaign":"None"})";

    explicit StandinAttribution(Dispatcher& dispatcher, std::optional<std::string> conversion = kOrganic);

    void setDebug(bool on) override { m_debug = on; }
    void setHost(const std::string&, const std::string& host) override { m_host = host; }
    void init(const std::string& devKey, const std::string& appId, AttributionListener* listener) override;
    void setDeepLinkHandler(std::function<void(DeepLinkResult)> handler) override { m_deepLink = std::move(handler); }
    void start() override;
    void logEvent(const std::string& name, const AttributionTexts& values) override;
    void logAdRevenue(const AdRevenueReport& report) override { m_revenue.push_back(report); }
    void detach(AttributionListener* listener) override;

    /// What the next start answers: conversion data, or nothing (the service stays silent).
    void setConversion(std::optional<std::string> conversion) { m_conversion = std::move(conversion); }
    /// Delivers later, on the main thread, as the service would.
    void sendConversion(const std::string& data);
    void sendDeepLink(DeepLinkResult result);

    [[nodiscard]] int starts() const { return m_starts; }
    [[nodiscard]] const std::vector<std::pair<std::string, AttributionTexts>>& events() const { return m_events; }
    [[nodiscard]] const std::vector<AdRevenueReport>& revenue() const { return m_revenue; }

private:
    Dispatcher& m_dispatcher;
    std::optional<std::string> m_conversion;
    AttributionListener* m_listener = nullptr;
    std::function<void(DeepLinkResult)> m_deepLink;
    std::vector<std::pair<std::string, AttributionTexts>> m_events;
    std::vector<AdRevenueReport> m_revenue;
    std::string m_host;
    int m_starts = 0;
    bool m_debug = false;
};

} // namespace korvel
