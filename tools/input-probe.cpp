// input-probe: the real app in its window with a button, a scroll view and a text field, printing what reaches
// them, one line an event. The window tests drive it with xdotool under Xvfb.

#include "app/App.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiScreen.h"
#include "platform/ui/UiSystem.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace korvel;

constexpr int kProbeCanvasOrder = 40000;
constexpr double kSettleSeconds = 2;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Where a widget's centre is in the game view's pixels, from its top left, for xdotool.
std::string whereIs(const Object& object) {
    const auto centre = UiSystem::centreOf(object);
    if (!centre) return "nowhere";
    const glm::vec2 pixels = UiScreen::current().toPointer(*centre);
    return std::to_string(static_cast<int>(pixels.x)) + " " +
           std::to_string(static_cast<int>(UiScreen::current().pixels.y - pixels.y));
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = velmora::parseOptions(arguments, false);
    if (!parsed.options) return parsed.exitCode;
    try {
        RealClock clock;
        velmora::App app(*parsed.options, clock, velmora::Display::Window);
        // The probe's widgets come once the splash has handed over to the game scene and the first heavy frames are
        // over: xdotool types a character by remapping a key for a moment, so a slow frame can read it wrongly.
        double settledAt = 0;
        while (!app.engine().quitRequested()) {
            const bool starting = Scenes::activeIndex() == 0 || Object::find("PopupSplashLoading");
            if (starting) settledAt = clock.monotonicSeconds() + kSettleSeconds;
            if (!starting && clock.monotonicSeconds() >= settledAt) break;
            app.frame();
            clock.sleepUntil(clock.monotonicSeconds() + 1.0 / 120);
        }
        auto canvas = Object::create("Probe");
        canvas->add<Canvas>().setSortingOrder(kProbeCanvasOrder);
        keepAcrossScenes(*canvas);

        RectTransform& buttonRect = makeUiObject("btnProbe", canvas, {300, 140});
        buttonRect.setAnchoredPosition({0, 400});
        buttonRect.object().add<Image>();
        auto& button = buttonRect.object().add<Button>();
        button.onClick.subscribe(button, [] { say("clicked"); });

        RectTransform& viewRect = makeUiObject("scroll", canvas, {500, 300});
        viewRect.object().add<Image>();
        auto& scroll = viewRect.object().add<ScrollRect>();
        RectTransform& content = makeUiObject("content", viewRect.object(), {500, 1200});
        scroll.setContent(content);
        scroll.setHorizontal(false);

        RectTransform& fieldRect = makeUiObject("field", canvas, {500, 120});
        fieldRect.setAnchoredPosition({0, -400});
        fieldRect.object().add<Image>();
        auto& field = fieldRect.object().add<InputField>();
        field.onValueChanged.subscribe(field, [](const std::string& text) { say("typed " + text); });

        auto& engine = app.engine();
        float lastScroll = scroll.normalizedPosition().y;
        std::string lastPlaces;
        bool editing = false;
        while (!engine.quitRequested()) {
            app.frame();
            const float at = scroll.normalizedPosition().y;
            if (at != lastScroll) {
                if ((at < lastScroll) != (lastScroll < 0)) say("scrolled");
                lastScroll = at;
            }
            if (UiSystem::current()->wantsTextInput() != editing) {
                editing = !editing;
                say(editing ? "editing" : "not editing");
            }
            const std::string places = "at button " + whereIs(buttonRect.object()) + " scroll " +
                                       whereIs(viewRect.object()) + " field " + whereIs(fieldRect.object());
            if (places != lastPlaces) say(lastPlaces = places);
            clock.sleepUntil(clock.monotonicSeconds() + 1.0 / 120);
        }
        return 0;
    } catch (const velmora::StartupError& error) {
        std::fprintf(stderr, "input-probe: %s\n", error.what());
        return error.exitCode();
    }
}
