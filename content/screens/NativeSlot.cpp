/*
 * Lays out a native ad card in code: the picture on the left, and a column on the right with icon
 * and name, body text and the install button. The outer object carries the AdsNativeWrapper with
 * its placement and layer. The inner view carries the AdsNativeObject, which is given each widget
 * to fill. All positions derive from the requested size, and the view starts hidden.
 */
#include "content/screens/NativeSlot.h"

#include "content/screens/ScreenArt.h"
#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "sdk/ads/core/native/AdsNativeObject.h"

namespace velmora::screens {

using namespace korvel;

namespace {

constexpr float kPad = 18;
/// How much of the card's width the picture takes.
constexpr float kPictureShare = 0.55f;
constexpr float kEdge = 8;
/// The promotion pictures of a horizontal slot are 556 x 256.
constexpr float kPictureAspect = 556.0f / 256.0f;

} // namespace

// The body text gets what the fixed parts leave, size.y - 192, so a slot must be taller than that.
// The name's width, 0.45 * size.x - 124, needs a slot wider than about 276.
AdsNativeWrapper& nativeSlot(Handle<Object> parent, E_PlacementNative placement, glm::vec2 size, glm::vec2 at,
                             int layer) {
    // The view wires its buttons when it is created, so nothing wakes before they are set.
    World::BuildScope scope;
    RectTransform& slotRect = place("NativeSlot", parent, size, {0.5f, 0.5f}, at);
    auto& slot = slotRect.object().add<AdsNativeWrapper>();
    slot.placement = placement;
    slot.layerObject = layer;
    slot.AdOrientation = MyAdNativeOrient::Horizontal;

    RectTransform& viewRect = stretched("adNativeObject", slotRect.object());
    const Handle<Object> view = viewRect.object();
    auto& ad = view->add<AdsNativeObject>();
    // A darker plate of the same size, moved down by kEdge. The face is created after it and
    // covers the rest, leaving an 8-unit strip visible as the card's lower edge.
    shape(place("Edge", view, size, {0.5f, 0.5f}, {0, -kEdge}), color::kCard * glm::vec4(0.78f, 0.78f, 0.78f, 1), 32)
        .setRaycastTarget(false);
    shape(stretched("Face", view), color::kCard, 32).setRaycastTarget(false);

    const float pictureWidth = size.x * kPictureShare;
    const float pictureHeight = pictureWidth / kPictureAspect;
    RectTransform& picture =
        place("contentImg", view, {pictureWidth, pictureHeight}, {0, 0.5f}, {kPad + pictureWidth / 2, 0});
    ad.contentImg = &picture.object().add<Image>();
    ad.contentImg->setCornerRadius(18);
    ad.contentImg->setRaycastTarget(false);

    // On the picture's upper-left corner.
    const glm::vec2 tagSize{58, 34};
    // Anchored to the card's top-left corner, so y runs negative downwards. The picture is centred
    // vertically, so its top lies (size.y - pictureHeight) / 2 below the card's top, and the tag
    // sits 8 inside the picture from there.
    RectTransform& tag = place("AdTag", view, tagSize, {0, 1},
                               {kPad + 8 + tagSize.x / 2, -(size.y - pictureHeight) / 2 - 8 - tagSize.y / 2});
    shape(tag, color::kOffer, 10).setRaycastTarget(false);
    label("Text", tag.object(), "AD", 24, tagSize);

    // columnLeft counts from the card's left edge, columnCentre from its middle, since the texts
    // and the button are centred horizontally. For a width of 600 the picture is 330 wide, the
    // column starts at 368, is 214 wide and has its centre at 368 + 107 - 300 = 175.
    const float columnLeft = kPad + pictureWidth + 20;
    const float columnWidth = size.x - columnLeft - kPad;
    const float columnCentre = columnLeft + columnWidth / 2 - size.x / 2;
    const float iconSize = 56;
    RectTransform& iconRect =
        place("iconImg", view, {iconSize, iconSize}, {0, 1}, {columnLeft + iconSize / 2, -kPad - iconSize / 2});
    ad.iconImg = &iconRect.object().add<Image>();
    ad.iconImg->setCornerRadius(14);
    ad.iconImg->setRaycastTarget(false);

    const float nameWidth = columnWidth - iconSize - 12;
    Text& headline = label("headlineTxt", view, "", 28, {nameWidth, iconSize},
                           {columnCentre + (iconSize + 12) / 2, size.y / 2 - kPad - iconSize / 2}, Ink::OnCard);
    headline.setAlignment(TextAnchor::MiddleLeft);
    headline.setShrinkToFit(true);
    ad.headlineTxt = &headline;

    const float buttonHeight = 88;
    // Both limits count from the card's centre, with 6 of air to the icon and to the button. At a
    // height of 300 they are 70 and -38, giving a text box 108 high centred at 16.
    const float bodyTop = size.y / 2 - kPad - iconSize - 6;
    const float bodyBottom = -size.y / 2 + kPad + buttonHeight + 6;
    Text& body = label("bodyTxt", view, "", 22, {columnWidth, bodyTop - bodyBottom},
                       {columnCentre, (bodyTop + bodyBottom) / 2}, Ink::OnCard);
    body.setAlignment(TextAnchor::MiddleLeft);
    body.setWrap(true);
    body.setShrinkToFit(true);
    ad.bodyTxt = &body;

    // A network native takes taps anywhere on the card; a promoted game only on its call to action, above it.
    RectTransform& area = stretched("boxCollider", view);
    area.object().add<Image>().setAlpha(0);
    ad.boxCollider = &area.object().add<Button>();

    Button& install = fatButton("btntGame", view, {columnWidth, buttonHeight}, {0.5f, 0},
                                {columnCentre, kPad + buttonHeight / 2}, color::kGo, "", "INSTALL");
    ad.btntGame = &install;
    // Found by name, so this depends on fatButton calling its text child "Caption".
    ad.callActionTxt = install.object().findDescendant("Caption")->get<Text>();

    slot.adNativeObject = &ad;
    // Only the view is hidden; the slot object with the wrapper stays active.
    view->setActive(false);
    return slot;
}

} // namespace velmora::screens
