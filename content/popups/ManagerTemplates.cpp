// The screen and popup managers, the own-promotion popups and the cross-promotion tiles.
#include "content/popups/PopupLook.h"
#include "content/popups/PopupTemplates.h"
#include "game/run/AudioManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "sdk/ui/popups/PopupRateCtl.h"
#include "sdk/ui/promo/MyOpenAds.h"
#include "sdk/ui/promo/WrapperBtOtherGame.h"
#include "sdk/ui/screens/Singletons.h"

namespace velmora {

// PopupTemplates.h declares only registerPopupTemplates, so these two are declared by hand. They
// must stay outside the unnamed namespace below, or they would name different functions that have
// no definition.
void registerFirstRunTemplates();
void registerCommonPopupTemplates();

namespace {

using namespace korvel;
using namespace velmora::look;

// Popups get the higher sorting order, to lie over the screens; a new canvas meant to go between
// them has the values 111 to 119.
constexpr int kScreenCanvasOrder = 110;
constexpr int kPopupCanvasOrder = 120;

const UiClip kPopIn{"PopIn", 0.25f, UiClip::Kind::PopIn};
const UiClip kPopOut{"PopOut", 0.2f, UiClip::Kind::PopOut};

// Adds a child that fills its parent and returns the object, not its rectangle, because callers go
// on to add components or children to it.
Object& stretchedChild(Object& parent, const char* name) {
    RectTransform& rect = makeUiObject(name, Handle<Object>(&parent));
    rect.stretch();
    return rect.object();
}

void buildScreenManager(Object& root) {
    auto& canvas = root.add<Canvas>();
    canvas.setSortingOrder(kScreenCanvasOrder);
    Object& screens = stretchedChild(root, "Screens");
    auto& manager = root.add<ScreenManager>();
    manager.canvas = &canvas;
    manager.parent = Handle<Object>(&screens);
    // This path must be the one that registerPopupTemplates gives to buildTmpScreen; the two
    // strings are not tied by a constant.
    manager.addPrefab<TmpScreen>("Prefabs/TmpScreen");
}

void buildPopupManager(Object& root) {
    auto& canvas = root.add<Canvas>();
    canvas.setSortingOrder(kPopupCanvasOrder);
    Object& popups = stretchedChild(root, "Popups");
    // The veil is a child of the same object that serves as the popups' parent, so it shares their
    // canvas. It starts switched off, since it would otherwise darken the game and take its taps
    // with no popup open.
    Image& veil = dim(popups, "Transparent");
    veil.object().setActive(false);
    auto& manager = root.add<PopupManager>();
    manager.canvas = &canvas;
    manager.parent = Handle<Object>(&popups);
    manager.transparent = Handle<Object>(&veil.object());
    manager.addPrefab<MyOpenAdsStaticCtrl>("Popup/MyOpenAdsStatic");
}

// A bare screen: it fills its parent and draws nothing of its own.
void buildTmpScreen(Object& root) {
    RectTransform::of(root).stretch();
    root.add<TmpScreen>();
}

/// A full-screen picture with a link and a close button that wakes after 3 s.
void buildMyOpenAdsStatic(Object& root) {
    // No veil is made here, unlike in buildPopupMyOpenAds: the popup manager that lists this
    // prefab carries one of its own.
    RectTransform::of(root).stretch();
    Object& panel = card(root, {0, 0}, {640, 1080}).object();
    // The picture sits 75 above the centre and spans -355 to 505. That leaves room on the card for
    // the play button, whose top edge is at -415.
    RectTransform& picture = place("imgBg", panel, {0.5f, 0.5f}, {0, 75}, {600, 860});
    Image& bg = picture.object().add<Image>();
    bg.setColor(kCalm);
    bg.setCornerRadius(30);
    label(picture.object(), "Name", "🎮 More fun games!", 60, Color(1), {0, 0}, {560, 200}, true);
    // The whole picture is a button too, and leads to the same onClickAds as the play button below
    // it.
    Button& open = picture.object().add<Button>();
    Button& play = button(panel, "btnPlayPromo", "▶  Play now", kGo, {0, -470}, {420, 110}, 50);
    Button& close = button(panel, "btCclose", "X", kDanger, {290, 510}, {96, 96}, 44);
    auto& anim = root.add<UiAnimation>();
    (void)anim;
    auto& popup = root.add<MyOpenAdsStaticCtrl>();
    popup.showAnimationClip = kPopIn;
    popup.hideAnimationClip = kPopOut;
    popup.imgBg = &bg;
    popup.btCclose = Handle<Object>(&close.object());
    // The callbacks run long after this function has returned, so they capture a handle by value
    // and not the local reference.
    Handle<MyOpenAdsStaticCtrl> target(popup);
    open.onClick.subscribe(popup, [target] { target->onClickAds(); });
    play.onClick.subscribe(popup, [target] { target->onClickAds(); });
    close.onClick.subscribe(popup, [target] { target->OnCloseClick(); });
}

void buildPopupMyOpenAds(Object& root) {
    RectTransform::of(root).stretch();
    dim(root);
    Object& panel = card(root, {0, 0}, {640, 1080}).object();
    // With no play button on this card the picture stays centred and takes 960 of the 1080 height;
    // tapping it is the one way to the link.
    RectTransform& picture = place("imgContent", panel, {0.5f, 0.5f}, {0, 0}, {600, 960});
    Image& content = picture.object().add<Image>();
    content.setColor(Color(1));
    content.setCornerRadius(30);
    Button& open = picture.object().add<Button>();
    Button& close = button(panel, "btClose", "X", kDanger, {290, 510}, {96, 96}, 44);
    auto& popup = root.add<PopupMyOpenAds>();
    popup.imgContent = &content;
    popup.btClose = &close;
    Handle<PopupMyOpenAds> target(popup);
    open.onClick.subscribe(popup, [target] { target->onclickAds(); });
    close.onClick.subscribe(popup, [target] { target->onClickClose(); });
}

/// A tile: a rounded frame whose first child holds the icon.
void buildPromoTile(Object& root) {
    // The button and the frame sit on the root, so the whole 160 by 160 tile can be tapped.
    // Builders that reuse the tile may resize the root, and the stretched face and icon follow.
    RectTransform& rect = RectTransform::of(root);
    rect.setSizeDelta({160, 160});
    Image& frame = root.add<Image>();
    frame.setColor(Color(1));
    frame.setCornerRadius(36);
    Button& tap = root.add<Button>();
    tap.setLipHeight(8);
    Object& face = stretchedChild(root, "Face");
    Object& iconHolder = stretchedChild(face, "Icon");
    Image& icon = iconHolder.add<Image>();
    icon.setCornerRadius(28);
    // The icon covers the frame, so it must let taps through to the button on the root.
    icon.setRaycastTarget(false);
    auto& tile = root.add<PromoGame>();
    tile.uiBt = &tap;
    tile.uiImg = &icon;
}

// The holder gets a tile made from the shared template, shrunk from 160 to 124 to leave a margin
// of 3 on each side. The tile template must be registered before this runs.
void buildBtOtherGame(Object& root) {
    RectTransform::of(root).setSizeDelta({130, 130});
    const Handle<Object> tileObject = Templates::instantiate("Prefabs/PromoGameTile", Handle<Object>(&root));
    tileObject->setName("btgameOther");
    RectTransform::of(*tileObject).setSizeDelta({124, 124});
    auto& wrapper = root.add<WrapperBtOtherGame>();
    // This relies on buildPromoTile putting PromoGame on the tile's root and not on a child.
    wrapper.gameOther = tileObject->get<PromoGame>();
}

// The row is 620 wide: three tiles of 160 with gaps of 30 take 540 and fit, while four would take
// 730.
void buildListOtherGame(Object& root) {
    RectTransform::of(root).setSizeDelta({620, 220});
    Object& row = stretchedChild(root, "Row");
    auto& layout = row.add<LayoutGroup>();
    layout.setKind(LayoutGroup::Kind::Row);
    layout.setSpacing(30);
    layout.setChildAlignment(TextAnchor::MiddleCenter);
    const Handle<Object> first = Templates::instantiate("Prefabs/PromoGameTile", Handle<Object>(&row));
    auto& list = root.add<ListOtherGame>();
    list.obList = Handle<Object>(&row);
    // The list's sample is a live tile that already stands in the row, not a template name.
    list.obPref = first->get<PromoGame>();
}

} // namespace

// Registers every template of the popups under the name by which it is asked for. Names used
// elsewhere in this code, such as Prefabs/PromoGameTile, must change in both places at once.
void registerPopupTemplates() {
    registerFirstRunTemplates();
    registerCommonPopupTemplates();
    Templates::add(std::string(ScreenManager::kTemplate), buildScreenManager);
    Templates::add(std::string(PopupManager::kTemplate), buildPopupManager);
    Templates::add("Prefabs/TmpScreen", buildTmpScreen);
    Templates::add("Popup/MyOpenAdsStatic", buildMyOpenAdsStatic);
    Templates::add("Popup/PopupMyOpenAds", buildPopupMyOpenAds);
    Templates::add("Prefabs/PromoGameTile", buildPromoTile);
    Templates::add("Prefabs/BtOtherGame", buildBtOtherGame);
    Templates::add("Prefabs/ListOtherGame", buildListOtherGame);
    // Routes the SDK's sounds to the game's AudioManager. The function captures nothing, so it
    // holds no reference to any scene object and can outlast a scene.
    SdkSound::play = [](const std::string& clip, float volume) { AudioManager::playOneShot(clip, volume); };
}

} // namespace velmora
