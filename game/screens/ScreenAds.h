#pragma once
// The two ad requests the screens make, with the arguments every screen passes, so that they are written once.

#include "sdk/ads/core/AdTypes.h"

#include <string_view>

namespace velmora {

/// The default rewarded ad at the common level: 0 when it shows (the callback then gets its states), else the
/// mediation's refusal; -1 without a mediation object.
int showRewardedAd(korvel::AdCallBack callback);
/// An interstitial of the placement, paced by the interval and the time since the last one; true when it shows.
bool showInterstitial(std::string_view placement, int level, korvel::AdCallBack callback = nullptr);
/// Shows the "win_lose1" banner, unless a test ad has just filled the screen and the skip rule is on.
void showEndBanner(bool interstitialShown);

} // namespace velmora
