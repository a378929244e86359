#include "content/finish/FinishPanels.h"

#include "content/screens/ScreenArt.h"
#include "game/run/finish/BtnChooseOpt.h"
#include "game/run/finish/PowerBar.h"
#include "game/screens/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

#include <fmt/format.h>

namespace velmora {

using namespace korvel;
using namespace screens;

namespace {

constexpr float kDial = 560;
constexpr float kHub = 250;

/// A ring sector of the dial from needle angle `from` to `to` (degrees, 0 straight up, positive to the left).
void sector(Handle<Object> dial, float from, float to, Color colour) {
    RectTransform& rect = place("Zone", dial, {kDial, kDial});
    rect.transform().setLocalEulerAngles({0, 0, from});
    Image& image = shape(rect, colour, kDial / 2);
    image.setRaycastTarget(false);
    image.setType(Image::Type::Filled);
    image.setFillMethod(Image::FillMethod::Radial360);
    image.setFillOrigin(2); // top
    image.setFillClockwise(false);
    image.setFillAmount((to - from) / 360);
}

/// A caption on the dial at needle angle `at`.
void zoneLabel(Handle<Object> dial, float at, const char* text) {
    const float r = (kDial / 2 + kHub / 2) / 2 + 8;
    const float rad = glm::radians(at);
    label("ZoneLabel", dial, text, 30, {150, 44}, {-r * std::sin(rad), r * std::cos(rad)})
        .transform()
        .setLocalEulerAngles({0, 0, at});
}

void powerBar(UIController& ui, Handle<Object> canvas) {
    RectTransform& panelRect = stretched("powerBar", canvas);
    Handle<Object> panel = panelRect.object();
    auto& bar = panel->add<PowerBar>();
    label("Title", panel, "STOP THE NEEDLE!", 64, {680, 90}, {0, 300});
    RectTransform& dialRect = place("Dial", panel, {kDial, kDial}, {0.5f, 0.5f}, {0, -80});
    Handle<Object> dial = dialRect.object();
    // The zones follow the stop rule, which is lopsided by a few degrees; each is drawn where both directions agree.
    const Color kiss = color::kDanger;
    const Color dance = color::kGold;
    const Color style = color::kGo;
    sector(dial, -76, -54, kiss);
    sector(dial, -54, -21, dance);
    sector(dial, -21, 21, style);
    sector(dial, 21, 54, dance);
    sector(dial, 54, 76, kiss);
    zoneLabel(dial, -65, "KISS");
    zoneLabel(dial, -37, "DANCE");
    zoneLabel(dial, 0, "STYLE");
    zoneLabel(dial, 37, "DANCE");
    zoneLabel(dial, 65, "KISS");
    RectTransform& hub = place("Hub", dial, {kHub, kHub});
    shape(hub, color::kCard, kHub / 2).setRaycastTarget(false);
    // The needle turns about the hub's centre: its pivot is its foot.
    RectTransform& needle = place("m_Arrow", dial, {22, kDial / 2 - 10});
    needle.setPivot({0.5f, 0});
    shape(needle, color::kNavy, 11).setRaycastTarget(false);
    RectTransform& cap = place("Cap", dial, {60, 60});
    shape(cap, color::kNavy, 30).setRaycastTarget(false);
    bar.m_Arrow = needle.object();

    Button& stop = fatButton("StopRotate", panel, {420, 130}, {0.5f, 0.5f}, {0, -330}, color::kGo, "hand", "STOP!");
    stop.onClick.subscribe(Owner(bar), [&bar] { bar.StopRotate(); });
    Button& slow = fatButton("m_SubSpeed", panel, {300, 96}, {0.5f, 0.5f}, {0, -470}, color::kOffer, "", "SLOW 50%");
    videoBadge(slow.object());
    bar.m_SubSpeed = &slow;
    panel->setActive(false);
    ui.powerBar = panel;
}

/// One scene of the second choice: its caption, its emoji, and the level from which it is free.
struct Scene {
    const char* caption;
    const char* emoji;
    int levelUnlock;
};
// Half are free from the start, so a player without ads always has a way on.
constexpr Scene kScenes[] = {{"BED", "\U0001F6CF", 0},     {"HIP HOP", "\U0001F57A", 0}, {"SOFA", "\U0001F6CB", 1},
                             {"PUSH UP", "\U0001F4AA", 3}, {"JUMP", "\U0001F938", 1},    {"MASSAGE", "\U0001F486", 5},
                             {"KISS", "\U0001F48B", 6},    {"HUG", "\U0001F917", 2},     {"CUDDLE", "\U0001F970", 8},
                             {"CHILL", "\U0001F3B6", 10}};

/// The man and woman pictures of a scene under `parent`: the runner's icon and the scene's emoji.
void pictures(Handle<Object> parent, const Scene& scene) {
    for (const char* who : {"man", "woman"}) {
        RectTransform& picture = stretched(who, parent);
        iconImage("Who", picture.object(), who, 64, {-50, 18});
        label("What", picture.object(), scene.emoji, 60, {90, 80}, {40, 18});
    }
}

void chooseOt2(UIController& ui, Handle<Object> canvas) {
    RectTransform& panelRect = stretched("chooseOt2", canvas);
    Handle<Object> panel = panelRect.object();
    dim(panel);
    label("Title", panel, "WHAT NEXT?", 72, {680, 100}, {0, 470});
    for (int i = 0; i < 10; ++i) {
        const Scene& scene = kScenes[i];
        const glm::vec2 at{(i % 2 == 0 ? -160.0f : 160.0f), 330.0f - static_cast<float>(i / 2) * 175};
        Button& button = fatButton(fmt::format("ChooseOpt{}", i + 1), panel, {290, 160}, {0.5f, 0.5f}, at,
                                   i % 2 ? color::kCalm : color::kOffer, "", "");
        Handle<Object> self = button.object();
        // The first two children are the picture pair and the locked pair.
        RectTransform& open = stretched("Pictures", self);
        open.object().setSiblingIndex(0);
        pictures(open.object(), scene);
        // A scene that costs an ad keeps its pictures and wears a video badge, as every button that costs one does:
        // a dark box over them hid what the scene is. The badge sits inside the corner, not on it, where on this
        // grid it would sit between four buttons.
        RectTransform& locked = stretched("Locked", self);
        locked.object().setSiblingIndex(1);
        pictures(locked.object(), scene);
        RectTransform& badge = place("VideoBadge", locked.object(), {54, 54}, {1, 1}, {-38, -36});
        shape(badge, color::kDanger, 27).setRaycastTarget(false);
        iconImage("Icon", badge.object(), "video", 40);
        label("Caption", self, scene.caption, 34, {270, 44}, {0, -48});
        auto& choice = self->add<BtnChooseOpt>();
        choice.m_NumChosen = i + 1;
        choice.m_LevelUnlock = scene.levelUnlock;
        button.onClick.subscribe(Owner(choice), [&choice] { choice.ActionEnd(); });
    }
    panel->setActive(false);
    ui.chooseOt2 = panel;
}

} // namespace

void buildFinishPanels(UIController& ui, Handle<Object> canvas) {
    powerBar(ui, canvas);
    chooseOt2(ui, canvas);
}

} // namespace velmora
