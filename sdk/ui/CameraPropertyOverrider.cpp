#include "sdk/ui/CameraPropertyOverrider.h"

#include "sdk/core/SdkPlatform.h"

namespace korvel {

std::optional<ViewportRect> CameraPropertyOverrider::SafeSize() const {
    if (!SdkPlatform::exists()) return std::nullopt;
    const DeviceFacts& device = SdkPlatform::current().device;
    if (device.screenWidth <= 0 || device.screenHeight <= 0 || device.safeWidth <= 0 || device.safeHeight <= 0)
        return std::nullopt;
    const auto w = static_cast<float>(device.screenWidth);
    const auto h = static_cast<float>(device.screenHeight);
    const ViewportRect s{device.safeX / w, device.safeY / h, device.safeWidth / w, device.safeHeight / h};
    const ViewportRect r = useFullSize ? ViewportRect{0, 0, 1, 1} : RectSize();
    if (r.z <= 0 || r.w <= 0) return std::nullopt;
    // The formula is the one the layouts were tuned with.
    return ViewportRect{s.x + r.x / s.z, s.y + r.y / s.w, s.z / r.z, s.w / r.w};
}

void CameraPropertyOverrider::UpdateCameraProperty(ViewportRect) {
    if (isSafeAreaCamera) {
        if (const auto safe = SafeSize()) viewport = *safe;
    } else if (useFullSize) {
        viewport = {0, 0, 1, 1};
    }
}

} // namespace korvel
