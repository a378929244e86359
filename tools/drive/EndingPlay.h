#pragma once
// The players the tour sends through a level to meet each ending by pointer input alone: the pilot as it is, one
// who jumps far more than needed and so reaches the ramp poor, one who never punches in a fight, one who lets the
// power bar's needle swing a while before stopping it, and one who picks a given scene of the second choice,
// watching the ad that a locked one asks for.

#include <filesystem>
#include <map>
#include <string>

namespace velmora {

class Driver;

enum class Player { Pilot, Spender, NoPunch, LateStop, Chooser };

/// Integer preferences to store in a data folder before the app starts on it: the state a player would have.
using StoredPrefs = std::map<std::string, int>;
/// A player past the first start at this level, with gold enough for every screen that asks for it.
[[nodiscard]] StoredPrefs playerAtLevel(int level);
void storePrefs(const std::filesystem::path& dataDir, const StoredPrefs& prefs);

/// Plays from the menu to the win or the lose screen; true for the win. The chooser picks second-choice scene
/// `scene` (1 to 10). Throws DriveError when neither screen comes.
bool playAs(Driver& driver, Player player, int scene = 0);

} // namespace velmora
