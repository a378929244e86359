#include "sdk/ui/CanvasPropertyOverrider.h"

#include "sdk/core/SdkPlatform.h"
#include "sdk/ui/SafeAreaAdjust.h"
#include "sdk/ui/UiRect.h"

namespace korvel {

void CanvasPropertyOverrider::UpdateCanvasProperty() {
    if (!isSafeCanvas) return;
    auto* rect = object().get<UiRect>();
    const auto top = safeAreaTop();
    if (!rect || !top) return;
    rect->anchorMax = {1, *top / static_cast<float>(SdkPlatform::current().device.screenHeight)};
}

} // namespace korvel
