/*
 * Builds the consent card and the full-screen ad as object trees, one at a time. Both paths start
 * with hide(), which removes the previous tree, and then keep the new root in m_root. A button
 * press only runs the caller's callback; nothing here closes on a press, so the caller must call
 * hide(). The click subscriptions belong to m_lifetime, and showAdClose() has an effect only after
 * showAd().
 */
#include "platform/standins/UtilPluginOverlays.h"

#include "platform/render/Color.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/standins/TestAdCreative.h"
#include "platform/standins/TestAdOverlay.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace korvel {
namespace {

constexpr Color kNavy = rgb(0x1E2850);
constexpr Color kCard = rgb(0xFFF8EC);
constexpr Color kGo = rgb(0x3ECF5E);
constexpr Color kDanger = rgb(0xF0484E);

Text& textIn(Handle<Object> parent, const char* name, const std::string& text, glm::vec2 at, glm::vec2 size,
             float fontSize, Color color) {
    RectTransform& rect = makeUiObject(name, parent, size);
    rect.setAnchoredPosition(at);
    Text& label = rect.object().add<Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setWrap(true);
    label.setAlignment(TextAnchor::MiddleCenter);
    label.setOutlineWidth(color == kNavy ? 0.0f : 3.0f); // navy on the card, white with an outline on buttons
    label.setOutlineColor(kNavy);
    return label;
}

} // namespace

UtilPluginOverlays::UtilPluginOverlays() = default;

// The root is kept across scenes, so a scene change would not clear it away.
UtilPluginOverlays::~UtilPluginOverlays() {
    hide();
}

void UtilPluginOverlays::hide() {
    Object::destroy(m_root);
    m_root.reset();
    // Clearing this too makes a late showAdClose() find nothing to activate.
    m_adClose.reset();
}

Handle<Object> UtilPluginOverlays::card(const char* name, const std::string& title, const std::string& body) {
    hide();
    m_root = Object::create(name);
    keepAcrossScenes(*m_root);
    m_root->add<Canvas>().setSortingOrder(kSortingOrder);
    RectTransform& dim = makeUiObject("Dim", m_root);
    dim.stretch();
    dim.object().add<Image>().setColor({kNavy.r, kNavy.g, kNavy.b, 0.7f});
    RectTransform& panel = makeUiObject("Card", m_root, {620, 560});
    Image& back = panel.object().add<Image>();
    back.setColor(kCard);
    back.setCornerRadius(40);
    const Handle<Object> cardObject(&panel.object());
    textIn(cardObject, "Title", title, {0, 190}, {560, 90}, 46, kNavy);
    textIn(cardObject, "Body", body, {0, 40}, {560, 200}, 30, kNavy);
    // The caller gets the panel, not the root, so that buttons are placed relative to the card.
    return cardObject;
}

void UtilPluginOverlays::button(Handle<Object> parent, const char* name, const char* label, float x,
                                std::function<void()> pressed) {
    RectTransform& rect = makeUiObject(name, parent, {240, 100});
    rect.setAnchoredPosition({x, -190});
    Image& image = rect.object().add<Image>();
    // Compared as a string_view to match the text; two plain char pointers would compare
    // addresses.
    image.setColor(std::string_view(name) == kRefuseButton ? kDanger : kGo);
    image.setCornerRadius(30);
    Button& button = rect.object().add<Button>();
    button.onClick.subscribe(Owner(m_lifetime), std::move(pressed));
    textIn(Handle<Object>(&rect.object()), "Label", label, {0, 0}, {220, 90}, 36, {1, 1, 1, 1});
}

void UtilPluginOverlays::showConsent(bool answerable, std::function<void(bool)> answered) {
    const Handle<Object> form = card("StandinConsent", "We care about your privacy",
                                     "Velmora and its partners use your data to show you ads that fit you. "
                                     "You can change your choice in the settings at any time.");
    // Without buttons the callback is dropped and the form stays until hide().
    if (!answerable) return;
    // Both buttons share one callback, and a second press calls it again, so the callback must
    // cope with repeats.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(answered));
    // Centres at 135 and -135 with a width of 240 leave a gap of 30 between the buttons.
    button(form, std::string(kPatientAnswer).c_str(), "Accept", 135, [answer] { (*answer)(true); });
    button(form, kRefuseButton, "Refuse", -135, [answer] { (*answer)(false); });
}

void UtilPluginOverlays::showAd(const std::string& network, const std::string& placement,
                                std::function<void()> closed) {
    hide();
    m_root = Object::create("StandinAppOpenAd");
    keepAcrossScenes(*m_root);
    m_root->add<Canvas>().setSortingOrder(kSortingOrder);
    // Its one close control shows once the ad has played.
    Button& close = layFullScreenTestAd(*m_root, {network, placement}, std::string(kPatientAnswer));
    close.onClick.subscribe(Owner(m_lifetime), std::move(closed));
    // Kept so that showAdClose() can reach the button, which is inactive until then.
    m_adClose = &close.object();
    m_adClose->setActive(false);
}

void UtilPluginOverlays::showAdClose() {
    if (auto* closeButton = m_adClose.tryGet()) closeButton->setActive(true);
}

} // namespace korvel
