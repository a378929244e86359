/*
 * Computes a viewport from the device's safe area and writes it to a camera. UpdateCameraProperty
 * is the entry point; it asks SafeSize for the rectangle, which in turn takes the camera's own
 * viewport from RectSize unless useFullSize is set. The camera is looked up lazily in both places
 * that use it, so the methods can be called in any order.
 */
#include "sdk/ui/CameraPropertyOverrider.h"

#include "sdk/core/SdkPlatform.h"

namespace korvel {

ViewportRect CameraPropertyOverrider::RectSize() {
    if (!myCamera) myCamera = object().get<Camera>();
    const auto* camera = myCamera.tryGet();
    return camera ? camera->viewport() : ViewportRect{0, 0, 1, 1};
}

std::optional<ViewportRect> CameraPropertyOverrider::SafeSize() {
    if (!SdkPlatform::exists()) return std::nullopt;
    const DeviceFacts& device = SdkPlatform::current().device;
    if (device.screenWidth <= 0 || device.screenHeight <= 0 || device.safeWidth <= 0 || device.safeHeight <= 0)
        return std::nullopt;
    const auto w = static_cast<float>(device.screenWidth);
    const auto h = static_cast<float>(device.screenHeight);
    // The safe area as fractions of the screen: 2280 safe pixels on a 2400 pixel high screen give
    // a height of 0.95. With useFullSize the division by r leaves these values as they are.
    const ViewportRect s{device.safeX / w, device.safeY / h, device.safeWidth / w, device.safeHeight / h};
    const ViewportRect r = useFullSize ? ViewportRect{0, 0, 1, 1} : RectSize();
    if (r.z <= 0 || r.w <= 0) return std::nullopt;
    // The formula is the one the layouts were tuned with.
    return ViewportRect{s.x + r.x / s.z, s.y + r.y / s.w, s.z / r.z, s.w / r.w};
}

void CameraPropertyOverrider::UpdateCameraProperty(ViewportRect) {
    if (!myCamera) myCamera = object().get<Camera>();
    auto* camera = myCamera.tryGet();
    if (!camera) return;
    // The safe area takes precedence over useFullSize. When SafeSize has no answer, the camera
    // keeps the viewport it had.
    if (isSafeAreaCamera) {
        if (const auto safe = SafeSize()) camera->setViewport(*safe);
    } else if (useFullSize) {
        camera->setViewport({0, 0, 1, 1});
    }
}

} // namespace korvel
