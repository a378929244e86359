#include "platform/standins/StandinAudioAds.h"

namespace korvel {

void StandinOdeeo::initialize(const std::string& appKey) {
    calls.push_back("init " + appKey);
    m_dispatcher.post(Owner(m_lifetime), [this] {
        if (initSucceeds)
            initSucceeded.raise();
        else
            initFailed.raise(1, "stand-in refused");
    });
}

void StandinOdeeo::createAudioIconAd(const std::string& placement) {
    calls.push_back("create " + placement);
    // Availability comes only after the icon exists.
    m_dispatcher.post(Owner(m_lifetime), [this, placement] { m_events[placement].availabilityChanged.raise(true); });
}

void StandinOdeeo::showAd(const std::string& placement) {
    calls.push_back("show " + placement);
    m_dispatcher.post(Owner(m_lifetime), [this, placement] { m_events[placement].show.raise(); });
}

void StandinOdeeo::finish(const std::string& placement) {
    m_events[placement].close.raise("Finished");
    m_dispatcher.post(Owner(m_lifetime), [this, placement] { m_events[placement].availabilityChanged.raise(true); });
}

void StandinAudiomob::playSkippableRectangle() {
    ++plays;
    const int sequence = plays;
    m_dispatcher.post(Owner(m_lifetime),
                      [this, sequence] { playbackStatusChanged.raise(sequence, AudiomobPlaybackStatus::Started); });
}

} // namespace korvel
