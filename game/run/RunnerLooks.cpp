#include "game/run/RunnerLooks.h"

#include "platform/scene/Object.h"

#if __has_include("platform/render/Particles.h")
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Particles.h"
#define VELMORA_HAS_RENDER 1
#endif
#if __has_include("platform/ui/Text.h")
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#define VELMORA_HAS_UI 1
#endif

namespace velmora::looks {

using namespace korvel;

#ifdef VELMORA_HAS_RENDER
void play(Handle<Particles> effect) {
    if (auto* e = effect.tryGet()) {
        e->object().setActive(true);
        e->play();
    }
}
void show(Handle<Particles> effect, bool shown) {
    if (auto* e = effect.tryGet()) e->object().setActive(shown);
}
Object* objectOf(Handle<Particles> effect) {
    return effect ? &effect->object() : nullptr;
}
void setColor(Handle<Light> light, glm::vec4 colour) {
    if (auto* l = light.tryGet()) l->setColor(colour);
}
Handle<Camera> mainCamera() {
    return Camera::main();
}
Object* objectOf(Handle<Camera> camera) {
    return camera ? &camera->object() : nullptr;
}
#else
void play(Handle<Particles>) {}
void show(Handle<Particles>, bool) {}
Object* objectOf(Handle<Particles>) {
    return nullptr;
}
void setColor(Handle<Light>, glm::vec4) {}
Handle<Camera> mainCamera() {
    return {};
}
Object* objectOf(Handle<Camera>) {
    return nullptr;
}
#endif

#ifdef VELMORA_HAS_UI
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
#else
void setText(Handle<Text>, const std::string&) {}
void setColor(Handle<Text>, glm::vec4) {}
void setColor(Handle<Image>, glm::vec4) {}
void setFill(Handle<Image>, float) {}
Object* objectOf(Handle<Text>) {
    return nullptr;
}
Object* objectOf(Handle<Image>) {
    return nullptr;
}
#endif

} // namespace velmora::looks
