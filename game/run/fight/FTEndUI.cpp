/*
 * Shows one of two end panels and fades it in over several frames. ShowUI hides both panels, shows
 * the one for the result and starts its routine, which does nothing if the panel is gone. Each
 * routine sets the starting look before its first wait, then sets the colour from the elapsed
 * share of the duration once a frame.
 */
#include "game/run/fight/FTEndUI.h"

#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace velmora::FT {

using namespace korvel;

namespace {

constexpr Color kLoseFrom{0, 0, 0, 0.5f};
constexpr Color kLoseTo{0.4433962f, 0.0983001f, 0.0983001f, 0.5f};

} // namespace

void FTEndUI::Initialize() {
    show(winPanel, false);
    show(losePanel, false);
}

void FTEndUI::ShowUI(bool isWin) {
    Initialize();
    show(isWin ? winPanel : losePanel, true);
    start(isWin ? IEShowWinUI(kWinFadeSeconds) : IEShowLoseUI(kLoseFadeSeconds));
}

Routine FTEndUI::IEShowWinUI(float duration) {
    Object* panel = winPanel.tryGet();
    if (!panel) co_return;
    Handle<Image> image = panel->get<Image>();
    Handle<Button> button = panel->getInChildren<Button>(true);
    Handle<Object> first = panel->childCount() > 0 ? Handle<Object>(panel->child(0)) : Handle<Object>();
    if (auto* each = image.tryGet()) each->setColor({0, 0, 0, 0});
    // The button and the panel's first child stay off until the fade is over, so the panel cannot
    // be pressed while it is still darkening.
    if (auto* each = button.tryGet()) each->setInteractable(false);
    if (auto* each = first.tryGet()) each->setActive(false);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        // Handles are asked again each frame, because the objects may be destroyed while the
        // routine waits.
        if (auto* each = image.tryGet()) each->setColor({0, 0, 0, std::clamp(elapsed / duration, 0.0f, 1.0f)});
        co_await nextFrame();
    }
    if (auto* each = button.tryGet()) each->setInteractable(true);
    if (auto* each = first.tryGet()) each->setActive(true);
}

Routine FTEndUI::IEShowLoseUI(float duration) {
    Object* panel = losePanel.tryGet();
    if (!panel) co_return;
    Handle<Image> image = panel->get<Image>();
    Handle<CanvasGroup> group = panel->get<CanvasGroup>();
    if (!group) group = panel->add<CanvasGroup>();
    group->setAlpha(0);
    if (auto* each = image.tryGet()) each->setColor(kLoseFrom);
    for (float elapsed = 0; elapsed < duration; elapsed += Time::deltaTime()) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Colour and group alpha share t: halfway, red is about 0.22 and the group's alpha 0.5.
        if (auto* each = image.tryGet()) each->setColor(kLoseFrom + (kLoseTo - kLoseFrom) * t);
        if (auto* each = group.tryGet()) each->setAlpha(t);
        co_await nextFrame();
    }
}

} // namespace velmora::FT
