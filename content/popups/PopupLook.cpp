/*
 * Builds the shared pieces of the popups, each as a new child object under the parent given.
 * Nearly everything goes through place(), which fixes size and position around one anchor point;
 * the veil alone stretches over its parent. The card, label and button then add their image, text
 * or click component, and the title is a label with other settings. Each function returns the
 * component that callers go on to adjust or wire up, and its object is reached through that.
 * Children are added in call order, so callers make the veil first, then the card, then what lies
 * on it.
 */
#include "content/popups/PopupLook.h"

#include "platform/scene/Object.h"

namespace velmora::look {

using namespace korvel;

RectTransform& place(const std::string& name, Object& parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = makeUiObject(name, Handle<Object>(&parent), size);
    // Both anchors at one point keep the size fixed when the parent is resized, and make the
    // position an offset from that point.
    rect.setAnchors(anchor, anchor);
    rect.setAnchoredPosition(position);
    return rect;
}

Image& dim(Object& root, const char* name) {
    RectTransform& rect = makeUiObject(name, Handle<Object>(&root));
    rect.stretch();
    Image& veil = rect.object().add<Image>();
    // The navy constant is opaque, so its channels are taken apart to give the veil its own
    // opacity.
    veil.setColor(Color(kNavy.r, kNavy.g, kNavy.b, 0.62f));
    return veil;
}

Image& card(Object& parent, glm::vec2 position, glm::vec2 size) {
    RectTransform& rect = place("Card", parent, {0.5f, 0.5f}, position, size);
    Image& image = rect.object().add<Image>();
    image.setColor(kCard);
    image.setCornerRadius(44);
    return image;
}

Text& label(Object& parent, const std::string& name, const std::string& text, float size, Color color,
            glm::vec2 position, glm::vec2 box, bool outline) {
    RectTransform& rect = place(name, parent, {0.5f, 0.5f}, position, box);
    Text& made = rect.object().add<Text>();
    made.setText(text);
    made.setFontSize(size);
    made.setColor(color);
    made.setAlignment(TextAnchor::MiddleCenter);
    made.setWrap(true);
    made.setShrinkToFit(true);
    // Words over pictures and buttons get the navy outline; words on the card are navy themselves and read best
    // without one.
    made.setOutlineColor(kNavy);
    made.setOutlineWidth(outline ? 4.0f : 0.0f);
    return made;
}

Text& title(Object& parent, const std::string& name, const std::string& text, glm::vec2 position, glm::vec2 box) {
    Text& made = label(parent, name, text, 58, kNavy, position, box);
    // label() switches wrapping on; turning it off here while shrinking stays on keeps a long
    // heading on one line.
    made.setWrap(false);
    return made;
}

Button& button(Object& parent, const std::string& name, const std::string& text, Color color, glm::vec2 position,
               glm::vec2 size, float fontSize) {
    RectTransform& rect = place(name, parent, {0.5f, 0.5f}, position, size);
    Image& face = rect.object().add<Image>();
    face.setColor(color);
    // The radius follows the shorter side, so buttons of different shapes look alike: 38.4 for 420
    // by 120, about 30.7 for a 96 square.
    face.setCornerRadius(std::min(size.x, size.y) * 0.32f);
    Button& made = rect.object().add<Button>();
    made.setLipHeight(10);
    made.setLipShade(0.7f);
    // The label's box is 24 narrower and 12 lower than the face, 396 by 108 on a 420 by 120
    // button. An empty text adds no child at all.
    if (!text.empty()) label(rect.object(), "Label", text, fontSize, Color(1), {0, 2}, size - glm::vec2(24, 12), true);
    return made;
}

} // namespace velmora::look
