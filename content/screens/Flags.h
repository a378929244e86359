#pragma once
// Country flags for the leaderboard rows, drawn from the colour emoji font: one sprite per country code.

#include "game/run/GameManager.h"

#include <functional>
#include <vector>

namespace velmora {

/// A flag for each country the game knows, "us" first; empty when no text can be drawn (no fonts).
[[nodiscard]] std::vector<FlagSprite> emojiFlags();
/// Steps that draw the flags ahead, a few a step, and hold them until the steps are dropped, so that emojiFlags()
/// then finds every one in the text cache.
[[nodiscard]] std::vector<std::function<void()>> flagPreparation();

} // namespace velmora
