#pragma once
// The players the tour sends through a level to meet each ending by pointer input alone: the pilot as it is, one
// who jumps far more than needed and so reaches the ramp poor, one who never punches in a fight, one who lets the
// power bar's needle swing a while before stopping it, and one who picks a given scene of the second choice,
// watching the ad that a locked one asks for.

#include <string_view>

namespace velmora {

class Driver;

enum class Player { Pilot, Spender, NoPunch, LateStop, Chooser };

/// Plays from the menu to the win or the lose screen; true for the win. The chooser picks second-choice scene
/// `scene` (1 to 10). Throws DriveError when neither screen comes.
bool playAs(Driver& driver, Player player, int scene = 0);

} // namespace velmora
