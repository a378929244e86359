#include "content/estate/ScreenAnchor.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiScreen.h"

namespace velmora::estate {

using namespace korvel;

void ScreenAnchor::follow() {
    const auto* view = camera.tryGet();
    const auto* point = target.tryGet();
    auto* rect = object().get<RectTransform>();
    if (!view || !point || !rect) return;
    const UiScreen& screen = UiScreen::current();
    const glm::vec3 projected = view->worldToScreenPoint(point->transform().position(), screen.pixels);
    // Behind the camera there is nothing to stand beside.
    if (projected.z <= 0) return;
    rect->setAnchoredPosition(screen.toCanvas({projected.x, projected.y}) + offset);
}

} // namespace velmora::estate
