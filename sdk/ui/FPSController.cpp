#include "sdk/ui/FPSController.h"

#include "platform/core/Time.h"

#include <fmt/core.h>

namespace korvel {

void FPSController::onUpdate() {
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

std::string FPSController::label() const {
    const float fps = deltaTime > 0 ? 1.0f / deltaTime : 0.0f;
    return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.0f, fps);
}

} // namespace korvel
