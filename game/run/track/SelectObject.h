#pragma once
// A labelled choice gate of the track.

#include "platform/scene/Component.h"

#include <string>

namespace velmora {

class SelectObject final : public korvel::Component {
public:
    /// The label shown on the gate.
    std::string m_Text;

    void SetText(std::string text) { m_Text = std::move(text); }
};

} // namespace velmora
