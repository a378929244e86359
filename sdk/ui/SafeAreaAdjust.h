#pragma once
// Moves an object clear of the notch once, when it starts.

#include "platform/scene/Component.h"

#include <optional>

namespace korvel {

class SafeAreaAdjust : public Component {
public:
    /// Non-zero moves the object up by the safe area's top; zero moves it down by two thirds of the inset above it.
    int posAdjust = 0;

protected:
    void onStart() override;
};

/// The safe area's top edge in pixels (its y plus its height), or nothing for a screen or safe area of size 0.
[[nodiscard]] std::optional<float> safeAreaTop();

} // namespace korvel
