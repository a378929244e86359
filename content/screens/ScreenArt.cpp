/*
 * Builds UI objects in layers: place makes a sized, anchored rectangle, and shape, iconImage and
 * label put a picture or text on it. Cards, fat buttons and badges are combinations of these
 * calls. Later siblings are drawn over earlier ones, so the order of the calls decides what covers
 * what. No state is kept here between calls; refitFatButton finds a button's old parts again by
 * their child names.
 */
#include "content/screens/ScreenArt.h"

#include "platform/io/Assets.h"
#include "platform/io/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr glm::vec2 kIconPixels{128, 128};
constexpr float kCardEdge = 8;

// Uses the root of the running Assets service, or a folder beside the program's own when no
// service is set.
std::filesystem::path assetsRoot() {
    if (const Assets* assets = Services::current().assets) return assets->root();
    return Assets::programFolder() / ".." / "assets";
}

Color darker(Color color, float shade) {
    return {color.r * shade, color.g * shade, color.b * shade, color.a};
}

} // namespace

SpritePtr icon(std::string_view name) {
    return picture(name, kIconPixels);
}

SpritePtr picture(std::string_view name, glm::vec2 pixels) {
    // The name comes without folder or extension: "coin" gives ui/coin.svg under the root.
    const auto path = assetsRoot() / "ui" / (std::string(name) + ".svg");
    // Normalising removes the ".." of the fallback root by text alone, without looking at the
    // disk.
    return Sprite::fromFile(path.lexically_normal().string(), pixels);
}

RectTransform& place(std::string name, Handle<Object> parent, glm::vec2 size, glm::vec2 anchor, glm::vec2 at) {
    RectTransform& rect = makeUiObject(std::move(name), parent, size);
    // Both anchors are the same point, so size is the real size and does not grow with the parent.
    rect.setAnchors(anchor, anchor);
    rect.setAnchoredPosition(at);
    return rect;
}

RectTransform& stretched(std::string name, Handle<Object> parent) {
    RectTransform& rect = makeUiObject(std::move(name), parent);
    rect.stretch();
    return rect;
}

// Adds a new Image on each call, so call it once per object; to recolour later, change the Image
// it returned.
Image& shape(RectTransform& rect, Color color, float radius) {
    auto& image = rect.object().add<Image>();
    image.setColor(color);
    image.setCornerRadius(radius);
    return image;
}

Image& dim(Handle<Object> parent) {
    return shape(stretched("Dim", parent), color::kDim, 0);
}

RectTransform& card(std::string name, Handle<Object> parent, glm::vec2 size, glm::vec2 at) {
    // The edge is made first so that the face covers it, leaving a strip of 8 units below: a card
    // at y 40 has its edge at y 32. It must also come before the face because the face's line
    // moves name away.
    RectTransform& edge = place(name + "Edge", parent, size, {0.5f, 0.5f}, at - glm::vec2(0, kCardEdge));
    shape(edge, darker(color::kCard, 0.78f), 36).setRaycastTarget(false);
    RectTransform& face = place(std::move(name), parent, size, {0.5f, 0.5f}, at);
    shape(face, color::kCard, 36);
    return face;
}

Image& iconImage(std::string name, Handle<Object> parent, std::string_view iconName, float size, glm::vec2 at) {
    RectTransform& rect = place(std::move(name), parent, {size, size}, {0.5f, 0.5f}, at);
    auto& image = rect.object().add<Image>();
    image.setSprite(icon(iconName));
    // An icon takes no raycasts, so a press on it goes to the button that it decorates.
    image.setRaycastTarget(false);
    return image;
}

Text& label(std::string name, Handle<Object> parent, std::string text, float fontSize, glm::vec2 size, glm::vec2 at,
            Ink ink) {
    RectTransform& rect = place(std::move(name), parent, size, {0.5f, 0.5f}, at);
    auto& shown = rect.object().add<Text>();
    shown.setText(std::move(text));
    shown.setFontSize(fontSize);
    shown.setWrap(false);
    if (ink == Ink::OnCard) {
        shown.setColor(color::kNavy);
        shown.setOutlineWidth(0);
    } else {
        // Large text gets the wider outline: size 41 has 5, size 40 still has 3. The colour stays
        // the Text's own default.
        shown.setOutlineWidth(fontSize > 40 ? 5 : 3);
    }
    return shown;
}

namespace {

/// The icon and caption of a fat button of that size: over each other on a squarish one, side by side on a long one.
void dressFatButton(Handle<Object> self, glm::vec2 size, std::string_view iconName, std::string caption) {
    // Up to 1.6 times as wide as high counts as squarish: 100 by 100 is stacked, while 220 by 110
    // is past the limit of 176 and goes side by side.
    const bool square = size.x < size.y * 1.6f;
    if (square) {
        // Without a caption the icon grows and stays centred; with one it shrinks and moves up a
        // tenth of the height to make room.
        const float iconSize = size.y * (caption.empty() ? 0.72f : 0.56f);
        if (!iconName.empty()) iconImage("Icon", self, iconName, iconSize, {0, caption.empty() ? 0 : size.y * 0.1f});
        if (!caption.empty())
            label("Caption", self, std::move(caption), size.y * 0.2f, {size.x, size.y * 0.3f}, {0, -size.y * 0.33f});
        return;
    }
    const float iconSize = size.y * 0.66f;
    // The left edge of the space still free, measured from the button's middle. For 400 by 110 it
    // starts at -178; an icon of 72.6 and a gap of 11 move it to -94.4.
    float textLeft = -size.x / 2 + size.y * 0.2f;
    if (!iconName.empty()) {
        iconImage("Icon", self, iconName, iconSize, {-size.x / 2 + size.y * 0.2f + iconSize / 2, 0});
        textLeft += iconSize + size.y * 0.1f;
    }
    if (!caption.empty()) {
        // The caption takes what is left up to the right margin: 200 + 94.4 - 22 = 272.4 wide,
        // centred at 41.8. The 1.6 limit keeps this positive, at least 0.44 of the height even
        // with an icon.
        const float width = size.x / 2 - textLeft - size.y * 0.2f;
        label("Caption", self, std::move(caption), size.y * 0.4f, {width, size.y * 0.7f}, {textLeft + width / 2, 0});
    }
}

} // namespace

Button& fatButton(std::string name, Handle<Object> parent, glm::vec2 size, glm::vec2 anchor, glm::vec2 at, Color face,
                  std::string_view iconName, std::string caption) {
    RectTransform& rect = place(std::move(name), parent, size, anchor, at);
    shape(rect, face, std::min(size.x, size.y) * 0.3f);
    auto& button = rect.object().add<Button>();
    button.setLipHeight(kButtonLip);
    button.setLipShade(0.68f);
    dressFatButton(rect.object(), size, iconName, std::move(caption));
    return button;
}

void refitFatButton(Button& button, glm::vec2 size, glm::vec2 at, Color face, std::string_view iconName,
                    std::string caption) {
    // The anchor is not touched, so the new position is still measured from the anchor that
    // fatButton was given.
    RectTransform& rect = RectTransform::of(button.object());
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    if (auto* image = button.object().get<Image>()) {
        image->setColor(face);
        // The same share of the shorter side as in fatButton; change both together.
        image->setCornerRadius(std::min(size.x, size.y) * 0.3f);
    }
    // Only the parts that dressFatButton makes are removed; they are replaced by new objects, so a
    // reference to the old caption must not be used after this.
    for (const char* part : {"Icon", "Caption"})
        if (const Handle<Object> old = button.object().findChild(part)) Object::destroy(old);
    dressFatButton(button.object(), size, iconName, std::move(caption));
}

void videoBadge(Handle<Object> button) {
    RectTransform& badge = place("VideoBadge", button, {54, 54}, {0, 1}, {4, -4});
    // A radius of half the side makes the square a circle.
    shape(badge, color::kDanger, 27).setRaycastTarget(false);
    iconImage("Icon", badge.object(), "video", 40);
}

Handle<Object> noticeBadge(Handle<Object> button, std::string name) {
    RectTransform& badge = place(std::move(name), button, {40, 40}, {1, 1}, {-4, -4});
    shape(badge, color::kDanger, 20).setRaycastTarget(false);
    label("Mark", badge.object(), "!", 30, {40, 40});
    return badge.object();
}

} // namespace velmora::screens
