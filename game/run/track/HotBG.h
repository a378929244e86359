#pragma once
// The figure of the partner trap: a woman for a man runner and a man for a woman runner. The level builder picks
// the figure; the runner's contact with "HotBG" does the rest.

#include "platform/scene/Component.h"

#include <vector>

namespace korvel {
class Animator;
}

namespace velmora {

class HotBG final : public korvel::Component {
public:
    /// Index 0 the figure shown to a woman runner, index 1 the one shown to a man runner.
    std::vector<korvel::Handle<korvel::Animator>> m_BG;
    /// The figure shown now; empty until SetModel.
    korvel::Handle<korvel::Animator> anim;

    void SetModel(bool isMan);
};

} // namespace velmora
