#pragma once
// A frame-time readout for developers: smoothed milliseconds and frames a second.

#include "platform/scene/Component.h"

#include <string>

namespace korvel {

class FPSController : public Component {
public:
    /// The readout's top-left corner, as fractions of the screen.
    float xShow = 0;
    float yShow = 0.5f;
    float deltaTime = 0;

    /// "16.7 ms (60 fps)".
    [[nodiscard]] std::string label() const;

protected:
    void onUpdate() override;
};

} // namespace korvel
