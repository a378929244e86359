#pragma once
// The facts of the screen that the UI lays itself out on: its size in pixels and its safe area. Canvases scale the
// 720 x 1280 reference canvas to fit inside the screen, and grow along the other axis, so nothing is cut off.

#include "platform/ui/UiGeometry.h"

namespace korvel {

struct UiScreen {
    static constexpr glm::vec2 kReferenceSize{720, 1280};

    /// Pixels of the drawable area.
    glm::vec2 pixels = kReferenceSize;
    /// The part not covered by notches or bars, in pixels from the lower-left corner. Empty means the whole screen.
    UiRect safeArea;

    /// Pixels per canvas unit.
    [[nodiscard]] float scale() const;
    /// The screen in canvas units: at least 720 x 1280, one axis exactly so.
    [[nodiscard]] glm::vec2 canvasSize() const { return pixels / scale(); }
    [[nodiscard]] UiRect safeAreaPixels() const;
    [[nodiscard]] UiRect safeAreaCanvas() const;
    /// Pixels of the view from its lower-left corner, y up (as Input reports them), to canvas units.
    [[nodiscard]] glm::vec2 toCanvas(glm::vec2 pointerPixels) const;
    [[nodiscard]] glm::vec2 toPointer(glm::vec2 canvasPoint) const;

    /// The screen the UI uses now; the UI system keeps it up to date with the window.
    static UiScreen& current();
};

} // namespace korvel
