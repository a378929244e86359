/*
 * Converts between pixels and canvas units with one uniform scale, the smaller of the two ratios
 * of screen to reference size.
 */
#include "platform/ui/UiScreen.h"

namespace korvel {

float UiScreen::scale() const {
    // A 1440 x 1920 screen gives min(2, 1.5) = 1.5, so its canvas is 960 x 1280.
    const float fit = std::min(pixels.x / kReferenceSize.x, pixels.y / kReferenceSize.y);
    // The fallback keeps the divisions by scale() valid for an empty screen.
    return fit > 0 ? fit : 1.0f;
}

UiRect UiScreen::safeAreaPixels() const {
    if (safeArea.size.x <= 0 || safeArea.size.y <= 0) return {{0, 0}, pixels};
    return safeArea.intersect({{0, 0}, pixels});
}

UiRect UiScreen::safeAreaCanvas() const {
    const UiRect area = safeAreaPixels();
    return {area.min / scale(), area.size / scale()};
}

glm::vec2 UiScreen::toCanvas(glm::vec2 pointerPixels) const {
    return pointerPixels / scale();
}

glm::vec2 UiScreen::toPointer(glm::vec2 canvasPoint) const {
    return canvasPoint * scale();
}

UiScreen& UiScreen::current() {
    static UiScreen screen;
    return screen;
}

} // namespace korvel
