/*
 * Builds test ads as UI objects: a full-screen ad or a banner gets its own canvas that is kept
 * across scenes, a creative painted to its size, and a close button that calls the owner back. A
 * click does not take the ad down; for a full-screen ad that is closeFullScreenTestAd's work.
 * Full-screen ads are also listed in openAds, and game time is held while that list has an entry.
 * Banners are not listed and leave time running.
 */
#include "platform/standins/TestAdOverlay.h"

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/standins/TestAdCreative.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiScreen.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvel {

namespace {

constexpr Color kNavy{0.118f, 0.157f, 0.314f, 1};
constexpr Color kShade{0.118f, 0.157f, 0.314f, 0.72f};
constexpr Color kClose{0.941f, 0.282f, 0.306f, 1};
constexpr Color kTagBack{1, 1, 1, 0.92f};
constexpr int kFullScreenOrder = 1000;
constexpr int kBannerOrder = 900;
constexpr float kCloseSide = 88;
constexpr float kCloseMargin = 28;
constexpr glm::vec2 kBannerSize{720, 110};

std::vector<Handle<Object>>& openAds() {
    static std::vector<Handle<Object>> ads;
    return ads;
}

// Run after every change to the list. Handles whose ad is gone are dropped first, or an ad
// destroyed elsewhere would keep the game's time held.
void holdWhileOpen() {
    auto& ads = openAds();
    std::erase_if(ads, [](const Handle<Object>& ad) { return !ad; });
    Time::setHeld(!ads.empty());
}

Text& words(RectTransform& rect, const std::string& text, float fontSize, Color color) {
    auto& label = rect.object().add<Text>();
    label.setText(text);
    label.setFontSize(fontSize);
    label.setColor(color);
    label.setWrap(false);
    // White words on a button keep the game's navy outline; navy words on a light pill have none.
    label.setOutlineWidth(color == kNavy ? 0.0f : 3.0f);
    return label;
}

Image& pill(const char* name, Handle<Object> parent, glm::vec2 size, Color color) {
    RectTransform& rect = makeUiObject(name, parent, size);
    Image& back = rect.object().add<Image>();
    back.setColor(color);
    back.setCornerRadius(size.y / 2);
    return back;
}

} // namespace

// Paints the creative in pixels and lays it out in canvas units, so sizes are multiplied by the
// scale on the way in and the tag's box is divided by it on the way out.
void showTestAdCreative(RectTransform& rect, const TestAdLook& look, glm::vec2 size, float rightInset) {
    // At the screen's own pixels: sharp, and no more to paint than shows.
    const float scale = std::max(0.25f, UiScreen::current().scale());
    TestAdSpec spec;
    // At scale 0.5 the 720 by 110 banner is painted as 360 by 55 pixels.
    spec.width = static_cast<int>(std::lround(size.x * scale));
    spec.height = static_cast<int>(std::lround(size.y * scale));
    spec.rightInset = rightInset * scale;
    TestAdCreative creative = paintTestAdCreative(look, spec);
    auto bitmap = std::make_shared<UiBitmap>();
    bitmap->width = creative.image.width;
    bitmap->height = creative.image.height;
    bitmap->pixels = std::move(creative.image.pixels);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture.bitmap = std::move(bitmap);
    sprite->pixelSize = {spec.width, spec.height};
    rect.object().add<Image>().setSprite(std::move(sprite));

    // The mark: navy words on a white pill as wide as they are, where the creative left room.
    const PixelBox box = creative.tag;
    const glm::vec2 boxSize = glm::vec2(box.width, box.height) / scale;
    Image& back = pill("Tag", Handle<Object>(&rect.object()), boxSize, kTagBack);
    back.setRaycastTarget(false);
    auto& backRect = *back.object().get<RectTransform>();
    backRect.setAnchors({0, 1}, {0, 1});
    // The box counts down from the top left, while anchored positions count up, hence the minus.
    // In that banner the box starts at y 33 and is 16.5 pixels high, so the pill's centre lands at
    // -41.25 / 0.5 = -82.5 units.
    backRect.setAnchoredPosition(glm::vec2(box.x + box.width / 2, -(box.y + box.height / 2)) / scale);
    RectTransform& label = makeUiObject("Words", Handle<Object>(&back.object()), boxSize);
    Text& mark = words(label, testAdTag(look), boxSize.y * 0.62f, kNavy);
    mark.setRaycastTarget(false);
    // The pill shrinks to its words plus one height for the round ends, but never outgrows the
    // room left for it. Words 200 wide on a pill 33 high give 233.
    const float wide = std::min(boxSize.x, mark.preferredSize().x + boxSize.y);
    backRect.setSizeDelta({wide, boxSize.y});
    label.setSizeDelta({wide - boxSize.y * 0.5f, boxSize.y});
}

namespace {

/// A round red close button with a white cross.
Button& closeButton(const std::string& name, Handle<Object> parent) {
    Image& face = pill(name.c_str(), parent, {kCloseSide, kCloseSide}, kClose);
    RectTransform& cross = makeUiObject("Label", Handle<Object>(&face.object()), {kCloseSide, kCloseSide});
    cross.setAnchoredPosition({0, 4});
    words(cross, "×", 72, {1, 1, 1, 1}).setRaycastTarget(false);
    Button& button = face.object().add<Button>();
    button.setLipHeight(6);
    button.setLipShade(0.7f);
    return button;
}

/// Once the ad has played, its close button becomes the patient player's answer and a rewarded ad says it has
/// paid; the countdown runs on unscaled time, since the game's time stands still under the ad.
struct PlayClock final : Component {
    Handle<Object> close;
    Handle<Object> reward;
    // The unscaled time at which the ad has played to its end.
    double at = 0;
    // The number last written to the reward label, so the text is set only when it changes: -1
    // before the first, 0 once "Reward earned" stands.
    int shownSeconds = -1;
    void onUpdate() override {
        const double left = at - Time::unscaledTime();
        if (left <= 0) {
            // Only the name changes, and only once; the button looks and acts as before.
            if (close && close->name() != kPatientAnswer) close->setName(std::string(kPatientAnswer));
            if (reward && shownSeconds != 0) {
                reward->get<Text>()->setText("Reward earned");
                shownSeconds = 0;
            }
            return;
        }
        // Rounded up, so 4.2 seconds left reads 5 and 0.3 reads 1. Zero cannot come up here, which
        // leaves it free to mark the paid state.
        const int seconds = static_cast<int>(std::ceil(left));
        if (reward && seconds != shownSeconds) {
            reward->get<Text>()->setText(fmt::format("Reward in {} s", seconds));
            shownSeconds = seconds;
        }
    }
};

} // namespace

Button& layFullScreenTestAd(Object& root, const TestAdLook& look, const std::string& closeName) {
    const glm::vec2 screen = UiScreen::current().canvasSize();
    // The creative takes every touch, so nothing under the ad can be pressed.
    RectTransform& face = makeUiObject("Creative", Handle<Object>(&root), screen);
    face.stretch();
    showTestAdCreative(face, look, screen, 0);
    Button& close = closeButton(closeName, Handle<Object>(&face.object()));
    auto& rect = *close.object().get<RectTransform>();
    rect.setAnchors({1, 1}, {1, 1});
    // Half the side plus the margin, 44 + 28 = 72, puts the button's edges 28 units from the top
    // and right of the screen.
    rect.setAnchoredPosition({-(kCloseMargin + kCloseSide / 2), -(kCloseMargin + kCloseSide / 2)});
    return close;
}

Handle<Object> openFullScreenTestAd(const TestAdCard& card, const Tracked& owner, std::function<void(bool)> onClose) {
    auto root = Object::create(std::string(kTestAdName));
    keepAcrossScenes(*root);
    root->add<Canvas>().setSortingOrder(kFullScreenOrder);
    Button& close = layFullScreenTestAd(*root, {card.network, card.placement}, "CloseAd");
    auto& clock = root->add<PlayClock>();
    clock.close = &close.object();
    clock.at = Time::unscaledTime() + card.playSeconds;
    if (card.rewarded) {
        Image& back = pill("Reward", close.object().parent(), {300, 64}, kShade);
        auto& rect = *back.object().get<RectTransform>();
        rect.setAnchors({0, 1}, {0, 1});
        // Half the pill's width of 300 plus the margin puts its left edge 28 units in, with its
        // centre level with the close button's.
        rect.setAnchoredPosition({kCloseMargin + 150, -(kCloseMargin + kCloseSide / 2)});
        RectTransform& label = makeUiObject("Words", Handle<Object>(&back.object()), {280, 64});
        words(label, "", 32, {1, 1, 1, 1});
        clock.reward = &label.object();
    }
    // Run once by hand, after the clock's fields are set, so the label has its words from the
    // start and an ad with no play time has its patient name at once.
    clock.onUpdate();
    // One control: it closes at once while the ad plays, and as the patient player's answer once it has played.
    const Owner alive(owner);
    const double playedAt = clock.at;
    // The time is compared at the click rather than read from the button's name, and the callback
    // gets true once the ad has played. With the owner gone, a click does nothing.
    close.onClick.subscribe(root.get(), [alive, onClose, playedAt] {
        if (alive.alive()) onClose(Time::unscaledTime() >= playedAt);
    });
    openAds().push_back(root);
    holdWhileOpen();
    return root;
}

void closeFullScreenTestAd(Handle<Object> ad) {
    if (!ad) return;
    // Taken off the list by hand before the time is worked out again, so the hold does not depend
    // on how soon the destroyed ad's handle turns empty.
    std::erase(openAds(), ad);
    Object::destroy(ad);
    holdWhileOpen();
}

int openFullScreenTestAds() {
    auto& ads = openAds();
    // Counts live handles without pruning, since an ad destroyed elsewhere may still be listed.
    return static_cast<int>(std::count_if(ads.begin(), ads.end(), [](const Handle<Object>& ad) { return ad.valid(); }));
}

Handle<Object> drawTestBanner(const std::string& network, const std::string& placement, bool top, const Tracked& owner,
                              std::function<void()> onClose) {
    auto root = Object::create(std::string(kTestBannerName));
    keepAcrossScenes(*root);
    root->add<Canvas>().setSortingOrder(kBannerOrder);
    RectTransform& strip = makeUiObject("Strip", root, kBannerSize);
    // The anchor and the pivot share this edge, so the strip lies against the top or bottom of the
    // screen and extends inwards.
    const float edge = top ? 1.0f : 0.0f;
    strip.setAnchors({0.5f, edge}, {0.5f, edge});
    strip.setPivot({0.5f, edge});
    // Without a callback there is no button and the creative uses the full width. With one, 88 +
    // 16 = 104 units stay free.
    const float closeRoom = onClose ? kCloseSide + 16 : 0;
    showTestAdCreative(strip, {network, placement}, kBannerSize, closeRoom);
    if (onClose) {
        auto& close = closeButton("CloseNativeAd", Handle<Object>(&strip.object()));
        // Measured from the strip's middle: 360 - 8 - 44 = 308, so the button ends 8 units before
        // the right edge and has 8 more to its left within the free room.
        close.object().get<RectTransform>()->setAnchoredPosition({kBannerSize.x / 2 - 8 - kCloseSide / 2, 0});
        const Owner alive(owner);
        close.onClick.subscribe(root.get(), [alive, onClose] {
            if (alive.alive()) onClose();
        });
    }
    return root;
}

} // namespace korvel
