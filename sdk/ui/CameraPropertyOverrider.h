#pragma once
// Fits a camera's viewport to the safe area.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

#include <optional>

namespace korvel {

/// A viewport as (x, y, width, height), fractions of the screen.
using ViewportRect = glm::vec4;

class CameraPropertyOverrider : public Component {
public:
    bool isSafeAreaCamera = true;
    bool useFullSize = true;
    /// The camera's viewport; the renderer reads it.
    ViewportRect viewport{0, 0, 1, 1};

    [[nodiscard]] ViewportRect RectSize() const { return viewport; }
    /// The safe area laid over the viewport; nothing for a screen or safe area of size 0.
    [[nodiscard]] std::optional<ViewportRect> SafeSize() const;
    void UpdateCameraProperty(ViewportRect offset);
};

} // namespace korvel
