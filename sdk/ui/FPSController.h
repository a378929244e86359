#pragma once
// A frame-time readout for developers: smoothed milliseconds and frames a second, drawn in yellow over everything.

#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

#include <string>

namespace korvel {

class FPSController : public Component {
public:
    /// The readout's top-left corner, as fractions of the screen from its top-left corner.
    float xShow = 0;
    float yShow = 0.5f;
    float deltaTime = 0;

    /// "16.7 ms (60 fps)".
    [[nodiscard]] std::string label() const;

protected:
    void onUpdate() override;

private:
    /// The readout's own canvas, made on the first frame and laid out again on every one.
    void draw();

    Handle<Text> m_text;
};

} // namespace korvel
