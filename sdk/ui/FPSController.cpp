/*
 * Smooths the frame time and redraws a text readout on each update. The first draw builds a canvas
 * and a label and keeps a handle to the text; each draw then sets size, position, font and text
 * again, so changes to xShow, yShow or the screen size show on the next frame.
 */
#include "sdk/ui/FPSController.h"

#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

#include <fmt/core.h>

namespace korvel {
namespace {

constexpr int kAboveEverything = 32000;
constexpr float kBoxPixels = 100;
constexpr Color kReadoutColor{1, 0.9372549f, 0, 1};
constexpr Color kOutlineColor{0.118f, 0.157f, 0.314f, 1};

} // namespace

void FPSController::onUpdate() {
    // Moves a tenth of the way to the newest frame time. The average starts at 0, so the first
    // frames read too fast: one 16.7 ms frame gives 1.67 ms, about 600 fps, before it settles.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    draw();
}

std::string FPSController::label() const {
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

void FPSController::draw() {
    if (!m_text) {
        RectTransform& root = makeUiObject("FpsReadout", Handle<Object>(&object()));
        Canvas& canvas = root.object().add<Canvas>();
        canvas.setSortingOrder(kAboveEverything);
        RectTransform& box = makeUiObject("Label", Handle<Object>(&root.object()));
        // Anchor and pivot share the top-left corner, so the position set below is that corner's
        // offset, with y negated because it counts downwards.
        box.setAnchors({0, 1}, {0, 1});
        box.setPivot({0, 1});
        Text& text = box.object().add<Text>();
        text.setAlignment(TextAnchor::UpperLeft);
        text.setColor(kReadoutColor);
        // An outline keeps it readable over a bright scene.
        text.setOutlineColor(kOutlineColor);
        text.setOutlineWidth(3);
        // Lets touches reach the UI beneath the readout.
        text.setRaycastTarget(false);
        m_text = &text;
    }
    // Laid out in screen pixels, as the readout has always been, and turned into canvas units.
    const UiScreen& screen = UiScreen::current();
    const float scale = screen.scale();
    const glm::vec2 canvas = screen.canvasSize();
    Text& text = *m_text;
    RectTransform& box = RectTransform::of(text.object());
    box.setSizeDelta({canvas.x, kBoxPixels / scale});
    box.setAnchoredPosition({xShow * canvas.x, -yShow * canvas.y});
    // The size is cut to whole pixels before it is scaled: 1920 pixels give 9600 / 110 = 87, which
    // at a scale of 2 is 43.5 canvas units.
    text.setFontSize(static_cast<float>(static_cast<int>(screen.pixels.y) * 5 / 110) / scale);
    text.setText(label());
}

} // namespace korvel
