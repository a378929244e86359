#pragma once
// The ring of light under a decoration while its upgrade canvas is open: it grows in and its colour pulses.

#include "platform/animation/Tween.h"
#include "platform/render/Color.h"
#include "platform/scene/Component.h"

namespace korvel {
class Image;
}

namespace velmora {

class Glow final : public korvel::Component {
public:
    korvel::Handle<korvel::Object> Glowing;
    korvel::Handle<korvel::Image> GlowImage;
    korvel::Color GlowColor{1};
    korvel::Color Endcolor{1};
    /// Nothing uses it.
    korvel::Handle<korvel::Object> Boder;

    void OnGlowing();
    void ShowGlowing();
    void HideGlowing();
    void HideBoder() {}

protected:
    void onCreate() override;

private:
    korvel::Tween t;
};

} // namespace velmora
