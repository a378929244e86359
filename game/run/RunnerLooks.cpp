/*
 * Forwards the runner's visual changes to effects, lights, labels, images and cameras. Each setter
 * resolves its handle first and does nothing when the component is gone, so callers need no test
 * of their own. The component types are only forward-declared in the header, so their full
 * definitions are needed here alone.
 */
#include "game/run/RunnerLooks.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace velmora::looks {

using namespace korvel;

void play(Handle<Particles> effect) {
    if (auto* e = effect.tryGet()) {
        // Activated before playing, so an effect that show() has hidden becomes visible again.
        e->object().setActive(true);
        e->play();
    }
}
// Only switches the object; unlike play(), it does not restart the effect.
void show(Handle<Particles> effect, bool shown) {
    if (auto* e = effect.tryGet()) e->object().setActive(shown);
}
Object* objectOf(Handle<Particles> effect) {
    // The pointer is borrowed and may be null: test it, and use it at once rather than keeping it.
    return effect ? &effect->object() : nullptr;
}
void setColor(Handle<Light> light, glm::vec4 colour) {
    if (auto* l = light.tryGet()) l->setColor(colour);
}
Handle<Light> sun() {
    return Light::sun();
}
Handle<Camera> mainCamera() {
    return Camera::main();
}
Object* objectOf(Handle<Camera> camera) {
    return camera ? &camera->object() : nullptr;
}

void setText(Handle<Text> label, const std::string& text) {
    if (auto* l = label.tryGet()) l->setText(text);
}
void setColor(Handle<Text> label, glm::vec4 colour) {
    if (auto* l = label.tryGet()) l->setColor(colour);
}
void setColor(Handle<Image> image, glm::vec4 colour) {
    if (auto* i = image.tryGet()) i->setColor(colour);
}
void setFill(Handle<Image> image, float fill) {
    if (auto* i = image.tryGet()) i->setFillAmount(fill);
}
Object* objectOf(Handle<Text> label) {
    return label ? &label->object() : nullptr;
}
Object* objectOf(Handle<Image> image) {
    return image ? &image->object() : nullptr;
}

} // namespace velmora::looks
