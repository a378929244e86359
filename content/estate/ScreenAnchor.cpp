#include "content/estate/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace velmora::estate {

using namespace korvel;

namespace {
constexpr float kMargin = 16;
}

void ScreenAnchor::follow() {
    const auto* view = camera.tryGet();
    const auto* point = target.tryGet();
    auto* rect = object().get<RectTransform>();
    if (!view || !point || !rect) return;
    const UiScreen& screen = UiScreen::current();
    const glm::vec3 projected = view->worldToScreenPoint(point->transform().position(), screen.pixels);
    // Behind the camera there is nothing to stand beside.
    if (projected.z <= 0) return;
    // Close to a zoomed-in item the spot beside it may lie off the screen; the widget stays whole in view instead.
    const glm::vec2 half = rect->sizeDelta() * 0.5f;
    const glm::vec2 low = half + glm::vec2(kMargin);
    const glm::vec2 high = glm::max(low, screen.canvasSize() - half - glm::vec2(kMargin));
    rect->setAnchoredPosition(glm::clamp(screen.toCanvas({projected.x, projected.y}) + offset, low, high));
}

} // namespace velmora::estate
