#pragma once
// A clothes pick-up: dresses the runner in an outfit without changing its money.

#include "platform/scene/Component.h"

namespace velmora {

class ClothesObj final : public korvel::Component {
public:
    /// The outfit, 0 to 4.
    int id = 0;
};

} // namespace velmora
