#include "content/templates/SplashTemplate.h"

#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "sdk/ui/SplashLoadingCtr.h"
#include "sdk/ui/UiRect.h"

namespace velmora {
namespace {

using korvel::Handle;
using korvel::Object;
using korvel::UiImage;
using korvel::UiRect;
using korvel::UiText;

constexpr float kBarWidth = 520;
constexpr float kBarHeight = 44;
constexpr float kBarInset = 6;

UiRect& rectOf(Object& object, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    auto& rect = object.add<UiRect>();
    rect.anchorMin = rect.anchorMax = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

Object& imageOf(const char* name, Handle<Object> parent, const char* sprite) {
    Object& object = *Object::create(name, parent);
    object.add<UiImage>().sprite = sprite;
    return object;
}

Object& textOf(const char* name, Handle<Object> parent, const char* text) {
    Object& object = *Object::create(name, parent);
    object.add<UiText>().text = text;
    return object;
}

void buildSplash(Object& root) {
    root.add<UiRect>().stretch();
    auto& background = imageOf("Background", root, "splash_sky");
    background.add<UiRect>().stretch();
    rectOf(textOf("Title", root, "VELMORA"), {0.5f, 0.62f}, {0, 0}, {640, 160});
    rectOf(textOf("Tagline", root, "Run. Grab the cash. Get rich!"), {0.5f, 0.54f}, {0, 0}, {640, 60});

    auto& bar = imageOf("Bar", root, "bar_track");
    rectOf(bar, {0.5f, 0.18f}, {0, 0}, {kBarWidth, kBarHeight});
    auto& fill = imageOf("Fill", bar, "bar_fill_go");
    auto& fillRect = fill.add<UiRect>();
    fillRect.anchorMin = {0, 0};
    fillRect.anchorMax = {1, 1};
    fillRect.pivot = {0, 0.5f};
    fillRect.anchoredPosition = {kBarInset, 0};
    fillRect.sizeDelta = {-2 * kBarInset, -2 * kBarInset};
    auto& percent = textOf("Percent", root, "0%");
    rectOf(percent, {0.5f, 0.13f}, {0, 0}, {200, 50});

    auto& splash = root.add<korvel::SplashLoadingCtr>();
    splash.imgFill = fill.get<UiImage>();
    splash.txtFill = percent.get<UiText>();
}

} // namespace

void registerSplashTemplate() {
    korvel::Templates::add(std::string(korvel::SplashLoadingCtr::kTemplate), buildSplash);
}

} // namespace velmora
