#pragma once
// Fits a camera's viewport to the safe area.

#include "platform/render/Camera.h"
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
    /// Looked up on its object at first use when not set.
    Handle<Camera> myCamera;

    /// The camera's viewport, or the whole screen without a camera.
    [[nodiscard]] ViewportRect RectSize();
    /// The safe area laid over the viewport; nothing for a screen or safe area of size 0.
    [[nodiscard]] std::optional<ViewportRect> SafeSize();
    void UpdateCameraProperty(ViewportRect offset);
};

} // namespace korvel
