#pragma once
// Widens a camera's view on wide landscape screens, so the scene that fits a portrait phone still fits.

#include "platform/scene/Component.h"

#include <glm/glm.hpp>

namespace velmora {

class CameraScaleForSize final : public korvel::Component {
public:
    enum class TypeCamera { Perspective = 0, Orthograhics = 1 };

    TypeCamera typeCamera = TypeCamera::Perspective;
    float cameraPerspectiveFovdefault = 70;
    float cameraOrthograhicsFovdefault = 15;
    float ratio = 1;

    /// For the screen the UI lays out on now.
    void SetRatioCamera();
    /// For a screen of that many pixels.
    void SetRatioCamera(glm::vec2 screen);

protected:
    void onCreate() override { SetRatioCamera(); }
};

} // namespace velmora
