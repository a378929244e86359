#include "platform/standins/TestAdOverlay.h"

#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "platform/standins/OverlayAnswer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace korvel {

namespace {

constexpr Color kCard{1.0f, 0.973f, 0.925f, 1};
constexpr Color kOffer{1.0f, 0.541f, 0.169f, 1};
constexpr Color kNavy{0.118f, 0.157f, 0.314f, 1};
constexpr Color kDim{0.118f, 0.157f, 0.314f, 0.85f};
constexpr Color kClose{0.941f, 0.282f, 0.306f, 1};
constexpr int kFullScreenOrder = 1000;
constexpr int kBannerOrder = 900;

std::vector<Handle<Object>>& openAds() {
    static std::vector<Handle<Object>> ads;
    return ads;
}

void holdWhileOpen() {
    auto& ads = openAds();
    std::erase_if(ads, [](const Handle<Object>& ad) { return !ad; });
    Time::setHeld(!ads.empty());
}

RectTransform& label(const char* name, Handle<Object> parent, const std::string& text, glm::vec2 size, glm::vec2 at,
                     float fontSize, Color color) {
    RectTransform& rect = makeUiObject(name, parent, size);
    rect.setAnchoredPosition(at);
    auto& words = rect.object().add<Text>();
    words.setText(text);
    words.setFontSize(fontSize);
    words.setColor(color);
    // Dark words on the light card read best without the outline the game gives its words over the world.
    if (color != Color{1, 1, 1, 1}) words.setOutlineColor({0, 0, 0, 0});
    return rect;
}

Button& button(const std::string& name, Handle<Object> parent, const std::string& text, glm::vec2 size, glm::vec2 at,
               Color color) {
    RectTransform& rect = makeUiObject(name, parent, size);
    rect.setAnchoredPosition(at);
    rect.object().add<Image>().setColor(color);
    label("Label", rect.object(), text, size, {0, 0}, 40, {1, 1, 1, 1});
    return rect.object().add<Button>();
}

/// Shows the patient player's button once the ad has played to its end; it counts unscaled time, since the game's
/// time stands still under the ad.
struct Reveal final : Component {
    Handle<Object> target;
    double at = 0;
    void onUpdate() override {
        if (target && Time::unscaledTime() >= at) target->setActive(true);
    }
};

} // namespace

Handle<Object> openFullScreenTestAd(const TestAdCard& card, const Tracked& owner, std::function<void(bool)> onClose) {
    auto root = Object::create(std::string(kTestAdName));
    keepAcrossScenes(*root);
    root->add<Canvas>().setSortingOrder(kFullScreenOrder);
    // The backdrop takes every touch, so nothing under the ad can be pressed.
    RectTransform& backdrop = makeUiObject("Backdrop", root, {720, 1280});
    backdrop.stretch();
    backdrop.object().add<Image>().setColor(kDim);
    RectTransform& face = makeUiObject("Card", root, {600, 760});
    face.object().add<Image>().setColor(kCard);
    label("Badge", face.object(), "Test ad", {300, 80}, {0, 300}, 56, kOffer);
    label("Network", face.object(), card.network, {520, 60}, {0, 200}, 40, kNavy);
    label("Placement", face.object(), card.placement, {520, 60}, {0, 130}, 36, kNavy);
    label("Kind", face.object(), card.kind, {520, 60}, {0, 40}, 36, kNavy);
    auto& skip = button("CloseAd", face.object(), "X", {96, 96}, {240, 320}, kClose);
    auto& done = button(std::string(kPatientAnswer), face.object(), "Close", {360, 110}, {0, -260}, kOffer);
    done.object().setActive(false);
    const Owner alive(owner);
    skip.onClick.subscribe(root.get(), [alive, onClose] {
        if (alive.alive()) onClose(false);
    });
    done.onClick.subscribe(root.get(), [alive, onClose] {
        if (alive.alive()) onClose(true);
    });
    auto& reveal = root->add<Reveal>();
    reveal.target = &done.object();
    reveal.at = Time::unscaledTime() + card.playSeconds;
    openAds().push_back(root);
    holdWhileOpen();
    return root;
}

void closeFullScreenTestAd(Handle<Object> ad) {
    if (!ad) return;
    std::erase(openAds(), ad);
    Object::destroy(ad);
    holdWhileOpen();
}

int openFullScreenTestAds() {
    auto& ads = openAds();
    return static_cast<int>(std::count_if(ads.begin(), ads.end(), [](const Handle<Object>& ad) { return ad.valid(); }));
}

Handle<Object> drawTestBanner(const std::string& network, const std::string& placement, bool top, const Tracked& owner,
                              std::function<void()> onClose) {
    auto root = Object::create(std::string(kTestBannerName));
    keepAcrossScenes(*root);
    root->add<Canvas>().setSortingOrder(kBannerOrder);
    RectTransform& strip = makeUiObject("Strip", root, {720, 110});
    const float edge = top ? 1.0f : 0.0f;
    strip.setAnchors({0.5f, edge}, {0.5f, edge});
    strip.setPivot({0.5f, edge});
    strip.object().add<Image>().setColor(kCard);
    label("Badge", strip.object(), "Test ad", {180, 60}, {-240, 0}, 34, kOffer);
    label("Where", strip.object(), network + "  " + placement, {460, 60}, {90, 0}, 30, kNavy);
    if (onClose) {
        auto& close = button("CloseNativeAd", strip.object(), "X", {88, 88}, {300, 0}, kClose);
        const Owner alive(owner);
        close.onClick.subscribe(root.get(), [alive, onClose] {
            if (alive.alive()) onClose();
        });
    }
    return root;
}

} // namespace korvel
