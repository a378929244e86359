#pragma once
// An interstitial that holds the run: the game's time scale is 0 while it is up, and 1 again when it ends.

#include "sdk/ads/core/AdTypes.h"

#include <functional>

namespace velmora {

/// Asks for the ad through `show`, which passes the callback on and answers whether the ad shows. `setup` stops
/// (true) or resumes (false) the game: stopped when the ad shows, resumed when it closes, fails or reports that its
/// own callbacks went missing, so the game never stays frozen. Returns whether it showed.
bool showHoldingTheRun(const std::function<bool(korvel::AdCallBack)>& show, void (*setup)(bool isStop));

} // namespace velmora
