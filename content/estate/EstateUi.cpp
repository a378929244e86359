/*
 * Builds the estate screen's interface in code and stores the parts in the fields of
 * BuildingScreen and Item. buildEstateUi() comes first: it makes the main layer, the free upgrade
 * popup and the clouds. buildUpgradeCanvas() then adds the pay buttons of one item under the main
 * layer. registerEstateClouds() supplies the controller that the clouds load, so it belongs before
 * both. Parts that are shown on demand are built complete and left inactive.
 */
#include "content/estate/EstateUi.h"

#include "content/estate/ScreenAnchor.h"
#include "content/screens/ScreenArt.h"
#include "game/screens/estate/BuildingScreen.h"
#include "game/screens/estate/Item.h"
#include "game/screens/estate/UpGradeFreePopup.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllers.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/core.h>

namespace velmora::estate {

using namespace korvel;
using namespace velmora::screens;

namespace {

constexpr int kScreenOrder = 1;
// Higher than the screen's order, so the clouds are drawn over everything on it.
constexpr int kCloudOrder = 5;
/// The pay button stands up and to the right of its item, where the tutorial hand points.
constexpr glm::vec2 kPayBesideItem{173, 84};
constexpr glm::vec2 kPayButton{220, 96};
/// The hand's words sit below its finger, clear of what it points at.
constexpr glm::vec2 kHandWordsAt{30, -120};
constexpr glm::vec2 kTopLeft{0, 1};
constexpr glm::vec2 kBottomRight{1, 0};
constexpr float kCloudSeconds = 0.7f;
constexpr float kCloudCover = 560;

Handle<Object> screenCanvas(const char* name, Handle<Object> parent, int order) {
    Handle<Object> canvas = Object::create(name, parent);
    canvas->add<Canvas>().setSortingOrder(order);
    return canvas;
}

void buildPopup(BuildingScreen& screen, Handle<Object> canvas) {
    RectTransform& holder = stretched("UpgradeFree", canvas);
    dim(holder.object());
    RectTransform& panel = stretched("Popup", holder.object());
    card("Card", panel.object(), {560, 520}, {0, 0});
    label("Title", panel.object(), "FREE UPGRADE!", 58, {500, 80}, {0, 170}, Ink::OnCard);
    iconImage("Star", panel.object(), "star", 130, {0, 50});
    label("Text", panel.object(), "Watch a video to build\nthe next look for free", 32, {480, 100}, {0, -60},
          Ink::OnCard);
    auto& watch =
        fatButton("BtnADS", panel.object(), {300, 110}, {0.5f, 0.5f}, {0, -175}, color::kOffer, "video", "FREE");
    videoBadge(watch.object());
    auto& close =
        fatButton("BtnClose", panel.object(), {96, 96}, {0.5f, 0.5f}, {250, 230}, color::kDanger, "close", "");
    // The popup component sits on the holder, which also carries the dimming, so switching the
    // holder off hides all of it.
    auto& popup = holder.object().add<UpGradeFreePopup>();
    popup.BtnADS = watch;
    popup.BtnClose = close;
    popup.Popup = panel.object();
    holder.object().setActive(false);
    screen.UpgradeFree = holder.object();
}

// Two banks of cloud close from the sides over 0.7 s, or open outwards.
std::shared_ptr<AnimationClip> cloudClip(const char* name, bool closing) {
    auto clip = std::make_shared<AnimationClip>(name, kCloudSeconds, false);
    for (const auto& [path, side] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        // The side's sign mirrors the two banks. With a cover of 560 the left bank waits at -860
        // and closes to -280; the right one uses 860 and 280.
        const float open = side * (kCloudCover + 300);
        const float shut = side * kCloudCover / 2;
        auto setter = [](Object& bank, float x) {
            // Only x is animated; the bank's current y is read back and kept.
            auto& rect = RectTransform::of(bank);
            rect.setAnchoredPosition({x, rect.anchoredPosition().y});
        };
        clip->channel(path, "x", {{0, closing ? open : shut}, {kCloudSeconds, closing ? shut : open}}, setter);
    }
    return clip;
}

void buildClouds(BuildingScreen& screen, Handle<Object> parent) {
    // Outside the screen's own object: the screen shows the clouds as it is woken, before its children are.
    Handle<Object> canvas = screenCanvas("CloudCanvas", parent, kCloudOrder);
    // The Animator goes on this object, and its children must be named Left and Right, because the
    // clips address them by those paths.
    RectTransform& cover = stretched("CloudSTransition2", canvas);
    for (const auto& [name, side] : {std::pair{"Left", -1.0f}, std::pair{"Right", 1.0f}}) {
        // Each bank is 120 wider than its half. Closed, the left one spans -620 to 60 and the
        // right one -60 to 620, so they overlap in the middle and leave no slit.
        RectTransform& bank =
            place(name, cover.object(), {kCloudCover + 120, 1600}, {0.5f, 0.5f}, {side * kCloudCover / 2, 0});
        shape(bank, {1, 1, 1, 1}, 0).setRaycastTarget(false);
        for (int i = 0; i < 6; ++i) {
            const float y = -700 + 280.0f * static_cast<float>(i);
            // Puffs hang on the bank's inner edge, the right edge for the left bank, and are
            // pushed 30 further towards the middle, so the straight edge looks like cloud.
            RectTransform& puff =
                place("Puff", bank.object(), {360, 360}, {side < 0 ? 1.0f : 0.0f, 0.5f}, {side * -30, y});
            shape(puff, {1, 1, 1, 1}, 180).setRaycastTarget(false);
            RectTransform& shade =
                place("Shade", bank.object(), {300, 120}, {side < 0 ? 1.0f : 0.0f, 0.5f}, {side * -40, y - 150});
            shape(shade, {0.86f, 0.92f, 1, 1}, 60).setRaycastTarget(false);
        }
    }
    cover.object().add<Animator>(AnimatorControllers::load(kCloudsController));
    cover.object().setActive(false);
    screen.CloudSTransition2 = cover.object();
}

} // namespace

void registerEstateClouds() {
    AnimatorControllers::add(kCloudsController, [] {
        AnimatorController c;
        auto& base = c.layer("Base");
        base.state("CloudsTransitionOut", cloudClip("CloudsTransitionOut", false));
        base.state("CloudsTransitionIn", cloudClip("CloudsTransitionIn", true));
        return c;
    });
}

void buildEstateUi(BuildingScreen& screen) {
    Handle<Object> canvas = screenCanvas("EstateCanvas", screen.object(), kScreenOrder);
    RectTransform& root = stretched("buildingScreen", canvas);
    screen.buildingScreen = root.object();
    auto& back =
        fatButton("buttonBack", root.object(), {104, 104}, kTopLeft, {76, -200}, color::kCalm, "arrowright", "");
    // There is only a right arrow to load here, so it is turned half round to point back.
    if (auto icon = back.object().findChild("Icon")) icon->transform().setLocalEulerAngles({0, 0, 180});
    screen.buttonBack = back;
    screen.buttonUpgrade =
        &fatButton("buttonUpgrade", root.object(), {132, 132}, kBottomRight, {-90, 330}, color::kCalm, "hand", "VIEW");
    screen.buttonView =
        &fatButton("buttonView", root.object(), {132, 132}, kBottomRight, {-90, 330}, color::kGo, "star", "BUILD");
    // Both buttons occupy the same place in the corner, so only one should be active at a time;
    // the screen starts with buttonUpgrade.
    screen.buttonView->object().setActive(false);
    RectTransform& hand = place("HandTut", root.object(), {120, 120}, {0.5f, 0.5f}, {-67, -56});
    hand.object().add<Image>().setSprite(icon("hand"));
    // The hand and its words lie over the things they point at, so none of them may catch taps.
    hand.object().get<Image>()->setRaycastTarget(false);
    RectTransform& upright = place("Upright", hand.object(), {0, 0});
    RectTransform& bubble = place("Words", upright.object(), {290, 72}, {0.5f, 0.5f}, kHandWordsAt);
    shape(bubble, color::kCard, 36).setRaycastTarget(false);
    Text& words = label("Text", bubble.object(), "", 32, {266, 60}, {0, 0}, Ink::OnCard);
    words.setShrinkToFit(true);
    words.setRaycastTarget(false);
    screen.HandTutText = words;
    hand.object().setActive(false);
    screen.HandTut = hand;
    root.object().setActive(false);
    // The popup goes on the canvas beside the root, not under it, so hiding the root does not hide
    // the popup.
    buildPopup(screen, canvas);
    buildClouds(screen, screen.object().parent());
    // The clouds' canvas goes first, so it is awake when the screen asks for the clouds.
    screen.CloudSTransition2->parent()->setAsFirstSibling();
}

// Call after buildEstateUi(), which sets buildingScreen. Without that object the function returns
// and leaves the item's fields as they were.
void buildUpgradeCanvas(BuildingScreen& screen, Item& item, Handle<Camera> camera, Handle<Object> anchor) {
    auto* root = screen.buildingScreen.tryGet();
    if (!root) return;
    RectTransform& panel = place(fmt::format("CanvasUI{}", item.id), *root, kPayButton, {0, 0}, {0, 0});
    auto& follow = panel.object().add<ScreenAnchor>();
    follow.camera = camera;
    follow.target = anchor;
    // Shifts the panel from the anchor's position so that the buttons stand beside the item and do
    // not cover it.
    follow.offset = kPayBesideItem;
    auto& pay = fatButton(fmt::format("buttonUpgrade_{}", item.id), panel.object(), kPayButton, {0.5f, 0.5f}, {0, 0},
                          color::kGo, "coin", "0");
    item.buttonUpgrade = pay;
    item.Money = pay.object();
    // The price text is the caption inside the button; if there is no such child, textPrice is
    // left unset here.
    if (auto caption = pay.object().findChild("Caption")) item.textPrice = caption->get<Text>();
    auto& free = fatButton(fmt::format("buttonUpgradeFree_{}", item.id), panel.object(), kPayButton, {0.5f, 0.5f},
                           {0, 0}, color::kOffer, "video", "FREE");
    videoBadge(free.object());
    item.buttonUpgradeFree = free;
    item.Ads = free.object();
    // The paid and free buttons have the same size and place, so the free one starts hidden.
    free.object().setActive(false);
    // At zero scale the panel is invisible although its object stays active; it has to be scaled
    // up to appear.
    panel.transform().setLocalScale(glm::vec3(0));
    item.CanvasUI = panel.object();
}

} // namespace velmora::estate
