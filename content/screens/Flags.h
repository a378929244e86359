#pragma once
// Country flags for the leaderboard rows, drawn from the colour emoji font: one sprite per country code.

#include "game/run/GameManager.h"

#include <vector>

namespace velmora {

/// A flag for each country the game knows, "us" first; empty when no text can be drawn (no fonts).
[[nodiscard]] std::vector<FlagSprite> emojiFlags();

} // namespace velmora
