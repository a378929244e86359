#pragma once
// The roll-up of the menu's gold text before a reward is paid: the win screen's bonus, the shop's ad gold and the
// board's prize all count up the same way.

#include "platform/core/Routine.h"

namespace velmora {

/// Waits 1.2 s, then for `seconds` shows start + min(1, t) × (target − start), truncated, in plain digits, so that
/// the text covers three quarters of the way. The caller pays the gold once it ends.
korvel::Routine rollUpGoldText(float seconds, int startMoney, int targetMoney);
/// Pays the gold a roll-up owes into the menu's total and sets `owed` to zero, so that whichever comes second of the
/// roll-up's end and the screen closing pays nothing.
void payOwedGold(int& owed);

} // namespace velmora
