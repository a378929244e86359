#include "platform/standins/StandinAudioAds.h"

#include "platform/audio/Audio.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/TestAdCreative.h"
#include "platform/standins/TestAdOverlay.h"

namespace korvel {
namespace {

constexpr float kAdSeconds = 4;
constexpr const char* kJingle = "AudioAdJingle";
/// The scene object into which the second client draws its companion banner.
constexpr const char* kCompanionBanner = "MediumRectangleBanner";

/// The ad while it plays: an object of its own that plays the jingle and keeps the ad's time across scene loads,
/// and over the rectangle, when there is one, the test creative of its size, marked "Test ad" and the network. It ends
/// itself after kAdSeconds, then calls `ended`, unless the client is gone by then.
void playAd(RectTransform* over, const std::string& network, Tracked& client, std::function<void()> ended) {
    Handle<Object> icon;
    if (over) {
        RectTransform& panel = makeUiObject("StandinAudioIcon", Handle<Object>(&over->object()), over->sizeDelta());
        panel.stretch();
        showTestAdCreative(panel, {network, ""}, over->sizeDelta());
        icon = Handle<Object>(&panel.object());
    }
    const Handle<Object> ad = Object::create("StandinAudioAd");
    keepAcrossScenes(*ad);
    auto& source = ad->add<AudioSource>();
    if (auto clip = Audio::clip(kJingle)) source.playOneShot(clip);
    const Owner owner(client);
    ad->add<Component>().invoke("finish", kAdSeconds, [ad, icon, owner, ended = std::move(ended)] {
        if (icon) Object::destroy(icon);
        Object::destroy(ad);
        if (owner.alive()) ended();
    });
}

} // namespace

void StandinOdeeo::linkIconToRect(const std::string& placement, Canvas&, RectTransform& rect) {
    calls.push_back("link " + placement);
    m_rects[placement] = &rect;
}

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
    m_dispatcher.post(Owner(m_lifetime), [this, placement] {
        playAd(m_rects[placement].tryGet(), "odeeo", m_lifetime, [this, placement] { finish(placement); });
        m_events[placement].show.raise();
    });
}

void StandinOdeeo::finish(const std::string& placement) {
    m_events[placement].close.raise("Finished");
    m_dispatcher.post(Owner(m_lifetime), [this, placement] { m_events[placement].availabilityChanged.raise(true); });
}

void StandinAudiomob::playSkippableRectangle() {
    ++plays;
    const int sequence = plays;
    m_dispatcher.post(Owner(m_lifetime), [this, sequence] {
        const Handle<Object> banner = Object::find(kCompanionBanner);
        RectTransform* over = banner ? banner->get<RectTransform>() : nullptr;
        playAd(over, "audiomob", m_lifetime, [this, sequence] { finish(sequence); });
        playbackStatusChanged.raise(sequence, AudiomobPlaybackStatus::Started);
    });
}

void StandinAudiomob::finish(int sequence) {
    playbackStatusChanged.raise(sequence, AudiomobPlaybackStatus::Finished);
}

} // namespace korvel
