#pragma once
// The partner trap: a figure of the other sex that costs the runner money.

#include "platform/scene/Component.h"

namespace velmora {

class HotBG final : public korvel::Component {
public:
    /// Shows the figure that suits a runner of that sex.
    void SetModel(bool /*isMan*/) {}
};

} // namespace velmora
