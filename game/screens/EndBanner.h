#pragma once
// The bottom banner that both end screens ask for.

namespace velmora {

/// Shows the "win_lose1" banner, unless a test ad has just filled the screen and the skip rule is on.
void showEndBanner(bool interstitialShown);

} // namespace velmora
