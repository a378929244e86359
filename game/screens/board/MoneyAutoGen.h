#pragma once
// A money spot of the board: its place in the match's list of spots and how many units a pick-up gives.

#include "platform/scene/Component.h"

namespace velmora {

class MoneyAutoGen final : public korvel::Component {
public:
    /// 1-based position in the match's list of spots.
    int id = 1;
    int numMoney = 1;
};

} // namespace velmora
