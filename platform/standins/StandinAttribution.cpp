/*
 * Posts conversion data and deep links to the dispatcher and looks up the receiver when the task
 * runs, so one detached in between gets nothing.
 */
#include "platform/standins/StandinAttribution.h"

namespace korvel {

StandinAttribution::StandinAttribution(Dispatcher& dispatcher, std::optional<std::string> conversion)
    : m_dispatcher(dispatcher), m_conversion(std::move(conversion)) {}

void StandinAttribution::init(const std::string&, const std::string&, AttributionListener* listener) {
    m_listener = listener;
}

void StandinAttribution::start() {
    ++m_starts;
    if (m_conversion) sendConversion(*m_conversion);
}

void StandinAttribution::logEvent(const std::string& name, const AttributionTexts& values) {
    m_events.emplace_back(name, values);
}

// A listener that has been replaced changes nothing here, so it can't cut off its successor. The
// deep-link handler goes together with the current listener.
void StandinAttribution::detach(AttributionListener* listener) {
    if (m_listener == listener) {
        m_listener = nullptr;
        m_deepLink = nullptr;
    }
}

void StandinAttribution::sendConversion(const std::string& data) {
    m_dispatcher.post(*this, [this, data] {
        if (m_listener) m_listener->onConversionDataSuccess(data);
    });
}

void StandinAttribution::sendDeepLink(DeepLinkResult result) {
    m_dispatcher.post(*this, [this, result = std::move(result)] {
        if (m_deepLink) m_deepLink(result);
    });
}

} // namespace korvel
