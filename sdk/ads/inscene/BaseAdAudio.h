#pragma once
// The abstract audio-ad provider: one per audio advertising client, driven by the audio-ad manager.

#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>
#include <string>

namespace korvel {

class Canvas;
class RectTransform;

enum class AdAudioType : std::int32_t { Odeeo = 0, Audiomob = 1 };

class BaseAdAudio : public Component {
public:
    AdAudioType typeAdAudio = AdAudioType::Odeeo;
    Handle<Canvas> canvas;
    Handle<RectTransform> rect;

    virtual void onAwake() = 0;
    virtual void onStartAd() = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdateAd() = 0;
    virtual BaseAdAudio* show(int xOffset, int yOffset, int size) = 0;
    virtual BaseAdAudio* show(Canvas* cv, RectTransform* rectTf) = 0;
    virtual BaseAdAudio* updatePos(Canvas* cv, RectTransform* rectTf) = 0;
    virtual void hideAds() = 0;
    virtual void close() = 0;
    /// Whether the provider may show an ad now.
    [[nodiscard]] virtual bool isShow() { return true; }
};

} // namespace korvel
