#pragma once
// Keeps a screen-canvas widget beside a point of the 3D scene: each frame, after the camera has moved, the widget is
// placed at the point's projection plus an offset in canvas units, kept whole inside the canvas. Widgets anchored at
// the canvas's lower left, pivot at their centre.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace korvel {
class Camera;
}

namespace velmora::estate {

class ScreenAnchor final : public korvel::Component {
public:
    korvel::Handle<korvel::Camera> camera;
    korvel::Handle<korvel::Object> target;
    glm::vec2 offset{0};

    /// Places the widget now.
    void follow();

protected:
    void onActivate() override { follow(); }
    void onLateUpdate() override { follow(); }
};

} // namespace velmora::estate
