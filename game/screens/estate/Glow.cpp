/*
 * Scales the ring in and out and, from OnGlowing on, swings its image between full alpha and a
 * fainter copy of the same colour.
 */
#include "game/screens/estate/Glow.h"

#include "platform/animation/TransformTweens.h"
#include "platform/animation/ValueTweens.h"
#include "platform/ui/Image.h"

namespace velmora {

using namespace korvel;

namespace {

constexpr float kScaleSeconds = 0.5f;
constexpr float kPulseSeconds = 0.5f;
constexpr float kEndAlpha = 100.0f / 255.0f;

} // namespace

void Glow::onCreate() {
    if (auto* image = GlowImage.tryGet()) GlowColor = image->color();
    // Keeps the image's own red, green and blue, so only the alpha pulses, between 1 and about
    // 0.39.
    Endcolor = Color(GlowColor.r, GlowColor.g, GlowColor.b, kEndAlpha);
    HideGlowing();
}

void Glow::OnGlowing() {
    // A pulse from an earlier opening would go on writing to the same image, so it ends before a
    // new one starts.
    t.kill();
    GlowColor.a = 1;
    ShowGlowing();
    auto* image = GlowImage.tryGet();
    if (!image) return;
    image->setColor(GlowColor);
    Handle<Image> target = image;
    // Each way takes half a second, so a full pulse lasts one.
    t = tweenTo<glm::vec4>(
            Owner(*image), [target] { return glm::vec4(target->color()); },
            [target](const glm::vec4& value) { target->setColor(Color(value)); }, glm::vec4(Endcolor), kPulseSeconds)
            .setEase(Ease::Linear)
            .setLoops(Tween::kForever, LoopType::Yoyo);
}

void Glow::ShowGlowing() {
    if (auto* glowing = Glowing.tryGet()) tweenScale(*glowing, 1, kScaleSeconds).setEase(Ease::Linear);
}

void Glow::HideGlowing() {
    if (auto* glowing = Glowing.tryGet()) tweenScale(*glowing, 0, kScaleSeconds).setEase(Ease::Linear);
}

} // namespace velmora
