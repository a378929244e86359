/*
 * Builds the loading screen in code and registers it as a template. The root carries the sky and
 * the loading controller; the card, the bar and the percentage are its children, each held at a
 * fraction of the screen's height. The controller is added last, because it is handed the fill
 * image and the percentage text, which must exist by then and live as long as it does.
 */
#include "content/templates/SplashTemplate.h"

#include "platform/render/Color.h"
#include "platform/scene/Object.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/ui/SplashLoadingCtr.h"

namespace velmora {
namespace {

using korvel::Handle;
using korvel::Image;
using korvel::Object;
using korvel::RectTransform;
using korvel::rgb;
using korvel::Text;

constexpr float kBarWidth = 520;
constexpr float kBarHeight = 44;
// The navy track shows as a rim this wide around the fill.
constexpr float kBarInset = 6;
constexpr korvel::Color kSky = rgb(0x3D9BFF);
constexpr korvel::Color kCard = rgb(0xFFF8EC);
constexpr korvel::Color kNavy = rgb(0x1E2850);
constexpr korvel::Color kGo = rgb(0x3ECF5E);
constexpr korvel::Color kGold = rgb(0xFFC933);

RectTransform& placed(const char* name, Handle<Object> parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = korvel::makeUiObject(name, parent, size);
    // Both anchors share one point, so the size stays fixed while the position follows the
    // parent's proportions.
    rect.setAnchors(anchor, anchor);
    rect.setAnchoredPosition(position);
    return rect;
}

Image& panel(RectTransform& rect, korvel::Color color, float radius) {
    Image& image = rect.object().add<Image>();
    image.setColor(color);
    image.setCornerRadius(radius);
    return image;
}

Text& label(RectTransform& rect, const char* text, float size, korvel::Color color, korvel::Color outline) {
    Text& label = rect.object().add<Text>();
    label.setText(text);
    label.setFontSize(size);
    label.setColor(color);
    label.setOutlineColor(outline);
    // An outline colour with zero alpha turns the outline off altogether.
    label.setOutlineWidth(outline.a > 0 ? 4.0f : 0.0f);
    label.setAlignment(korvel::TextAnchor::MiddleCenter);
    return label;
}

/// A sky-blue screen with the game's name on a card, and a green bar on a navy track with its percentage.
void buildSplash(Object& root) {
    RectTransform::of(root).stretch();
    Image& sky = root.add<Image>();
    sky.setColor(kSky);

    RectTransform& card = placed("Card", root, {0.5f, 0.6f}, {0, 0}, {600, 340});
    panel(card, kCard, 48);
    // Anchors are fractions of the card: 0.62 of its 340 is about 211 from the bottom, and the
    // tagline's 0.22 about 75.
    label(placed("Title", card.object(), {0.5f, 0.62f}, {0, 0}, {560, 150}), "VELMORA", 120, kGold, kNavy);
    label(placed("Tagline", card.object(), {0.5f, 0.22f}, {0, 0}, {560, 60}), "Run. Grab the cash. Get rich!", 40,
          kNavy, korvel::Color(0));

    RectTransform& bar = placed("Bar", root, {0.5f, 0.2f}, {0, 0}, {kBarWidth, kBarHeight});
    panel(bar, kNavy, kBarHeight / 2);
    RectTransform& fillRect = korvel::makeUiObject("Fill", bar.object());
    fillRect.setAnchors({0, 0}, {1, 1});
    // The pivot on the left edge keeps that end still if the fill's width or scale changes.
    fillRect.setPivot({0, 0.5f});
    fillRect.setAnchoredPosition({kBarInset, 0});
    // Stretched anchors make this a difference from the track's size: 520 - 12 = 508 wide and 44 -
    // 12 = 32 high, hence the corner radius of 16 for round ends.
    fillRect.setSizeDelta({-2 * kBarInset, -2 * kBarInset});
    Image& fill = panel(fillRect, kGo, (kBarHeight - 2 * kBarInset) / 2);
    // Shares the bar's anchor, so the 60 units between them hold on any screen height.
    Text& percent =
        label(placed("Percent", root, {0.5f, 0.2f}, {0, -60}, {240, 60}), "0%", 44, korvel::Color(1), kNavy);

    auto& splash = root.add<korvel::SplashLoadingCtr>();
    splash.imgFill = &fill;
    splash.txtFill = &percent;
}

} // namespace

void registerSplashTemplate() {
    // The key comes from the controller, so the name is spelled in one place.
    korvel::Templates::add(std::string(korvel::SplashLoadingCtr::kTemplate), buildSplash);
}

} // namespace velmora
