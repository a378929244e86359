/*
 * Finds the safe area's top edge in pixels and uses it to shift an object once at start. The
 * canvas code shares safeAreaTop, whose empty result means there is nothing to adjust to.
 */
#include "sdk/ui/SafeAreaAdjust.h"

#include "sdk/core/SdkPlatform.h"

namespace korvel {

std::optional<float> safeAreaTop() {
    if (!SdkPlatform::exists()) return std::nullopt;
    const DeviceFacts& device = SdkPlatform::current().device;
    if (device.screenWidth <= 0 || device.screenHeight <= 0) return std::nullopt;
    // A safe area without a size is the whole screen.
    if (device.safeWidth <= 0 || device.safeHeight <= 0) return static_cast<float>(device.screenHeight);
    return static_cast<float>(device.safeY + device.safeHeight);
}

void SafeAreaAdjust::onStart() {
    const auto top = safeAreaTop();
    if (!top) return;
    const float screenHeight = static_cast<float>(SdkPlatform::current().device.screenHeight);
    glm::vec3 position = transform().localPosition();
    // Added to the current position. With a top edge at 2280 of 2400, zero moves the object by 120
    // * 2 / -3 = -80, and a non-zero posAdjust by +2280.
    position.y += posAdjust != 0 ? *top : (screenHeight - *top) * 2 / -3;
    transform().setLocalPosition(position);
}

} // namespace korvel
