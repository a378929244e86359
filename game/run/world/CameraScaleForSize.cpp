/*
 * Scales the camera's default view by how the screen's shape compares with 1280 by 720, on screens
 * wider than 1.3 to 1.
 */
#include "game/run/world/CameraScaleForSize.h"

#include "platform/ui/UiScreen.h"

#include "platform/render/Camera.h"

namespace velmora {

namespace {
constexpr float kWideAspect = 1.3f;
constexpr glm::vec2 kReference{720, 1280};
} // namespace

void CameraScaleForSize::SetRatioCamera() {
    SetRatioCamera(korvel::UiScreen::current().pixels);
}

void CameraScaleForSize::SetRatioCamera(glm::vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return;
    // A 1024 by 768 screen gives 1.067 / 0.8 = 1.33, so a default of 70 becomes about 93; 1920 by
    // 1080 gives 1.
    ratio = (screen.y / kReference.x) / (screen.x / kReference.y);
    if (screen.x / screen.y <= kWideAspect) return;
    auto* camera = object().get<korvel::Camera>();
    if (!camera) return;
    // Scaling the defaults, not the current view, keeps repeated calls from compounding.
    if (typeCamera == TypeCamera::Orthograhics)
        camera->setOrthographicSize(ratio * cameraOrthograhicsFovdefault);
    else
        camera->setFieldOfView(ratio * cameraPerspectiveFovdefault);
}

} // namespace velmora
