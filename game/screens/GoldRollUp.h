#pragma once
// The roll-up of the menu's gold text before a reward is paid: the win screen's bonus, the shop's ad gold and the
// board's prize all count up the same way.

#include "platform/core/Routine.h"

#include <functional>

namespace korvel {
class Component;
}

namespace velmora {

/// Waits 1.2 s, then for `seconds` shows start + min(1, t) × (target − start), truncated, in plain digits, so that
/// the text covers three quarters of the way. The caller pays the gold once it ends.
korvel::Routine rollUpGoldText(float seconds, int startMoney, int targetMoney);
/// Pays the gold a roll-up owes into the menu's total and sets `owed` to zero, so that whichever comes second of the
/// roll-up's end and the screen closing pays nothing.
void payOwedGold(int& owed);

/// The gold the rewarded ×2 bonus pays on top of a win's `earned`, held to the range of int as the earnings are.
[[nodiscard]] int bonusPayout(int earned);
/// What the earnings text shows once the bonus is won: the win's gold and the bonus together.
[[nodiscard]] int earnedWithBonus(int earned);
/// Pays the win screen's ×2 bonus on `earned`. A `screen` that is shown starts `rollUp(gold now, gold after)`, which
/// owes the bonus and pays it at its end; a hidden one pays it at once through `owed`.
void payBonus(korvel::Component& screen, int earned, int& owed,
              const std::function<korvel::Routine(int startMoney, int money)>& rollUp);

} // namespace velmora
