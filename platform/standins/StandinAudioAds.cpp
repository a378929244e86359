#include "platform/standins/StandinAudioAds.h"

#include "platform/audio/Audio.h"
#include "platform/render/Color.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace korvel {
namespace {

constexpr float kAdSeconds = 4;
constexpr const char* kJingle = "item_get";

/// The icon over the linked rectangle: an orange disc marked "Test ad", which plays the jingle.
Handle<Object> showIcon(RectTransform& rect) {
    RectTransform& icon = makeUiObject("StandinAudioIcon", Handle<Object>(&rect.object()), rect.sizeDelta());
    icon.stretch();
    icon.object().add<Image>().setColor(rgb(0xFF8A2B));
    RectTransform& label = makeUiObject("StandinAudioLabel", Handle<Object>(&icon.object()));
    label.stretch();
    auto& text = label.object().add<Text>();
    text.setText("Test ad\nodeeo");
    text.setFontSize(26);
    auto& source = icon.object().add<AudioSource>();
    if (auto clip = Audio::clip(kJingle)) source.playOneShot(clip);
    return Handle<Object>(&icon.object());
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
        if (auto* rect = m_rects[placement].tryGet()) {
            const Handle<Object> icon = showIcon(*rect);
            icon->add<Component>().invoke("finish", kAdSeconds, [this, placement, icon] {
                Object::destroy(icon);
                finish(placement);
            });
        }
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
    m_dispatcher.post(Owner(m_lifetime),
                      [this, sequence] { playbackStatusChanged.raise(sequence, AudiomobPlaybackStatus::Started); });
}

} // namespace korvel
